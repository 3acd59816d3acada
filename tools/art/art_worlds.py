"""Parallax layers of worlds 2 to 4, three each, all repeating horizontally.

Layer 0 (parallax 0.8) is an opaque far scene; layers 1 (0.6) and 2 (0.4)
are nearer, transparent where the sky shows, solid towards the foot so a tall
room never sees past them.  Kept lower in contrast than the tiles, so the
level always reads in front.
"""

import math
from svgkit import Sprite, Rng
from palette import WHITE
from scenery import wrap, sky_bands

SIZES = {0: (1024, 768), 1: (1152, 900), 2: (1280, 1008)}


def layer(w, k, comment):
    W, H = SIZES[k]
    s = Sprite('backM%dLayer%d' % (w, k), W, H, 1, origin=(0, 0), group='backgrounds', kind='background',
               comment='world-%d level background layer %d (parallax %s): %s; tiles horizontally'
                       % (w, k, {0: '0.8', 1: '0.6', 2: '0.4'}[k], comment))
    return s, s.frame(0), W, H


def cloud(c, x, y, s, col, op=1.0):
    for dx, dy, r in ((0, 0, 1.0), (-0.9, 0.25, 0.7), (0.95, 0.2, 0.75), (-0.4, -0.35, 0.7), (0.45, -0.4, 0.65)):
        c.circle(x + dx * s, y + dy * s, r * s, fill=col, op=op)
    c.rect(x - 1.5 * s, y, 3.0 * s, 0.9 * s, r=0.45 * s, fill=col, op=op)


# ---------------------------------------------------------------- world 2

def m2():
    out = []
    s, c, W, H = layer(2, 0, 'smoggy dusk over far chimneys')
    sky_bands(c, W, H, [(0, '#2a2630'), (0.45, '#5a3f3a'), (0.8, '#b8643a'), (1, '#e08a3c')], 0, 480, n=16)
    c.rect(-1, 480, W + 2, H - 480, fill='#3a2e2c')
    c.circle(300, 330, 90, fill='#ffb25a', op=0.18)
    c.circle(300, 330, 52, fill='#ffc978', op=0.8)
    r = Rng(21)
    x = 0
    while x < W:
        w = r.uniform(60, 140)
        top = r.uniform(360, 440)
        chim = r.random() < 0.6
        cx = r.uniform(0.2, 0.8)
        smoke = [(r.uniform(-10, 10), r.uniform(20, 40)) for _ in range(4)]

        def draw(xx, w=w, top=top, chim=chim, cx=cx, smoke=smoke):
            c.rect(xx, top, w, H - top, fill='#4a3a3a')
            c.poly([(xx, top), (xx + w * 0.25, top - 18), (xx + w * 0.25, top), (xx + w * 0.5, top - 18),
                    (xx + w * 0.5, top), (xx + w * 0.75, top - 18), (xx + w * 0.75, top)], fill='#4a3a3a')
            if chim:
                px = xx + w * cx
                c.rect(px - 7, top - 110, 14, 110, fill='#4a3a3a')
                c.rect(px - 8, top - 92, 16, 5, fill='#ff8a1f', op=0.7)
                for i, (dx, rr) in enumerate(smoke):
                    c.circle(px + dx + i * 14, top - 122 - i * 30, rr, fill='#8a7a78', op=0.35 - i * 0.06)
        wrap(W, x, w, draw)
        x += w + r.uniform(10, 40)
    out.append(s)

    s, c, W, H = layer(2, 1, 'steel trusses, a cooling tower and hazard lights')
    r = Rng(22)
    col = '#3b3f47'
    x = 40
    while x < W:
        kind = r.randint(0, 2)
        w = r.uniform(160, 260)
        top = r.uniform(230, 330)

        def draw(xx, w=w, top=top, kind=kind):
            if kind == 0:
                # truss tower
                c.rect(xx, top, 10, H - top, fill=col)
                c.rect(xx + w * 0.5, top, 10, H - top, fill=col)
                y = top
                while y < H - 40:
                    c.line(xx + 5, y, xx + w * 0.5 + 5, y + 40, stroke=col, sw=4)
                    c.line(xx + w * 0.5 + 5, y, xx + 5, y + 40, stroke=col, sw=4)
                    c.rect(xx, y, w * 0.5 + 10, 5, fill=col)
                    y += 40
                c.circle(xx + 5, top - 4, 5, fill='#ff8a1f')
                c.circle(xx + 5, top - 4, 11, fill='#ff8a1f', op=0.25)
            elif kind == 1:
                # cooling tower
                c.path([('M', xx, H), ('Q', xx + w * 0.28, top + 160, xx + w * 0.12, top), ('L', xx + w * 0.68, top),
                        ('Q', xx + w * 0.52, top + 160, xx + w * 0.8, H), ('Z',)], fill='#454a52')
                for j in range(3):
                    c.rect(xx + w * 0.15, top + 20 + j * 14, w * 0.5, 4, fill='#ff8a1f', op=0.25)
            else:
                # tank and pipes
                c.rect(xx, top + 60, w * 0.7, H - top - 60, fill=col)
                c.ellipse(xx + w * 0.35, top + 60, w * 0.35, 22, fill='#4a5058')
                c.rect(xx + w * 0.7, top + 120, w * 0.3, 16, fill='#4a5058')
                for j in range(int((H - top - 100) // 60)):
                    c.rect(xx + 10, top + 100 + j * 60, w * 0.7 - 20, 8, fill='#2c2f35')
                c.rect(xx + 10, top + 80, w * 0.7 - 20, 10, fill='#ff8a1f', op=0.35)
        wrap(W, x, w, draw)
        x += w + r.uniform(40, 120)
    c.rect(-1, 700, W + 2, H - 700, fill='#2a2c31')
    out.append(s)

    s, c, W, H = layer(2, 2, 'near girders, pipes and hanging chains')
    r = Rng(23)
    col = '#24262b'
    # overhead pipe that runs the whole width
    c.rect(-1, 120, W + 2, 26, fill=col)
    c.rect(-1, 126, W + 2, 5, fill='#3a3d44')
    for i in range(8):
        x = i * W / 8.0 + 30
        c.rect(x, 114, 20, 38, r=3, fill='#2f3238')
        c.rect(x + 30, 146, 4, r.uniform(60, 160), fill=col)
    x = 0
    while x < W:
        w = r.uniform(50, 90)
        top = r.uniform(430, 520)
        gap = r.uniform(140, 260)

        def draw(xx, w=w, top=top):
            c.rect(xx, top, w, H - top, fill=col)
            c.rect(xx - 6, top - 10, w + 12, 14, fill='#2f3238')
            for j in range(int((H - top) // 50)):
                c.circle(xx + 10, top + 20 + j * 50, 3, fill='#3f434b')
                c.circle(xx + w - 10, top + 20 + j * 50, 3, fill='#3f434b')
            for j in range(int(w // 20)):
                c.poly([(xx + j * 20, top - 10), (xx + j * 20 + 10, top - 10), (xx + j * 20 + 20, top + 4),
                        (xx + j * 20 + 10, top + 4)], fill='#ff8a1f', op=0.45)
        wrap(W, x, w, draw)
        x += w + gap
    c.rect(-1, 900, W + 2, H - 900, fill=col)
    out.append(s)
    return out


# ---------------------------------------------------------------- world 3

def m3():
    out = []
    s, c, W, H = layer(3, 0, 'misty mountains and a far stepped temple')
    sky_bands(c, W, H, [(0, '#1f6f78'), (0.5, '#58b3a0'), (0.85, '#bfe3b0'), (1, '#e8f2c0')], 0, 520, n=16)
    c.rect(-1, 520, W + 2, H - 520, fill='#2f6a52')
    for i in range(6):
        a = -20 + i * 8
        c.poly([(620, -10), (620 + 400 * math.sin(math.radians(a)) - 30, 520), (620 + 400 * math.sin(math.radians(a)) + 30, 520)],
               fill='#ffffff', op=0.06)
    r = Rng(31)
    for row, (base, col) in enumerate(((360, '#6aa79a'), (420, '#4f8f7a'))):
        x = -100
        pts = []
        while x < W + 100:
            pts.append((x, base + r.uniform(-70, 40)))
            x += r.uniform(60, 110)
        # force the ridge to wrap: same height at 0 and W
        ridge = [(px, py) for px, py in pts]

        def ridge_at(px):
            px = px % W
            for (x0, y0), (x1, y1) in zip(ridge, ridge[1:]):
                if x0 <= px <= x1:
                    return y0 + (y1 - y0) * (px - x0) / (x1 - x0)
            return base
        poly = [(0, H)] + [(x, ridge_at(x)) for x in range(0, W + 1, 16)] + [(W, H)]
        poly[-2] = (W, ridge_at(0))
        c.poly(poly, fill=col)
    # stepped temple
    tx, ty = 560, 300
    for i in range(6):
        w = 200 - i * 30
        c.rect(tx - w / 2, ty + 110 - i * 22, w, 24, fill='#8fae8a')
    c.rect(tx - 14, ty - 40, 28, 30, fill='#8fae8a')
    c.rect(-1, 480, W + 2, 60, fill='#5fc3d8', op=0.4)
    out.append(s)

    s, c, W, H = layer(3, 1, 'jungle canopy, ruined columns and a waterfall')
    r = Rng(32)
    x = 0
    while x < W:
        w = r.uniform(120, 220)
        top = r.uniform(260, 360)
        kind = r.randint(0, 2)

        def draw(xx, w=w, top=top, kind=kind):
            if kind == 0:
                c.rect(xx + w * 0.45, top + 40, 16, H - top, fill='#3d5a3a')
                for dx, dy, rr in ((0.5, 0, 60), (0.2, 30, 48), (0.8, 30, 50), (0.5, 50, 54)):
                    c.circle(xx + w * dx, top + dy, rr, fill='#2f6d45')
                for dx, dy, rr in ((0.42, -10, 30), (0.7, 16, 22)):
                    c.circle(xx + w * dx, top + dy, rr, fill='#3f8a55', op=0.8)
            elif kind == 1:
                for j in range(3):
                    cx = xx + 20 + j * (w - 40) / 2.0
                    h = 120 + (j % 2) * 60
                    c.rect(cx - 14, top + 200 - h, 28, H, fill='#7b8a6a')
                    c.rect(cx - 20, top + 200 - h, 40, 12, fill='#8c9b7a')
                    c.ellipse(cx, top + 200 - h, 22, 8, fill='#4f9a44', op=0.8)
            else:
                c.rect(xx, top + 60, w, H, fill='#4f6a48')
                c.rect(xx + w * 0.35, top + 60, w * 0.3, H, fill='#7fd8ee', op=0.75)
                for j in range(6):
                    c.rect(xx + w * 0.38 + j * w * 0.04, top + 60, 2, H, fill=WHITE, op=0.35)
                c.ellipse(xx + w * 0.5, 700, w * 0.3, 20, fill=WHITE, op=0.5)
        wrap(W, x, w, draw)
        x += w + r.uniform(-10, 40)
    c.rect(-1, 660, W + 2, H - 660, fill='#24503a')
    c.rect(-1, 660, W + 2, 30, fill='#5fc3d8', op=0.5)
    out.append(s)

    s, c, W, H = layer(3, 2, 'near leaves and hanging vines')
    r = Rng(33)
    for i in range(10):
        vx = i * W / 10.0 + r.uniform(0, 60)
        L = r.uniform(80, 220)
        pts = [(vx + 8 * math.sin(t * 5), L * t) for t in [j / 12.0 for j in range(13)]]
        c.polyline(pts, stroke='#1f4a2c', sw=5)
        for j in range(3, 13, 3):
            lx, ly = pts[j]
            c.ellipse(lx + 6, ly, 9, 4.5, fill='#2a6a3a')
    x = 0
    while x < W:
        w = r.uniform(100, 180)
        top = r.uniform(560, 640)

        def draw(xx, w=w, top=top):
            for j in range(5):
                a = -70 + j * 35
                ra = math.radians(a)
                lx, ly = xx + w / 2 + 60 * math.sin(ra), top - 60 * math.cos(ra) * 0.8
                c.blob([(xx + w / 2, top + 30), (lx - 14, ly + 10), (lx, ly - 8), (lx + 14, ly + 10)], fill='#1d4a2c')
            c.rect(xx, top + 20, w, H - top, fill='#163a24')
        wrap(W, x, w, draw)
        x += w + r.uniform(60, 140)
    c.rect(-1, 900, W + 2, H - 900, fill='#163a24')
    out.append(s)
    return out


# ---------------------------------------------------------------- world 4

def m4():
    out = []
    s, c, W, H = layer(4, 0, 'bright sky, sun and far clouds')
    sky_bands(c, W, H, [(0, '#3f9cf0'), (0.55, '#7cc4ff'), (0.9, '#cdeeff'), (1, '#fff2d8')], 0, H, n=18)
    c.circle(200, 140, 90, fill='#fff6c0', op=0.3)
    c.circle(200, 140, 48, fill='#fff3a0')
    r = Rng(41)
    for i in range(9):
        x, y, sc = r.uniform(0, W), r.uniform(200, 520), r.uniform(26, 50)
        wrap(W, x - 2 * sc, 4 * sc, lambda xx, y=y, sc=sc: cloud(c, xx + 2 * sc, y, sc, '#ffffff', 0.55))
    c.rect(-1, 600, W + 2, H - 600, fill='#e8f6ff')
    out.append(s)

    s, c, W, H = layer(4, 1, 'floating big tops on their clouds, with bunting')
    r = Rng(42)
    x = 60
    tents = []
    while x < W - 40:
        w = r.uniform(140, 200)
        top = r.uniform(240, 340)
        tents.append((x, w, top))
        x += w + r.uniform(80, 160)
    for i, (x, w, top) in enumerate(tents):
        nx, nw, ntop = tents[(i + 1) % len(tents)]
        if i + 1 == len(tents):
            nx += W
        pts = [(x + w / 2 + (nx + nw / 2 - x - w / 2) * t, top - 40 + 50 * 4 * t * (1 - t)) for t in [j / 14.0 for j in range(15)]]
        c.polyline(pts, stroke='#b06a8a', sw=2)
        c.polyline([(px - W, py) for px, py in pts], stroke='#b06a8a', sw=2)
        for j in range(1, 14):
            px, py = pts[j]
            col = ['#ff5a6e', '#ffd23f', '#46b0ff'][j % 3]
            for off in (0, -W):
                c.poly([(px - 5 + off, py), (px + 5 + off, py), (px + off, py + 11)], fill=col, op=0.85)

        def draw(xx, w=w, top=top):
            cloud(c, xx + w / 2, top + 120, w * 0.32, '#ffffff', 0.95)
            c.poly([(xx + w * 0.15, top + 110), (xx + w / 2, top), (xx + w * 0.85, top + 110)], fill='#e04a5e')
            for j in range(3):
                a = xx + w * (0.25 + j * 0.2)
                c.poly([(a, top + 110), (xx + w / 2, top), (a + w * 0.08, top + 110)], fill='#ffffff', op=0.85)
            c.rect(xx + w * 0.2, top + 100, w * 0.6, 24, fill='#c23a4e')
            c.line(xx + w / 2, top, xx + w / 2, top - 26, stroke='#8a4a5a', sw=3)
            c.poly([(xx + w / 2, top - 26), (xx + w / 2 + 18, top - 20), (xx + w / 2, top - 14)], fill='#ffd23f')
        wrap(W, x, w, draw)
    c.rect(-1, 700, W + 2, H - 700, fill='#ffffff', op=0.6)
    out.append(s)

    s, c, W, H = layer(4, 2, 'near clouds and drifting balloons')
    r = Rng(43)
    for i in range(7):
        x, y = r.uniform(0, W), r.uniform(80, 360)
        col = r.choice(['#ff5a6e', '#ffd23f', '#46b0ff', '#7ad36a'])

        def draw(xx, y=y, col=col):
            c.line(xx, y + 22, xx + 4, y + 60, stroke='#8a6a7a', sw=1.6, op=0.8)
            c.ellipse(xx, y, 16, 20, fill=col, op=0.75)
            c.ellipse(xx - 5, y - 7, 4, 6, fill=WHITE, op=0.6)
        wrap(W, x - 16, 32, lambda xx, y=y, col=col: draw(xx + 16, y, col))
    x = 0
    while x < W:
        sc = r.uniform(50, 80)
        y = r.uniform(640, 700)
        wrap(W, x - 2 * sc, 4 * sc, lambda xx, y=y, sc=sc: cloud(c, xx + 2 * sc, y, sc, '#ffffff', 0.92))
        x += sc * 2.4
    c.rect(-1, 720, W + 2, H - 720, fill='#ffffff', op=0.92)
    out.append(s)
    return out


def make():
    return m2() + m3() + m4()
