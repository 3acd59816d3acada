"""Pause and finish panels and the room-transition strips of the four worlds.

Panels pop in with a small overshoot during the 19 frames before their
buttons appear and then hold still, so whatever frame the game stops on
looks finished.  Transition strips close over the view, stay closed across
frames 24-40 (the room changes under them at frame 34 or 36) and have
opened again by frame 56; the overlay goes away at frame 57.
"""

import math
from svgkit import Sprite, Rng, ease, ease_out_back, mix
from palette import INK, WHITE, WORLDS
from glyphs import draw_text

PANEL_FRAMES = 24
TR_FRAMES = 60
# Wide enough for the widest real display: 3440 x 1440 is 1204 units across.
TW, TH = 1216, 504


# ---------------------------------------------------------------- panels

def panel_body(c, w, x0, y0, pw, ph, title, tsize):
    """Panel of world w with its top-left at (x0,y0), pw x ph."""
    P = WORLDS[w]
    r = 26
    c.rect(x0 + 4, y0 + 8, pw, ph, r=r, fill='#000000', op=0.35)
    if w == 1:
        c.rect(x0, y0, pw, ph, r=r, fill=P['panel'])
        c.rect(x0 + 10, y0 + 10, pw - 20, ph - 20, r=r - 8, fill=P['panel2'], op=0.45)
        c.rect(x0, y0, pw, ph, r=r, stroke=INK, sw=4)
        c.rect(x0 + 7, y0 + 7, pw - 14, ph - 14, r=r - 6, stroke=P['accent'], sw=2.5)
        # marquee bulbs along the top and bottom
        n = int(pw // 34)
        for i in range(n):
            bx = x0 + 30 + (pw - 60) * i / max(1, n - 1)
            for by in (y0 + 7, y0 + ph - 7):
                c.circle(bx, by, 7, fill=P['accent'], op=0.25)
                c.circle(bx, by, 3.6, fill='#fff7c8', stroke=INK, sw=1.4)
    elif w == 2:
        c.rect(x0, y0, pw, ph, r=14, fill=P['panel'])
        c.rect(x0 + 8, y0 + 54, pw - 16, ph - 62, r=8, fill=P['panel2'], op=0.6)
        # hazard band along the top
        c.rect(x0 + 8, y0 + 8, pw - 16, 40, r=8, fill=P['accent'])
        for i in range(int((pw - 16) // 28) + 1):
            sx = x0 + 8 + i * 28
            pts = [(sx, y0 + 48), (sx + 14, y0 + 48), (sx + 28, y0 + 8), (sx + 14, y0 + 8)]
            pts = [(min(max(px, x0 + 8), x0 + pw - 8), py) for px, py in pts]
            c.poly(pts, fill='#26221f')
        c.rect(x0, y0, pw, ph, r=14, stroke=INK, sw=4)
        for px, py in ((x0 + 18, y0 + 66), (x0 + pw - 18, y0 + 66), (x0 + 18, y0 + ph - 16),
                       (x0 + pw - 18, y0 + ph - 16)):
            c.circle(px, py, 5, fill='#a9b2bd', stroke=INK, sw=1.6)
            c.line(px - 3, py - 3, px + 3, py + 3, stroke=INK, sw=1.1)
    elif w == 3:
        c.rect(x0, y0, pw, ph, r=10, fill=P['panel2'])
        c.rect(x0 + 12, y0 + 12, pw - 24, ph - 24, r=6, fill=P['panel'])
        c.rect(x0, y0, pw, ph, r=10, stroke=INK, sw=4)
        c.rect(x0 + 12, y0 + 12, pw - 24, ph - 24, r=6, stroke=INK, sw=2, op=0.6)
        # carved steps on the border, vines hanging
        for i in range(int(pw // 24)):
            bx = x0 + 12 + i * 24
            if bx + 12 < x0 + pw - 12:
                c.rect(bx + 4, y0 + 3, 12, 6, fill=mix(P['panel2'], '#ffffff', 0.25))
        r_ = Rng(77)
        for vx in (x0 + 30, x0 + pw * 0.4, x0 + pw - 40):
            L = r_.uniform(50, 110)
            pts = [(vx + 5 * math.sin(t * 6), y0 + 4 + L * t) for t in [j / 10.0 for j in range(11)]]
            c.polyline(pts, stroke='#2f7d3a', sw=3.5)
            for j in range(2, 11, 3):
                lx, ly = pts[j]
                c.ellipse(lx + 4, ly, 5, 2.6, fill='#4fbf55', stroke=INK, sw=1)
    else:
        c.rect(x0, y0, pw, ph, r=r, fill=P['panel'])
        # big-top stripes
        n = 8
        for i in range(n):
            if i % 2 == 0:
                a = x0 + 12 + (pw - 24) * i / n
                b = x0 + 12 + (pw - 24) * (i + 1) / n
                c.poly([(a, y0 + 12), (b, y0 + 12), (b, y0 + ph - 12), (a, y0 + ph - 12)], fill=P['panel2'], op=0.55)
        c.rect(x0, y0, pw, ph, r=r, stroke=INK, sw=4)
        c.rect(x0 + 7, y0 + 7, pw - 14, ph - 14, r=r - 6, stroke=P['accent'], sw=3)
        # scalloped valance
        m = int((pw - 40) // 30)
        for i in range(m):
            sx = x0 + 20 + (pw - 40) * (i + 0.5) / m
            c.path([('M', sx - 15, y0 + 9), ('Q', sx, y0 + 34, sx + 15, y0 + 9), ('Z',)],
                   fill=P['accent'] if i % 2 else '#ffffff', stroke=INK, sw=1.6)
    if title:
        draw_text(c, title, x0 + pw / 2, y0 + 40 + tsize, tsize, fill=WHITE if w != 2 else WHITE,
                  outline=INK, pen=tsize * 0.25, edge=tsize * 0.09, shadow=(0, 3, INK, 0.6))


def panel_sprite(name, w, fw, fh, ox, oy, body, comment):
    """body(c, cx, cy): draws the panel around (cx,cy) = the origin."""
    s = Sprite(name, fw, fh, PANEL_FRAMES, origin=(ox, oy), group='panels', comment=comment)
    for k in range(PANEL_FRAMES):
        c = s.frame(k)
        t = k / 13.0
        sc = 0.25 + 0.75 * ease_out_back(t, 1.9) if k < 13 else 1.0
        with c.at(0, 0, sx=sc, pivot=(ox, oy)):
            body(c)
    return s


def pause_panel(w):
    fw, fh = 420, 420
    ox, oy = 210, 210

    def body(c):
        # buttons will stand at origin y -2, +53, +108 (200 x 46 each)
        panel_body(c, w, ox - 170, oy - 182, 340, 330, None, 0)
        draw_text(c, 'PAUSED', ox, oy - 78, 40, fill=WORLDS[w]['accent'] if w != 4 else '#ffffff',
                  outline=INK, pen=9, edge=3.4, shadow=(0, 4, INK, 0.6))
        c.rect(ox - 118, oy - 31, 236, 168, r=22, fill='#000000', op=0.2)

    return panel_sprite('sprtM%dPause' % w, w, fw, fh, ox, oy, body,
                        'objPauseFundo, world %d pause panel: %d frames, pops in over 13 and holds; centred '
                        'on the view, frames the buttons at view y 250, 305, 360' % (w, PANEL_FRAMES))


def complete_panel(w):
    fw, fh = 480, 460
    ox, oy = 240, 230

    def body(c):
        # stars at origin y -65, icons -26, buttons +48, +98, +148
        panel_body(c, w, ox - 200, oy - 196, 400, 392, None, 0)
        draw_text(c, 'LEVEL CLEAR!', ox, oy - 104, 34, fill=WORLDS[w]['accent'] if w != 4 else '#ffffff',
                  outline=INK, pen=7.6, edge=3, shadow=(0, 4, INK, 0.6))
        c.rect(ox - 122, oy - 92, 244, 94, r=20, fill='#000000', op=0.28)
        c.rect(ox - 122, oy - 92, 244, 94, r=20, stroke=WHITE, sw=2, op=0.25)
        c.rect(ox - 118, oy + 18, 236, 160, r=22, fill='#000000', op=0.15)
        # confetti
        r = Rng(40 + w)
        for i in range(14):
            x = ox + r.uniform(-180, 180)
            y = oy + r.uniform(-190, -140)
            col = r.choice(['#ffd84a', '#46e0ff', '#ff5ad0', '#3fcf6a'])
            with c.at(x, y, rot=r.uniform(0, 180)):
                c.rect(-3, -1.5, 6, 3, fill=col)

    return panel_sprite('sprtM%dComplete' % w, w, fw, fh, ox, oy, body,
                        'objFinishBack, world %d finish panel: %d frames, pops in over 13 and holds; centred '
                        'on the view; stars at view y 187, icons 226, buttons 300, 350, 400' % (w, PANEL_FRAMES))


# ---------------------------------------------------------------- transitions

def tr_progress(k):
    """0 open .. 1 closed."""
    if k <= 24:
        return ease(k / 24.0)
    if k <= 40:
        return 1.0
    if k <= 56:
        return 1.0 - ease((k - 40) / 16.0)
    return 0.0


def clamp_poly(pts, m=0.0):
    return [(min(max(x, m), TW - m), min(max(y, 0.0), TH)) for x, y in pts]


def tr_city(c, k, p):
    """World 1: two night panels with a lightning-bolt seam."""
    P = WORLDS[1]
    if p <= 0:
        return
    zig = []
    n = 12
    for i in range(n + 1):
        y = TH * i / n
        zig.append((26 if i % 2 else -26, y))
    L = [(0, 0)] + [(TW / 2 - (TW / 2 + 40) * (1 - p) + dx, y) for dx, y in zig] + [(0, TH)]
    R = [(TW, 0)] + [(TW / 2 + (TW / 2 + 40) * (1 - p) + dx, y) for dx, y in zig] + [(TW, TH)]
    if p >= 1:
        c.rect(0, 0, TW, TH, fill=P['dark'])
    for pts, col in ((L, '#161b45'), (R, '#1b2150')):
        c.poly(clamp_poly(pts), fill=col)
    # window rows on the panels
    for pts, sgn in ((L, -1), (R, 1)):
        edge_x = pts[1][0]
        for j in range(6):
            y = 40 + j * 80
            x_from = 0 if sgn < 0 else edge_x + 40
            x_to = edge_x - 40 if sgn < 0 else TW
            if x_to - x_from > 30:
                c.rect(max(0, x_from), y, min(TW, x_to) - max(0, x_from), 10, fill='#2c3577', op=0.8)
    for pts in (L, R):
        seam = clamp_poly(pts[1:-1], 7)
        c.polyline(seam, stroke=P['accent'], sw=12, op=0.25)
        c.polyline(seam, stroke=INK, sw=6)
        c.polyline(seam, stroke=P['accent'], sw=3)
    if p >= 1:
        # closed: the bolt flashes along the seam and the hero's tuft-bolt badge sits in the middle
        cx, cy = TW / 2, TH / 2
        c.circle(cx, cy, 70, fill=P['accent'], op=0.15)
        c.circle(cx, cy, 52, fill=P['panel'], stroke=INK, sw=4)
        c.circle(cx, cy, 46, stroke=P['accent'], sw=3)
        bolt = [(cx + 6, cy - 36), (cx - 16, cy + 4), (cx - 2, cy + 4), (cx - 8, cy + 36), (cx + 18, cy - 6),
                (cx + 3, cy - 6), (cx + 10, cy - 36)]
        c.poly(bolt, fill=P['accent'], stroke=INK, sw=3)


def tr_factory(c, k, p):
    """World 2: hazard-striped shutters from the top and the bottom."""
    P = WORLDS[2]
    if p <= 0:
        return
    h = (TH / 2 + 10) * p
    for top in (True, False):
        y0 = 0 if top else TH - h
        c.rect(0, y0, TW, h, fill='#4a5058')
        # ribs
        step = 36
        rows = int(h // step)
        for j in range(rows):
            yy = (h - 40 - j * step) if top else (TH - h + 40 + j * step)
            if 0 < yy < TH - 6:
                c.rect(0, yy, TW, 6, fill='#3a3f45')
                c.rect(0, yy - 3, TW, 2, fill='#78818c', op=0.7)
        # hazard band at the leading edge
        band_y = (h - 28) if top else (TH - h)
        band_y = min(max(band_y, 0), TH - 28)
        c.rect(0, band_y, TW, 28, fill=P['accent'])
        x = -28.0
        while x < TW:
            pts = clamp_poly([(x, band_y + 28), (x + 20, band_y + 28), (x + 48, band_y), (x + 28, band_y)])
            c.poly(pts, fill='#1f1d1b')
            x += 40
        c.line(2, band_y, TW - 2, band_y, stroke=INK, sw=3)
        c.line(2, band_y + 28, TW - 2, band_y + 28, stroke=INK, sw=3)
    if p >= 1:
        cx, cy = TW / 2, TH / 2
        c.circle(cx, cy, 50, fill='#2a2c33', stroke=INK, sw=4)
        for i in range(8):
            a = math.radians(i * 45 + (k - 24) * 6)
            c.rect(cx + 44 * math.cos(a) - 7, cy + 44 * math.sin(a) - 7, 14, 14, r=3, fill='#8a939e', stroke=INK, sw=2)
        c.circle(cx, cy, 36, fill='#8a939e', stroke=INK, sw=3)
        c.circle(cx, cy, 14, fill=P['accent'], stroke=INK, sw=3)


def tr_temple(c, k, p):
    """World 3: two carved stone doors slide shut."""
    P = WORLDS[3]
    if p <= 0:
        return
    w = (TW / 2 + 6) * p
    for left in (True, False):
        x0 = 0 if left else TW - w
        c.rect(x0, 0, w, TH, fill='#7d6d4e')
        # block courses
        for j in range(7):
            y = j * 72
            c.rect(x0, y, w, 3, fill='#5b4e38')
            off = 0 if j % 2 else 60
            for i in range(-6, 7):
                bx = (x0 + w - off - i * 120) if left else (x0 + off + i * 120)
                if x0 + 4 < bx < x0 + w - 4:
                    c.rect(bx, y, 3, 72, fill='#5b4e38')
        # carved spiral near the meeting edge
        ex = x0 + w - 90 if left else x0 + 90
        if 0 < ex - 60 and ex + 60 < TW:
            pts = [(ex + t * 5 * math.cos(t), TH / 2 + t * 5 * math.sin(t)) for t in [i * 0.3 for i in range(36)]]
            c.polyline(pts, stroke='#4a3f2c', sw=6)
            c.polyline(pts, stroke='#b8a67c', sw=2.5)
        edge = x0 + w if left else x0
        edge = min(max(edge, 3), TW - 3)
        c.line(edge, 0, edge, TH, stroke=INK, sw=5)
        # moss along the bottom
        mx0, mx1 = x0, x0 + w
        for i in range(int(w // 40) + 1):
            mx = mx0 + 20 + i * 40
            if mx + 26 < mx1 and mx - 26 > mx0:
                c.ellipse(mx, TH - 8, 26, 12, fill='#4f9a44', op=0.9)
    if p >= 1:
        cx, cy = TW / 2, TH / 2
        c.circle(cx, cy, 56, fill='#5b4e38', stroke=INK, sw=4)
        c.circle(cx, cy, 44, fill=P['accent'], stroke=INK, sw=3)
        c.star(cx, cy, 30, 13, n=6, fill='#d8fbff', stroke=INK, sw=2.5)


def tr_circus(c, k, p):
    """World 4: red velvet curtains close from both sides."""
    P = WORLDS[4]
    if p <= 0:
        return
    w = (TW / 2 + 10) * p
    for left in (True, False):
        x0 = 0 if left else TW - w
        c.rect(x0, 0, w, TH, fill='#b3243a')
        folds = max(2, int(w // 60))
        for i in range(folds):
            fx = x0 + w * (i + 0.5) / folds
            fw = w / folds * 0.35
            if x0 + 2 < fx - fw and fx + fw < x0 + w - 2:
                c.rect(fx - fw, 0, fw * 2, TH, fill='#8e1b2e', op=0.8)
                c.rect(fx + fw * 0.3, 0, fw * 0.4, TH, fill='#e0485e', op=0.6)
        edge = x0 + w if left else x0
        edge = min(max(edge, 4), TW - 4)
        c.line(edge, 0, edge, TH, stroke=INK, sw=6)
        c.rect(x0, TH - 22, w, 22, fill=P['accent'])
        c.rect(x0, TH - 22, w, 4, fill='#c79a1a')
    # valance on top (always, while the curtain is moving)
    m = 20
    for i in range(m):
        sx = TW * (i + 0.5) / m
        yy = -40 + 40 * min(1, p * 2)
        hw = TW / m / 2 - 1.2
        c.path([('M', sx - hw, yy), ('L', sx + hw, yy), ('Q', sx + hw, yy + 60, sx, yy + 60),
                ('Q', sx - hw, yy + 60, sx - hw, yy), ('Z',)], fill='#7a1a36' if i % 2 else '#c22a45',
               stroke=INK, sw=2)
    if p >= 1:
        cx, cy = TW / 2, TH / 2 + 10
        c.star(cx, cy, 56, 26, n=5, fill=P['accent'], stroke=INK, sw=4)
        c.star(cx, cy, 34, 15, n=5, fill='#ffffff', op=0.5)


def transition(w):
    fn = {1: tr_city, 2: tr_factory, 3: tr_temple, 4: tr_circus}[w]
    s = Sprite('sprtM%dTransition' % w, TW, TH, TR_FRAMES, origin=(TW // 2, TH // 2), group='transitions',
               comment='world %d room transition: %d frames, one per game frame; closes by frame 24, covers '
                       'the whole view (up to %dx%d) through frames 24-40, open again by 56; centred' % (w, TR_FRAMES, TW, TH))
    for k in range(TR_FRAMES):
        p = tr_progress(k)
        c = s.frame(k)
        fn(c, k, p)
    return s


def make():
    out = []
    for w in (1, 2, 3, 4):
        out.append(transition(w))
        out.append(pause_panel(w))
        out.append(complete_panel(w))
    return out
