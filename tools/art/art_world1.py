"""World 1, the night city lit by electricity: parallax layers and devices.

Layer 0 (backM1Lit / backM1Dim / backM1Dark) is the far skyline under the
moon; the power switches swap it, so the three share one city and differ
only in how many windows still burn.  Layer 1 (backM1Layer1) is the nearer
row of rooftops with antennas, neon and power lines.
"""

import math
from svgkit import Sprite, Rng, mix
from palette import INK, WHITE
from scenery import wrap, sky_bands

W0, H0 = 1024, 768
W1, H1 = 1280, 1008
WIN_LIT = '#ffd56a'
WIN_WARM = '#ffb347'
WIN_OFF = '#1d2450'


def skyline_far(power):
    """power: 2 lit, 1 dim, 0 dark."""
    names = {2: 'backM1Lit', 1: 'backM1Dim', 0: 'backM1Dark'}
    what = {2: 'power on', 1: 'one switch pressed', 0: 'both switches pressed'}
    s = Sprite(names[power], W0, H0, 1, origin=(0, 0), group='backgrounds', kind='background',
               comment='world-1 level background layer 0 (parallax 0.8), %s; tiles horizontally' % what[power])
    c = s.frame(0)
    darken = {2: 0.0, 1: 0.25, 0: 0.45}[power]
    sky = [(0, '#0b0d2b'), (0.5, '#221b58'), (0.8, '#4a2a72'), (1.0, '#7a3f7e')]
    sky = [(t, mix(col, '#05061a', darken)) for t, col in sky]
    sky_bands(c, W0, H0, sky, 0, 470, n=16)
    c.rect(-1, 470, W0 + 2, H0 - 470, fill=mix('#1b1540', '#05061a', darken))
    r = Rng(101)
    for i in range(120):
        x, y = r.uniform(0, W0), r.uniform(0, 380) ** 1.0
        rr = r.uniform(0.6, 1.7)
        op = r.uniform(0.35, 0.95) * (1.0 if power < 2 else 0.75)
        wrap(W0, x - 2, 4, lambda xx: c.circle(xx + 2, y, rr, fill='#f3f0ff', op=op))
    for i in range(7):
        x, y = r.uniform(0, W0), r.uniform(20, 300)
        wrap(W0, x - 6, 12, lambda xx: c.star(xx + 6, y, 5, 1.4, n=4, fill='#ffffff', op=0.85))
    # moon and its halo
    mx, my = 760, 176  # below the level bar and the level select's header band
    for rr, op in ((80, 0.05), (60, 0.07), (46, 0.1)):
        c.circle(mx, my, rr, fill='#c9c3ff', op=op)
    c.circle(mx, my, 32, fill='#fff4d6')
    c.circle(mx + 7, my + 6, 28, fill='#f1e2bd', op=0.6)
    for cx, cy, cr in ((-10, -7, 6), (8, 10, 4), (11, -11, 3), (-6, 14, 3.5)):
        c.circle(mx + cx, my + cy, cr, fill='#e0cfa6', op=0.8)
    c.circle(mx, my, 32, stroke='#fffbe8', sw=2, op=0.6)
    # city glow on the horizon
    if power:
        for y0, h, op in ((300, 200, 0.06), (360, 160, 0.08), (420, 100, 0.1)):
            c.rect(-1, y0, W0 + 2, h, fill='#ff8a5a', op=op * power / 2.0)
    # two rows of buildings: far (pale) and mid (darker, windows)
    for row, (top0, top1, col, win_p, wsz) in enumerate((
            (300, 400, '#2c2f6e', 0.2, 3), (360, 470, '#1a1c4a', 0.3, 4))):
        r = Rng(200 + row)
        x = 0
        col = mix(col, '#05061a', darken * 0.5)
        while x < W0:
            w = r.uniform(44, 110) if row else r.uniform(30, 80)
            top = r.uniform(top0, top1)
            kind = r.randint(0, 3)
            wins = []
            gx = wsz + 4
            gy = wsz + 6
            cols = int((w - 10) // gx)
            rows_ = int((H0 - top - 20) // gy)
            for j in range(min(rows_, 40)):
                for i in range(cols):
                    v = r.random()
                    lit = v < win_p * (1.0 if power == 2 else (0.35 if power == 1 else 0.0))
                    if v < win_p * 1.6:
                        wins.append((i, j, lit, r.random() < 0.3))

            def draw(xx, w=w, top=top, kind=kind, wins=wins, cols=cols):
                if kind == 0:
                    c.poly([(xx, top), (xx + w * 0.5, top - 26), (xx + w, top), (xx + w, H0), (xx, H0)], fill=col)
                elif kind == 1:
                    c.rect(xx + w * 0.42, top - 40, 3, 40, fill=col)
                    c.rect(xx, top, w, H0 - top, fill=col)
                    c.circle(xx + w * 0.42 + 1.5, top - 41, 2.4, fill='#ff4a4a' if power else '#5a2030')
                elif kind == 2:
                    c.rect(xx + 6, top - 12, w - 12, 12, fill=col)
                    c.rect(xx, top, w, H0 - top, fill=col)
                else:
                    c.rect(xx, top, w, H0 - top, fill=col)
                    c.rect(xx + w * 0.2, top - 8, w * 0.25, 8, fill=col)
                ox = xx + (w - cols * gx) / 2 + 2
                for i, j, lit, warm in wins:
                    wx, wy = ox + i * gx, top + 10 + j * gy
                    if lit:
                        c.rect(wx, wy, wsz, wsz + 1, fill=WIN_WARM if warm else WIN_LIT, op=0.95)
                    else:
                        c.rect(wx, wy, wsz, wsz + 1, fill=mix(col, '#3a4a90', 0.35), op=0.8)
            wrap(W0, x, w, draw)
            x += w + r.uniform(-4, 8)
    if power == 0:
        # the blackout: moonlight rim on the rooftops
        c.rect(-1, 0, W0 + 2, H0, fill='#000010', op=0.15)
    return s


def near_layer():
    s = Sprite('backM1Layer1', W1, H1, 1, origin=(0, 0), group='backgrounds', kind='background',
               comment='world-1 level background layer 1 (parallax 0.4): near rooftops, neon and power lines; '
                       'transparent sky, tiles horizontally')
    c = s.frame(0)
    r = Rng(303)
    body = '#15173c'
    edge = '#23265a'
    x = 0
    tops = []
    while x < W1:
        w = r.uniform(90, 190)
        top = r.uniform(250, 350)
        tops.append((x, w, top))
        x += w + r.uniform(20, 70)
    # power poles and sagging wires between them (behind the buildings)
    poles = [i * 320 + 60 for i in range(4)]
    for px in poles:
        wrap(W1, px - 4, 8, lambda xx: (c.rect(xx, 250, 7, H1 - 250, fill='#1b1c45'),
                                       c.rect(xx - 22, 262, 52, 5, fill='#1b1c45'),
                                       c.circle(xx - 18, 260, 2.5, fill='#6be3ff', op=0.9),
                                       c.circle(xx + 25, 260, 2.5, fill='#6be3ff', op=0.9)))
    for i, px in enumerate(poles):
        nx = px + 320
        for dy, off in ((0, -18), (6, 25)):
            pts = [(px + off + 3 + (nx - px) * t, 262 + dy + 38 * 4 * t * (1 - t)) for t in [j / 16.0 for j in range(17)]]
            c.polyline(pts, stroke='#0b0c26', sw=2)
            if nx + off > W1:
                c.polyline([(xx - W1, yy) for xx, yy in pts], stroke='#0b0c26', sw=2)
    for x, w, top in tops:
        kind = r.randint(0, 2)
        lit = [(r.random() < 0.12, r.random() < 0.4) for _ in range(400)]
        neon = r.random() < 0.45
        neon_col = r.choice(['#46e0ff', '#ff5ad0', '#ffd84a'])
        tank = r.random() < 0.5

        def draw(xx, w=w, top=top, kind=kind, lit=lit, neon=neon, neon_col=neon_col, tank=tank):
            c.rect(xx, top, w, H1 - top, fill=body)
            c.rect(xx - 4, top - 6, w + 8, 8, fill=edge)
            c.rect(xx, top + 2, w, 3, fill='#0a0a24', op=0.6)
            if tank:
                tx = xx + w * 0.65
                c.rect(tx - 4, top - 34, 3, 30, fill=body)
                c.rect(tx + 17, top - 34, 3, 30, fill=body)
                c.rect(tx - 8, top - 66, 32, 34, r=4, fill=edge)
                c.poly([(tx - 10, top - 66), (tx + 8, top - 80), (tx + 26, top - 66)], fill=edge)
                c.rect(tx - 8, top - 56, 32, 3, fill=body, op=0.7)
            if kind == 1:
                ax = xx + w * 0.25
                c.rect(ax, top - 70, 3, 66, fill=edge)
                c.rect(ax - 8, top - 52, 19, 2, fill=edge)
                c.circle(ax + 1.5, top - 72, 3.2, fill='#ff4a4a')
                c.circle(ax + 1.5, top - 72, 7, fill='#ff4a4a', op=0.25)
            # windows in a grid
            gx, gy = 18, 22
            cols = int((w - 16) // gx)
            ox = xx + (w - cols * gx) / 2 + 3
            k = 0
            for j in range(int((H1 - top - 30) // gy)):
                for i in range(cols):
                    on, warm = lit[k % len(lit)]
                    k += 1
                    wx, wy = ox + i * gx, top + 22 + j * gy
                    if on:
                        c.rect(wx, wy, 10, 14, fill=WIN_WARM if warm else WIN_LIT, op=0.55)
                        c.rect(wx, wy + 9, 10, 5, fill='#c77a2a', op=0.35)
                    else:
                        c.rect(wx, wy, 10, 14, fill='#1e2150')
            if neon and w > 110:
                nw = min(w - 30, 110)
                nx = xx + (w - nw) / 2
                ny = top - 52
                c.rect(nx + nw * 0.2, ny + 30, 3, 18, fill=edge)
                c.rect(nx + nw * 0.8 - 3, ny + 30, 3, 18, fill=edge)
                c.rect(nx - 6, ny - 6, nw + 12, 42, r=8, fill=neon_col, op=0.08)
                c.rect(nx, ny, nw, 30, r=6, fill='#0d0e2a', stroke=mix(neon_col, body, 0.35), sw=2.4)
                # a zig-zag bolt and bars: a sign nobody needs to read
                c.polyline([(nx + 12, ny + 6), (nx + 22, ny + 15), (nx + 14, ny + 15), (nx + 24, ny + 25)],
                           stroke=neon_col, sw=2.6, op=0.7)
                for bi in range(3):
                    c.rect(nx + 34 + bi * (nw - 44) / 3.0, ny + 11, (nw - 50) / 3.0, 8, r=4, fill=neon_col, op=0.55)
        wrap(W1, x, w, draw)
    return s


def electric(name, col, glow, frames, comment):
    s = Sprite(name, 32, 32, frames, origin=(0, 0), bbox=(2, 2, 30, 30), group='world1', comment=comment)
    for k in range(frames):
        c = s.frame(k)
        r = Rng(900 + k + (50 if frames == 4 else 0))
        c.rect(0.5, 0.5, 31, 31, r=4, fill=col, op=0.3)
        c.rect(3, 3, 26, 26, r=6, fill=glow, op=0.3)
        # crackling lines joining the edge middles, so stacked tiles make one barrier
        ends = [(16, 2.2), (29.8, 16), (16, 29.8), (2.2, 16)]
        for e in ends:
            pts = [(16, 16)]
            for j in range(1, 4):
                t = j / 4.0
                px = 16 + (e[0] - 16) * t + r.uniform(-4, 4) * (1 if e[0] == 16 else 0.3)
                py = 16 + (e[1] - 16) * t + r.uniform(-4, 4) * (1 if e[1] == 16 else 0.3)
                pts.append((px, py))
            pts.append(e)
            c.polyline(pts, stroke=INK, sw=4.6, op=0.55)
            c.polyline(pts, stroke=col, sw=3.0)
            c.polyline(pts, stroke=WHITE, sw=1.2)
        c.circle(16, 16, 5 + k % 2, fill=col, op=0.6)
        c.circle(16, 16, 3, fill=WHITE)
        for j in range(3):
            c.circle(r.uniform(5, 27), r.uniform(5, 27), r.uniform(0.8, 1.6), fill=WHITE, op=0.9)
    return s


def switch():
    s = Sprite('sprtM1Switch', 32, 32, 3, origin=(0, 0), bbox=(4, 12, 28, 32), group='world1',
               comment='objM1Switch/objM1Switch2 power switch on the floor: 0 switch-1 idle (yellow, '
                       'its barriers are yellow), 1 switch-2 idle (cyan), 2 pressed (power cut); origin top-left')
    for k in range(3):
        draw_switch(s.frame(k), k)
    return s


def draw_switch(c, k):
    if True:
        col = ['#ffd84a', '#46e0ff', '#5a6288'][k]
        pressed = k == 2
        # base box
        c.rect(3, 22, 26, 10, r=2, fill='#3a4372', stroke=INK, sw=2)
        c.rect(6, 25, 20, 3, r=1.5, fill='#222a50')
        # plunger button
        by = 19 if pressed else 13
        if not pressed:
            c.circle(16, by + 3, 12, fill=col, op=0.22)
            for a in (-60, -90, -120):
                ra = math.radians(a)
                c.line(16 + 11 * math.cos(ra), by + 2 + 11 * math.sin(ra), 16 + 15 * math.cos(ra),
                       by + 2 + 15 * math.sin(ra), stroke=col, sw=1.8)
        c.rect(12, by + 3, 8, 22 - by - 3 + 1, fill='#8b93c0', stroke=INK, sw=1.5)
        c.ellipse(16, by + 3, 10, 4.4, fill=mix(col, INK, 0.35), stroke=INK, sw=1.8)
        c.ellipse(16, by + 1.5, 10, 4.4, fill=col, stroke=INK, sw=1.8)
        c.ellipse(13.5, by + 0.6, 3.5, 1.3, fill=WHITE, op=0.6)
        # bolt sign on the box, or a green "off" light when pressed
        if pressed:
            c.circle(24, 27, 1.8, fill='#3fcf6a', stroke=INK, sw=0.8)
        else:
            c.polyline([(9, 24.5), (11, 26.5), (9, 26.5), (11, 29)], stroke=col, sw=1.2)


def make():
    out = [skyline_far(2), skyline_far(1), skyline_far(0), near_layer()]
    out.append(electric('sprtM1Electric', '#ffd84a', '#ffe98a', 2,
                        'objM1Electric barrier of switch 1 (yellow), 32x32 tile, origin top-left; '
                        '2 flicker frames at 0.5'))
    out.append(electric('sprtM1Electric2', '#46e0ff', '#9ff0ff', 4,
                        'objM1Electric2 barrier of switch 2 (cyan), 32x32 tile, origin top-left; '
                        '4 gentle flicker frames (it plays at the default speed)'))
    out.append(switch())
    return out
