"""Menus: splash, main menu, options, how to play, credits, achievements,
world select, level-select headers, coming soon, the world-1 intro and the
tutorial cards.

Full-screen menu backdrops come as two 448-wide halves that meet at the
screen centre; wider screens show the game's clear colour beyond them, so
the halves fade to near-black at their outer edges.
"""

import math
from svgkit import Sprite, Rng
from palette import (INK, WHITE, CREAM, WORLDS, UI_GOLD, UI_GOLD_SH, UI_GREEN, UI_GREEN_SH, UI_RED, UI_RED_SH,
                     UI_BLUE, UI_BLUE_SH, UI_PANEL, HERO, GEM)
from glyphs import draw_text, text_width
from scenery import sky_bands
from art_hero import draw_hero, Pose
from art_items import gem
from art_ui import pill, skull, clock, jump_arc, boot, star_shape, icon_play, tab, check

EDGE = '#05061a'


# A backdrop half reaches this far from the screen's centre, so that the two cover the
# widest real display (3440 x 1440 is 1204 units across); screens are painted in the
# 896-wide design frame, their sky and skyline running on past both of its edges.
HALF = 620
LEFT, RIGHT = 448 - HALF, 448 + HALF


def halves(base, comment, draw, group='screens'):
    """draw(c) paints a screen over LEFT..RIGHT in the design frame; it is cut into base1
    (left) and base2 (right), each HALF wide, meeting at the screen centre."""
    out = []
    for i in (1, 2):
        s = Sprite('%s%d' % (base, i), HALF, 504, 1, origin=(0, 0), group=group, kind='background',
                   comment='%s, %s half (%d wide, meets the other at the screen centre)'
                           % (comment, 'left' if i == 1 else 'right', HALF))
        c = s.frame(0)
        with c.at(HALF - 448 if i == 1 else -448, 0):
            draw(c)
            # fade to the clear colour at the outer edge
            for j in range(6):
                if i == 1:
                    c.rect(LEFT, 0, 10 * (6 - j), 504, fill=EDGE, op=0.12)
                else:
                    c.rect(RIGHT - 10 * (j + 1), 0, 10 * (j + 1), 504, fill=EDGE, op=0.12)
        out.append(s)
    return out


def night_sky(c, W=896, H=504, seed=1, moon=(700, 90), x0=0):
    with c.at(x0, 0):
        sky_bands(c, W, H, [(0, '#0b0d2b'), (0.55, '#241c5a'), (0.85, '#4a2a72'), (1, '#7a3f7e')], 0, H, n=16)
    r = Rng(seed)
    for i in range(int(70 * W / 896)):
        c.circle(x0 + r.uniform(0, W), r.uniform(0, H * 0.6), r.uniform(0.6, 1.8), fill='#f3f0ff',
                 op=r.uniform(0.3, 0.9))
    if moon:
        mx, my = moon
        for rr, op in ((70, 0.05), (52, 0.08), (40, 0.1)):
            c.circle(mx, my, rr, fill='#c9c3ff', op=op)
        c.circle(mx, my, 28, fill='#fff4d6')
        c.circle(mx + 6, my + 5, 24, fill='#f1e2bd', op=0.6)


def skyline(c, W, base_y, seed, col, win=0.25, H=504, scale=1.0, x0=0):
    """Building silhouettes with windows, kept inside x0..x0 + W."""
    r = Rng(seed)
    x = x0
    while x < x0 + W:
        w = min(r.uniform(40, 100) * scale, x0 + W - x)
        top = base_y + r.uniform(-60, 40) * scale
        c.rect(x, top, w, H - top + 2, fill=col)
        if r.random() < 0.3 and w > 12:
            c.rect(x + w * 0.4, top - 30 * scale, 3, 30 * scale, fill=col)
            c.circle(x + w * 0.4 + 1.5, top - 30 * scale, 2.4, fill='#ff4a4a')
        gx, gy = 10 * scale, 14 * scale
        for j in range(int((H - top - 10) // gy)):
            for i in range(int((w - 8) // gx)):
                if r.random() < win:
                    c.rect(x + 5 + i * gx, top + 8 + j * gy, 5 * scale, 7 * scale, fill='#ffd56a', op=0.85)
        x += w + r.uniform(0, 10)


def button(name, w, h, col, sh, label, icon=None, comment='', size=None, origin=None):
    s = Sprite(name, w, h, 1, origin=origin or (w // 2, h // 2), group='menus', comment=comment)
    pill(s.frame(0), w, h, col, sh, label, icon, size=size)
    return s


def round_button(name, col, sh, icon, comment):
    s = Sprite(name, 68, 68, 1, origin=(34, 34), group='menus', comment=comment)
    c = s.frame(0)
    c.circle(34, 37, 30, fill=sh)
    c.circle(34, 34, 29, fill=col)
    c.ellipse(34, 18, 18, 7, fill=WHITE, op=0.3)
    c.circle(34, 35, 30.5, stroke=INK, sw=3)
    icon(c, 34, 35)
    return s


def ic_thumb(c, x, y):
    c.rect(x - 14, y - 3, 7, 17, r=2, fill=WHITE, stroke=INK, sw=2)
    c.path([('M', x - 5, y - 3), ('L', x - 1, y - 15), ('Q', x + 4, y - 17, x + 4, y - 10), ('L', x + 3, y - 4),
            ('L', x + 12, y - 4), ('Q', x + 16, y - 2, x + 13, y + 2), ('Q', x + 15, y + 6, x + 12, y + 8),
            ('Q', x + 13, y + 13, x + 9, y + 14), ('L', x - 5, y + 14), ('Z',)], fill=WHITE, stroke=INK, sw=2)


def ic_bubble(c, x, y):
    c.path([('M', x - 15, y - 10), ('Q', x - 15, y - 15, x - 10, y - 15), ('L', x + 10, y - 15),
            ('Q', x + 15, y - 15, x + 15, y - 10), ('L', x + 15, y + 4), ('Q', x + 15, y + 9, x + 10, y + 9),
            ('L', x - 2, y + 9), ('L', x - 9, y + 16), ('L', x - 8, y + 9), ('Q', x - 15, y + 9, x - 15, y + 4), ('Z',)],
           fill=WHITE, stroke=INK, sw=2)
    for dx in (-7, 0, 7):
        c.circle(x + dx, y - 3, 2.2, fill=INK)


def ic_globe(c, x, y):
    c.circle(x, y, 15, fill=WHITE, stroke=INK, sw=2)
    c.ellipse(x, y, 6.5, 15, stroke=INK, sw=1.6)
    c.line(x - 15, y, x + 15, y, stroke=INK, sw=1.6)
    c.path([('M', x - 12, y - 8), ('Q', x, y - 5, x + 12, y - 8)], stroke=INK, sw=1.4)
    c.path([('M', x - 12, y + 8), ('Q', x, y + 5, x + 12, y + 8)], stroke=INK, sw=1.4)


def ic_power(c, x, y):
    pts = c.arc_pts(x, y, 12, 12, -55, 235)
    c.polyline(pts, stroke=INK, sw=7)
    c.polyline(pts, stroke=WHITE, sw=3.6)
    c.line(x, y - 16, x, y - 2, stroke=INK, sw=7)
    c.line(x, y - 16, x, y - 2, stroke=WHITE, sw=3.6)


def ic_gear(c, x, y, r):
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        rr = r if i % 2 == 0 else r * 0.78
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    c.poly(pts, fill=WHITE, stroke=INK, sw=2)
    c.circle(x, y, r * 0.35, fill='#9aa3c8', stroke=INK, sw=1.8)


def ic_speaker(c, x, y, on):
    c.poly([(x - 14, y - 6), (x - 7, y - 6), (x + 2, y - 14), (x + 2, y + 14), (x - 7, y + 6), (x - 14, y + 6)],
           fill=WHITE, stroke=INK, sw=2.2)
    if on:
        for rr in (8, 14):
            pts = c.arc_pts(x + 4, y, rr, rr, -45, 45)
            c.polyline(pts, stroke=INK, sw=5)
            c.polyline(pts, stroke=WHITE, sw=2.4)
    else:
        for a, b in (((8, -7), (20, 7)), ((8, 7), (20, -7))):
            c.line(x + a[0], y + a[1], x + b[0], y + b[1], stroke=INK, sw=6)
            c.line(x + a[0], y + a[1], x + b[0], y + b[1], stroke=UI_RED, sw=3)


def logo_text(c, cx, base, size, k=0, frames=15):
    """TARNEL in chunky letters; k animates a wave and a shine."""
    word = 'TARNEL'
    tw = text_width(word, size, spacing=1.2)
    x = cx - tw / 2
    u = size / 6.0
    cols = [HERO, '#ff9a2e', UI_GOLD, UI_GREEN, UI_BLUE, '#b58cff']
    for i, ch in enumerate(word):
        w = (5 if ch in 'MW' else 4) * u
        t = (k / float(frames)) * 2 * math.pi
        dy = -6 * max(0.0, math.sin(t - i * 0.55)) if k else 0
        with c.at(0, dy):
            draw_text(c, ch, x + w / 2, base, size, fill=cols[i], outline=INK, pen=size * 0.3, edge=size * 0.11,
                      shadow=(0, size * 0.08, INK, 1), spacing=1.2)
        x += w + 1.2 * u


# ---------------------------------------------------------------- screens

def splash(c):
    c.rect(-1, -1, 898, 506, fill='#0a0b1e')
    for rr, op in ((260, 0.05), (200, 0.06), (140, 0.08)):
        c.circle(448, 220, rr, fill='#3b3a9a', op=op)
    # emblem: an O with a spark
    c.circle(448, 200, 74, fill='#20205a', stroke=INK, sw=6)
    c.circle(448, 200, 74, stroke='#ffd84a', sw=3)
    pts = c.arc_pts(448, 200, 46, 46, 0, 360, 40)
    c.polyline(pts, stroke=INK, sw=26)
    c.polyline(pts, stroke=WHITE, sw=17)
    c.poly([(470, 140), (432, 206), (452, 206), (426, 262), (478, 188), (456, 188), (480, 140)],
           fill='#ffd84a', stroke=INK, sw=4)
    draw_text(c, 'ORVANE', 448, 356, 46, fill=WHITE, outline=INK, pen=10, edge=3, spacing=2.2)
    draw_text(c, 'GAMES', 448, 392, 18, fill='#ffd84a', outline=None, pen=3.6, spacing=3.5)


def wide_night(c, seed, moon):
    night_sky(c, W=RIGHT - LEFT, seed=seed, moon=moon, x0=LEFT)


def main_menu(c):
    # the moon rides high on the left, clear of the buttons on every screen shape
    wide_night(c, 3, (150, 70))
    skyline(c, RIGHT - LEFT, 370, 5, '#1d1f52', 0.12, scale=0.8, x0=LEFT)
    skyline(c, RIGHT - LEFT, 420, 6, '#141538', 0.2, x0=LEFT)
    # the rooftop the mascot stands on (the buttons' frame is its own picture)
    c.rect(60, 445, 420, 70, fill='#262a5e')
    c.rect(50, 438, 440, 14, r=4, fill='#3a4180', stroke=INK, sw=3)
    for x in range(70, 480, 40):
        c.rect(x, 454, 24, 14, fill='#ffd56a', op=0.5)


def options_screen(c):
    wide_night(c, 8, (120, 80))
    skyline(c, RIGHT - LEFT, 430, 9, '#17183f', 0.18, x0=LEFT)


def simple_screen(title, seed, col):
    def f(c):
        wide_night(c, seed, None)
        skyline(c, RIGHT - LEFT, 440, seed + 1, '#17183f', 0.15, x0=LEFT)
        draw_text(c, title, 448, 52, 30, fill=col, outline=INK, pen=7, edge=2.6, shadow=(0, 4, INK, 0.6)) \
            if title else None
    return f


def credits_screen(c):
    simple_screen(None, 20, UI_GOLD)(c)
    c.rect(178, 70, 540, 370, r=30, fill='#0b0c2a', op=0.6)
    c.rect(178, 70, 540, 370, r=30, stroke=UI_GOLD, sw=2, op=0.6)
    draw_text(c, 'CREDITS', 448, 125, 34, fill=UI_GOLD, outline=INK, pen=8, edge=3, shadow=(0, 4, INK, 0.6))
    lines = [('A GAME BY', 14, '#9fb0ff'), ('ORVANE', 26, WHITE), ('ART, MUSIC AND SOUND', 14, '#9fb0ff'),
             ('MADE BY THE TARNEL TEAM', 18, WHITE), ('THANK YOU FOR PLAYING!', 20, UI_GOLD)]
    y = 180
    for t, sz, col in lines:
        y += sz + 18
        draw_text(c, t, 448, y, sz, fill=col, outline=INK, pen=sz * 0.22, edge=sz * 0.09)
    # the hero cheers under the last line, inside the panel
    with c.at(650, 366, sx=1.6):
        draw_hero(c, Pose(eyes='happy', mouth='grin', arms=[(-30, 20), (88, -40)], reach=1.45, legs=[(-8, 0), (10, 4)]))


def mundos_screen(c):
    wide_night(c, 30, (820, 60))
    # a dotted path winding past the worlds
    pts = [(406, 150), (257, 218), (290, 320), (482, 395), (652, 434)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        n = int(math.hypot(x1 - x0, y1 - y0) // 16)
        for i in range(1, n):
            t = i / float(n)
            c.circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 3, fill='#ffffff', op=0.55)
    draw_text(c, 'SELECT A WORLD', 448, 54, 26, fill=UI_GOLD, outline=INK, pen=6, edge=2.4,
              shadow=(0, 4, INK, 0.6))


def world_badge(c, cx, cy, w, locked=False, frame=0):
    """A round world badge of radius 46 with the world's scene."""
    if w == 5:
        P = dict(sky0='#3a3a50', sky1='#6a6a84', main='#4a4a60', accent='#aaaacc', dark='#22222e')
    else:
        P = WORLDS[w]
    R = 42
    c.circle(cx, cy + 4, R + 4, fill=INK, op=0.5)
    c.circle(cx, cy, R, fill=P['sky0'])
    c.circle(cx, cy + 6, R - 8, fill=P['sky1'], op=0.7)
    if w == 1:
        for i, (dx, h) in enumerate(((-30, 28), (-14, 44), (4, 34), (20, 50), (34, 26))):
            c.rect(cx + dx - 7, cy + 36 - h, 14, h, fill=P['main'])
            for j in range(int(h // 9)):
                c.rect(cx + dx - 3, cy + 36 - h + 4 + j * 9, 6, 4, fill=P['accent'], op=0.9 if (i + j) % 3 else 0.3)
        c.circle(cx + 22, cy - 22, 8, fill='#fff4d6')
    elif w == 2:
        c.rect(cx - 30, cy - 4, 60, 40, fill=P['main'])
        for i in range(3):
            c.poly([(cx - 30 + i * 20, cy - 4), (cx - 30 + i * 20, cy - 20), (cx - 10 + i * 20, cy - 4)], fill=P['main'])
        c.rect(cx + 16, cy - 34, 8, 30, fill=P['main'])
        c.circle(cx + 20, cy - 40, 6, fill='#b8b8c0', op=0.7)
        c.rect(cx - 30, cy + 20, 60, 8, fill=P['accent'])
        ic_gear(c, cx - 8, cy + 6, 10)
    elif w == 3:
        c.poly([(cx - 30, cy + 30), (cx - 20, cy - 2), (cx + 20, cy - 2), (cx + 30, cy + 30)], fill='#8c7b5a')
        c.poly([(cx - 18, cy - 2), (cx - 10, cy - 22), (cx + 10, cy - 22), (cx + 18, cy - 2)], fill='#a8966c')
        c.rect(cx - 6, cy + 10, 12, 20, fill=INK, op=0.7)
        c.ellipse(cx, cy + 36, 40, 8, fill=P['accent'])
        for dx in (-36, 34):
            c.ellipse(cx + dx, cy - 10, 12, 20, fill='#3f9a4a')
    elif w == 4:
        c.poly([(cx - 30, cy + 26), (cx, cy - 26), (cx + 30, cy + 26)], fill=P['main'])
        for i in range(3):
            c.poly([(cx - 20 + i * 20 - 4, cy + 26), (cx, cy - 26), (cx - 20 + i * 20 + 4, cy + 26)], fill=WHITE, op=0.8)
        c.poly([(cx, cy - 26), (cx, cy - 40), (cx + 12, cy - 35)], fill=P['accent'], stroke=INK, sw=1.2)
        c.ellipse(cx - 26, cy + 32, 18, 7, fill=WHITE)
        c.ellipse(cx + 24, cy + 34, 16, 6, fill=WHITE)
    else:
        draw_text(c, '?', cx, cy + 16, 34, fill='#ccccdd', outline=INK, pen=8, edge=2.5)
    c.circle(cx, cy, R, stroke=INK, sw=4)
    c.circle(cx, cy, R - 4, stroke=P['accent'] if w != 5 else '#aaaacc', sw=2.5, op=0.8)
    # name ribbon
    name = WORLDS[w]['name'] if w <= 4 else 'SOON'
    sz = 10
    tw = text_width(name, sz) + 22
    c.rect(cx - tw / 2, cy + R - 10, tw, 22, r=8, fill=UI_PANEL if w != 5 else '#3a3a50', stroke=INK, sw=2.5)
    draw_text(c, name, cx, cy + R + 6.5, sz, fill=WHITE, outline=None, pen=2.4)
    draw_text(c, str(w), cx - R + 10, cy - R + 22, 16, fill=UI_GOLD, outline=INK, pen=4.4, edge=1.8)
    if frame:
        # sparkle that the animation frames move round
        a = math.radians(-90 + frame * 120)
        c.star(cx + (R + 2) * math.cos(a), cy + (R + 2) * math.sin(a), 7, 2.5, n=4, fill=WHITE)


def htp_panel(i):
    s = Sprite('backHTP%d' % i, 512, 512, 1, origin=(0, 0), group='screens', kind='background',
               comment='how-to-play panel %d of 3, 512x512, stacked at y 0, 512, 1024' % i)
    c = s.frame(0)
    c.rect(12, 12, 488, 488, r=34, fill='#1e2456')
    c.rect(12, 12, 488, 488, r=34, stroke=INK, sw=5)
    c.rect(20, 20, 472, 472, r=28, stroke=UI_GOLD, sw=2, op=0.6)
    if i == 1:
        draw_text(c, 'HOW TO PLAY', 256, 72, 32, fill=UI_GOLD, outline=INK, pen=7.5, edge=3)
        draw_text(c, 'TARNEL RUNS BY HIMSELF', 256, 120, 17, fill=WHITE, outline=INK, pen=3.8, edge=1.4)
        ground_row(c, 60, 330, 334)  # under the standing hero's feet
        with c.at(80, 242, sx=2):
            draw_hero(c, Pose(legs=[(-30, 20), (30, 60)], arms=[(30, 50), (-30, 50)], lean=7))
        arrow(c, 200, 300, 290, 300)
        # under the ground the hero runs on, not over it
        draw_text(c, 'TAP TO JUMP', 256, 450, 22, fill=WHITE, outline=INK, pen=5, edge=2)
        draw_text(c, 'HOLD TO JUMP HIGHER', 256, 478, 17, fill='#9fe7ff', outline=INK, pen=3.8, edge=1.4)
        finger(c, 380, 210)
        with c.at(300, 150, sx=2):
            draw_hero(c, Pose(legs=[(-25, 35), (62, 95)], arms=[(-60, 20), (128, -20)], mouth='open',
                              scarf_dir=118))
    elif i == 2:
        draw_text(c, 'WALLS', 256, 72, 32, fill=UI_GOLD, outline=INK, pen=7.5, edge=3)
        from art_tiles import walljump, walldown
        for j in range(6):
            with c.at(60, 110 + j * 32):
                walljump(c, '#1e8a5a', '#7cf2a4', '#eaffb0')
            with c.at(380, 110 + j * 32):
                walldown(c, '#7fd3ff', '#d6f4ff')
        with c.at(96, 150, sx=1.6):
            draw_hero(c, Pose(legs=[(-25, 35), (62, 95)], arms=[(-60, 20), (128, -20)], mouth='open'))
        arrow(c, 150, 250, 190, 160)
        with c.at(304, 200, sx=1.6):
            draw_hero(c, Pose(lean=-16, legs=[(-60, -30), (30, 75)], arms=[(-150, 10), (70, 60)], mouth='grit'),)
        draw_text(c, 'GREEN WALLS:', 256, 340, 18, fill='#7cf2a4', outline=INK, pen=4, edge=1.6)
        draw_text(c, 'TAP TO JUMP OFF', 256, 368, 18, fill=WHITE, outline=INK, pen=4, edge=1.6)
        draw_text(c, 'ICE WALLS:', 256, 414, 18, fill='#9fe7ff', outline=INK, pen=4, edge=1.6)
        draw_text(c, 'SLIDE DOWN, TAP TO DASH', 256, 442, 18, fill=WHITE, outline=INK, pen=4, edge=1.6)
    else:
        draw_text(c, 'THREE STARS', 256, 72, 32, fill=UI_GOLD, outline=INK, pen=7.5, edge=3)
        rows = [(lambda cc, x, y: skull(cc, x, y, 20), 'STAY ALIVE', 'OR TAKE NO GEM'),
                (jumps_icon, 'FEW JUMPS', 'OR BE QUICK'),
                (lambda cc, x, y: gem(cc, x, y, 20), 'ALL THREE GEMS', '')]
        for j, (ic, t1, t2) in enumerate(rows):
            y = 140 + j * 110
            star_shape(c, 80, y, 24, True, ow=3)
            ic(c, 150, y)
            draw_text(c, t1, 190, y + 2, 20, fill=WHITE, outline=INK, pen=4.4, edge=1.8, align='left')
            if t2:
                draw_text(c, t2, 190, y + 32, 15, fill='#9fb0ff', outline=INK, pen=3.4, edge=1.4, align='left')
        draw_text(c, 'GOOD LUCK!', 256, 470, 22, fill=UI_GOLD, outline=INK, pen=5, edge=2)
    return s


def jumps_icon(c, x, y):
    """The bar's jumps icon, a sneaker and its jump arc, at twice its size."""
    with c.at(x - 51, y - 27, sx=2):
        jump_arc(c, 16, 22, 30, 18, ow=1.6)
        boot(c, 2, 25, 15, ow=1.6)


def ground_row(c, x0, x1, y):
    from art_tiles import block_row
    block_row(c, x0, x0 + (x1 - x0) // 32 * 32, y, 1)


def arrow(c, x0, y0, x1, y1, col=UI_GOLD):
    mx, my = (x0 + x1) / 2, min(y0, y1) - 40
    pts = [((1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1, (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t * t * y1)
           for t in [i / 12.0 for i in range(13)]]
    c.polyline(pts[:-1], stroke=INK, sw=9)
    c.polyline(pts[:-1], stroke=col, sw=5)
    ang = math.atan2(pts[-1][1] - pts[-3][1], pts[-1][0] - pts[-3][0])
    tip = (x1 + 6 * math.cos(ang), y1 + 6 * math.sin(ang))
    c.poly([tip, (x1 + 14 * math.cos(ang + 2.4), y1 + 14 * math.sin(ang + 2.4)),
            (x1 + 14 * math.cos(ang - 2.4), y1 + 14 * math.sin(ang - 2.4))], fill=col, stroke=INK, sw=2.4)


def finger(c, x, y, s=1.0):
    """A tapping finger with tap rings, tip at (x, y)."""
    for rr, op in ((22, 0.35), (14, 0.6)):
        c.circle(x, y, rr * s, stroke=WHITE, sw=3 * s, op=op)
    c.path([('M', x - 7 * s, y + 2 * s), ('Q', x - 7 * s, y - 6 * s, x, y - 6 * s), ('Q', x + 7 * s, y - 6 * s, x + 7 * s, y + 2 * s),
            ('L', x + 7 * s, y + 26 * s), ('Q', x + 20 * s, y + 22 * s, x + 22 * s, y + 34 * s), ('L', x + 20 * s, y + 56 * s),
            ('L', x - 10 * s, y + 56 * s), ('L', x - 16 * s, y + 36 * s), ('Q', x - 18 * s, y + 28 * s, x - 7 * s, y + 30 * s), ('Z',)],
           fill='#ffd9b8', stroke=INK, sw=2.6 * s)
    c.ellipse(x, y - 1 * s, 4 * s, 3 * s, fill=WHITE, op=0.7)


# ---------------------------------------------------------------- tutorial cards

CW, CH = 560, 300


def card_frame(c, title, col):
    c.rect(6, 10, CW - 12, CH - 14, r=30, fill='#000000', op=0.35)
    c.rect(4, 4, CW - 12, CH - 14, r=30, fill=CREAM)
    c.rect(4, 4, CW - 12, CH - 14, r=30, stroke=INK, sw=5)
    c.rect(4, 4, CW - 12, 52, r=26, fill=col)
    c.rect(4, 40, CW - 12, 16, fill=col)
    c.line(6, 56, CW - 10, 56, stroke=INK, sw=4)
    draw_text(c, title, (CW - 8) / 2, 44, 26, fill=WHITE, outline=INK, pen=6, edge=2.4)
    # "tap to start" hint
    draw_text(c, 'TAP TO START', (CW - 8) / 2, CH - 24, 14, fill='#6a6a90', outline=None, pen=3)


def hero_at(c, x, y, s=1.3, **kw):
    with c.at(x - 24 * s, y - 46 * s, sx=s):
        draw_hero(c, Pose(**kw))


def mini_hero_run(c, x, y, s=1.3, left=False):
    kw = dict(legs=[(-35, 20), (35, 60)], arms=[(30, 50), (-30, 50)], lean=7)
    if left:
        with c.mirrored(x):
            hero_at(c, x, y, s, **kw)
    else:
        hero_at(c, x, y, s, **kw)


def tiles_row(c, x0, x1, y, kind='block', w=1):
    from art_tiles import block_row
    block_row(c, x0, x1, y, w)


def dotted(c, pts, col='#6a6a90'):
    for i, (x, y) in enumerate(pts):
        if i % 2 == 0:
            c.circle(x, y, 3, fill=col)


def parabola(x0, y0, x1, y1, h, n=16):
    return [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - h * 4 * t * (1 - t)) for t in [i / float(n) for i in range(n + 1)]]


def tutorial_cards():
    s = Sprite('sprtTutorialCards', CW, CH, 16, origin=(CW // 2, CH // 2), group='cards',
               comment='tutorial card strip, one frame per card, centred, 560x300 (the tap area): '
                       '0 jump, 1 wall jump, 2 power switch, 3 doors, 4 lasers, 5 slide walls, 6 magnet field, '
                       '7 air jump, 8 water, 9 rings, 10 balloons, 11 monkey, 12 trampolines, 13 cannons, '
                       '14 colour walls, 15 fire')
    from art_tiles import walljump, walldown
    for k in range(16):
        c = s.frame(k)
        world = [1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4][k]
        col = {1: '#3a48a0', 2: '#d4701c', 3: '#2f8a5a', 4: '#c22a45'}[world]
        title = ['JUMP', 'WALL JUMP', 'POWER SWITCH', 'DOORS', 'LASERS', 'SLIDE WALLS', 'MAGNET FIELD',
                 'DOUBLE JUMP', 'WATER', 'RINGS', 'BALLOONS', 'THE MONKEY', 'TRAMPOLINES', 'CANNONS',
                 'COLOUR WALLS', 'FIRE'][k]
        card_frame(c, title, col)
        gy = 222  # ground top inside the card
        if k == 0:
            tiles_row(c, 40, 480, gy)
            dotted(c, parabola(110, gy - 30, 330, gy - 30, 110))
            mini_hero_run(c, 110, gy)
            hero_at(c, 250, 150, 1.3, legs=[(-25, 35), (62, 95)], arms=[(-60, 20), (128, -20)], mouth='open')
            finger(c, 450, 110, 0.9)
        elif k == 1:
            for j in range(5):
                with c.at(60, 70 + j * 32):
                    walljump(c, '#1e8a5a', '#7cf2a4', '#eaffb0')
                with c.at(460, 70 + j * 32):
                    walljump(c, '#1e8a5a', '#7cf2a4', '#eaffb0')
            tiles_row(c, 92, 460, gy)
            pts = parabola(100, 200, 440, 120, 30) + parabola(440, 120, 110, 80, 20)[1:]
            dotted(c, pts)
            hero_at(c, 110, 212, 1.2, lean=-16, legs=[(-60, -30), (30, 75)], arms=[(-150, 10), (70, 60)])
            with c.mirrored(430):
                hero_at(c, 430, 150, 1.2, legs=[(-25, 35), (62, 95)], arms=[(-60, 20), (128, -20)], mouth='open')
            finger(c, 300, 170, 0.8)
        elif k == 2:
            tiles_row(c, 40, 480, gy)
            _switch_scene(c, gy)
        elif k == 3:
            tiles_row(c, 40, 480, gy, w=2)
            c.rect(300, 90, 34, gy - 90, fill='#8a939e', stroke=INK, sw=3)
            for yy in range(100, gy, 24):
                c.rect(304, yy, 26, 8, fill='#ff8a1f', op=0.9)
            c.rect(300, 60, 34, 30, fill='#8a939e', stroke=INK, sw=3, op=0.5)
            arrow(c, 360, 100, 360, 60)
            mini_hero_run(c, 180, gy)
            c.rect(400, gy - 20, 40, 20, r=4, fill='#ff8a1f', stroke=INK, sw=3)
            draw_text(c, 'PRESS', 420, gy - 28, 12, fill=INK, outline=None, pen=2.6)
            cross_mark(c, 317, 70)
        elif k == 4:
            tiles_row(c, 40, 480, gy, w=2)
            for x in (230, 330):
                c.rect(x - 10, 70, 20, 16, r=3, fill='#5d6670', stroke=INK, sw=3)
                c.rect(x - 3, 86, 6, gy - 86, fill='#ff3b3b', op=0.9)
                c.rect(x - 8, 86, 16, gy - 86, fill='#ff3b3b', op=0.25)
            mini_hero_run(c, 130, gy)
            dotted(c, parabola(150, gy - 30, 400, gy - 30, 140))
            finger(c, 470, 120, 0.8)
        elif k == 5:
            for j in range(5):
                with c.at(60, 70 + j * 32):
                    walldown(c, '#7fd3ff', '#d6f4ff')
            tiles_row(c, 92, 480, gy, w=2)
            hero_at(c, 116, 160, 1.25, lean=-16, legs=[(-60, -30), (30, 75)], arms=[(-150, 10), (70, 60)], mouth='grit')
            arrow(c, 140, 110, 140, 190, col='#9fe7ff')
            for i in range(4):
                c.line(200 + i * 6, 150 + i * 10, 260 + i * 6, 150 + i * 10, stroke='#6a6a90', sw=3)
            hero_at(c, 330, 190, 1.25, lean=28, legs=[(-70, 10), (65, 55)], arms=[(-100, -10), (-80, 20)], mouth='grin')
            finger(c, 460, 110, 0.8)
        elif k == 6:
            tiles_row(c, 40, 480, gy, w=2)
            c.rect(140, 64, 280, gy - 64, r=16, fill='#b58cff', op=0.22)
            for i in range(5):
                c.circle(170 + i * 55, 100 + (i % 2) * 50, 5, fill='#b58cff', op=0.7)
            hero_at(c, 280, 175, 1.4, eyes='happy', legs=[(-32, 30), (32, 30)], arms=[(-128, -35), (128, 35)], by=-5)
            arrow(c, 220, 170, 220, 100, col='#c6f6ff')
            finger(c, 460, 110, 0.8)
            draw_text(c, 'HOLD TO RISE', 280, gy - 4, 13, fill=WHITE, outline=INK, pen=3, edge=1.2)
        elif k == 7:
            tiles_row(c, 40, 200, gy, w=3)
            tiles_row(c, 360, 480, gy, w=3)
            pts = parabola(100, gy - 30, 250, 130, 60) + parabola(250, 130, 420, gy - 30, 70)[1:]
            dotted(c, pts)
            mini_hero_run(c, 100, gy)
            hero_at(c, 250, 150, 1.2, legs=[(-25, 35), (62, 95)], arms=[(-60, 20), (128, -20)], mouth='open')
            finger(c, 170, 110, 0.6)
            finger(c, 300, 85, 0.6)
        elif k == 8:
            c.rect(40, 130, 440, gy + 32 - 130, r=8, fill='#36c9e8', op=0.55)
            for x in range(40, 480, 40):
                c.path([('M', x, 130), ('Q', x + 10, 122, x + 20, 130), ('Q', x + 30, 138, x + 40, 130)],
                       stroke='#d8fbff', sw=3)
            tiles_row(c, 40, 480, gy, w=3)
            hero_at(c, 260, 200, 1.3, legs=[(-40, 20), (-60, 20)], arms=[(100, 30), (60, 30)], look=(1, -0.7),
                    mouth='o', lean=35)
            for i in range(3):
                c.circle(300 + i * 8, 110 - i * 16, 4 + i, stroke=WHITE, sw=2)
            arrow(c, 200, 200, 200, 140, col='#d8fbff')
            finger(c, 450, 100, 0.8)
            draw_text(c, 'TAP TO SWIM UP', 260, 118, 13, fill=WHITE, outline=INK, pen=3, edge=1.2)
        elif k == 9:
            tiles_row(c, 40, 160, gy, w=4)
            tiles_row(c, 380, 480, gy, w=4)
            c.ellipse(270, 150, 30, 30, stroke='#ffd23f', sw=8)
            c.ellipse(270, 150, 30, 30, stroke=INK, sw=2)
            arrow(c, 330, 150, 330, 100, col='#ffd23f')
            arrow(c, 210, 120, 210, 170, col='#ffd23f')
            dotted(c, parabola(110, gy - 30, 270, 140, 50))
            mini_hero_run(c, 110, gy)
            finger(c, 460, 100, 0.8)
        elif k == 10:
            tiles_row(c, 40, 480, gy, w=4)
            for i, col2 in enumerate(('#ff5a6e', '#ffd23f', '#46b0ff')):
                bx = 250 + (i - 1) * 22
                c.line(bx, 92, 262, 140, stroke=INK, sw=1.5)
                c.ellipse(bx, 78, 16, 20, fill=col2, stroke=INK, sw=3)
            hero_at(c, 262, 190, 1.25, legs=[(-10, 10), (15, 10)], arms=[(-30, 20), (160, 0)], mouth='grin')
            dotted(c, parabola(300, 150, 440, gy - 20, -10))
            finger(c, 460, 110, 0.8)
            draw_text(c, 'TAP TO LET GO', 380, 100, 13, fill=INK, outline=None, pen=3)
        elif k == 11:
            tiles_row(c, 40, 480, gy, w=4)
            # the monkey
            mx, my = 330, gy - 40
            c.circle(mx, my, 26, fill='#8a5a3c', stroke=INK, sw=3)
            c.circle(mx - 24, my - 6, 9, fill='#8a5a3c', stroke=INK, sw=3)
            c.circle(mx + 24, my - 6, 9, fill='#8a5a3c', stroke=INK, sw=3)
            c.ellipse(mx, my + 6, 16, 12, fill='#e7b98a')
            c.circle(mx - 8, my - 6, 4, fill=WHITE, stroke=INK, sw=1.5)
            c.circle(mx + 8, my - 6, 4, fill=WHITE, stroke=INK, sw=1.5)
            c.circle(mx - 8, my - 6, 1.8, fill=INK)
            c.circle(mx + 8, my - 6, 1.8, fill=INK)
            c.path([('M', mx - 6, my + 8), ('Q', mx, my + 14, mx + 6, my + 8)], stroke=INK, sw=2)
            mini_hero_run(c, 170, gy)
            arrow(c, 300, 170, 220, 120, col='#ffd23f')
            draw_text(c, 'HE THROWS YOU!', 270, 90, 13, fill=INK, outline=None, pen=3)
        elif k == 12:
            tiles_row(c, 40, 480, gy, w=4)
            tx = 250
            c.rect(tx - 40, gy - 14, 80, 14, r=6, fill='#46b0ff', stroke=INK, sw=3)
            for dx in (-30, 0, 30):
                c.polyline([(tx + dx - 8, gy - 14), (tx + dx, gy - 22), (tx + dx + 8, gy - 14)], stroke=INK, sw=3)
            c.rect(tx - 44, gy - 28, 88, 10, r=5, fill='#ff5a6e', stroke=INK, sw=3)
            dotted(c, parabola(120, gy - 30, 250, gy - 30, 30) + parabola(250, gy - 30, 420, 120, 120)[1:])
            mini_hero_run(c, 120, gy)
            hero_at(c, 360, 130, 1.2, legs=[(-25, 35), (62, 95)], arms=[(-60, 20), (128, -20)], mouth='grin')
        elif k == 13:
            tiles_row(c, 40, 480, gy, w=4)
            cx_, cy_ = 150, gy - 30
            with c.at(cx_, cy_, rot=-35):
                c.rect(-10, -18, 70, 36, r=10, fill='#3a1d4f', stroke=INK, sw=3)
                c.rect(50, -22, 14, 44, r=4, fill='#ffd23f', stroke=INK, sw=3)
            c.circle(cx_, cy_ + 8, 20, fill='#e23b4c', stroke=INK, sw=3)
            dotted(c, parabola(200, 120, 440, 140, 60))
            hero_at(c, 300, 120, 1.1, lean=28, legs=[(-70, 10), (65, 55)], arms=[(-100, -10), (-80, 20)], mouth='grin')
            finger(c, 470, 110, 0.7)
            draw_text(c, 'TAP TO FIRE', 260, gy - 8, 13, fill=INK, outline=None, pen=3)
        elif k == 14:
            tiles_row(c, 40, 480, gy, w=4)
            for x, col2 in ((200, '#ff5a6e'), (340, '#46b0ff')):
                c.rect(x - 16, 64, 32, gy - 64, r=6, fill=col2, stroke=INK, sw=3, op=0.9)
            c.circle(110, 120, 16, fill='#ff5a6e', stroke=INK, sw=3)
            arrow(c, 130, 110, 190, 110, col='#ff5a6e')
            check(c, 200, 150, 14)
            from art_ui import cross as xmark
            xmark(c, 340, 150, 14)
            draw_text(c, 'MATCH THE COLOUR', 270, gy - 8, 13, fill=INK, outline=None, pen=3)
        else:
            tiles_row(c, 40, 480, gy, w=4)
            for x in (230, 290):
                flame(c, x, gy, 1.4)
            mini_hero_run(c, 120, gy)
            dotted(c, parabola(140, gy - 30, 400, gy - 30, 120))
            finger(c, 460, 110, 0.8)
            draw_text(c, 'JUMP OVER IT', 260, 90, 13, fill=INK, outline=None, pen=3)
    return s


def flame(c, x, y, s=1.0):
    c.path([('M', x - 14 * s, y), ('Q', x - 20 * s, y - 24 * s, x - 4 * s, y - 44 * s), ('Q', x - 2 * s, y - 28 * s, x + 6 * s, y - 30 * s),
            ('Q', x + 2 * s, y - 42 * s, x + 10 * s, y - 52 * s), ('Q', x + 22 * s, y - 24 * s, x + 14 * s, y), ('Z',)],
           fill='#ff8a1f', stroke=INK, sw=2.6)
    c.path([('M', x - 7 * s, y), ('Q', x - 10 * s, y - 14 * s, x, y - 26 * s), ('Q', x + 10 * s, y - 14 * s, x + 7 * s, y), ('Z',)],
           fill='#ffd23f')


def cross_mark(c, x, y):
    c.line(x - 8, y - 8, x + 8, y + 8, stroke=UI_RED, sw=4)
    c.line(x - 8, y + 8, x + 8, y - 8, stroke=UI_RED, sw=4)


def _switch_scene(c, gy):
    """Card 2: step on the switch and the yellow barrier goes out for a while."""
    # switch, big
    with c.at(90, gy - 48, sx=1.5):
        _draw_switch(c, 0)
    mini_hero_run(c, 200, gy)
    # barrier on (left) -> off (right)
    for i, on in enumerate((True, False)):
        x = 300 + i * 110
        for j in range(4):
            y = gy - 32 * (j + 1)
            if on:
                c.rect(x, y, 32, 32, r=4, fill='#ffd84a', op=0.35)
                c.polyline([(x + 16, y + 2), (x + 10, y + 12), (x + 20, y + 20), (x + 16, y + 30)], stroke=INK, sw=4)
                c.polyline([(x + 16, y + 2), (x + 10, y + 12), (x + 20, y + 20), (x + 16, y + 30)], stroke='#ffd84a', sw=2)
            else:
                c.rect(x, y, 32, 32, r=4, stroke='#9a9ab8', sw=2, op=0.6)
    arrow(c, 340, 90, 400, 90, col='#ffd84a')
    clock(c, 470, 100, 16)


def _draw_switch(c, frame):
    import art_world1
    art_world1.draw_switch(c, frame)


# ---------------------------------------------------------------- achievements

ACH = [
    ('CITY LIGHTS', 'FINISH THE NIGHT CITY'), ('STEEL NERVES', 'FINISH THE STEEL WORKS'),
    ('TEMPLE RUNNER', 'FINISH THE JUNGLE TEMPLE'), ('HIGH FLYER', 'FINISH THE SKY CIRCUS'),
    ('SECRET', 'A MYSTERY FOR LATER'), ('TAKE A BREAK', 'STAY TWO MINUTES IN THE MENU'),
    ('FIRST FALL', 'DIE FOR THE FIRST TIME'), ('CLUMSY', 'DIE 50 TIMES'), ('STUBBORN', 'DIE 100 TIMES'),
    ('NEVER GIVE UP', 'DIE 500 TIMES'), ('STAR OF THE CITY', 'ALL 90 STARS OF WORLD 1'),
    ('STAR OF STEEL', 'ALL 90 STARS OF WORLD 2'), ('STAR OF THE TEMPLE', 'ALL 90 STARS OF WORLD 3'),
    ('STAR OF THE SKY', 'ALL 90 STARS OF WORLD 4'), ('SECRET', 'A MYSTERY FOR LATER'),
    ('SECRET', 'A MYSTERY FOR LATER'), ('HOP', 'JUMP FOR THE FIRST TIME'), ('BOUNCY', 'JUMP 500 TIMES'),
    ('SPRINGY', 'JUMP 1000 TIMES'), ('KANGAROO', 'JUMP 5000 TIMES'), ('ONE MORE TRY', 'RETRY 50 TIMES'),
    ('PERFECTIONIST', 'RETRY 100 TIMES'), ('NO LIMITS', 'RETRY 200 TIMES'), ('SECRET', 'A MYSTERY FOR LATER'),
    ('SECRET', 'A MYSTERY FOR LATER'),
]


def ach_icon(c, i, x, y, r):
    if i <= 3:
        world_mini = [('#ffd84a', '#2b3a6b'), ('#ff8a1f', '#5d6670'), ('#36c9e8', '#5e7d4a'), ('#ffd23f', '#e23b4c')][i]
        c.circle(x, y, r, fill=world_mini[1])
        c.star(x, y, r * 0.7, r * 0.3, n=5, fill=world_mini[0], stroke=INK, sw=2)
    elif i in (4, 14, 15, 23, 24):
        draw_text(c, '?', x, y + 9, 20, fill=WHITE, outline=INK, pen=5, edge=1.6)
    elif i == 5:
        clock(c, x, y + 2, r * 0.8)
    elif 6 <= i <= 9:
        skull(c, x, y, r * 0.75)
    elif 10 <= i <= 13:
        star_shape(c, x, y, r * 0.85, True, ow=2)
    elif 16 <= i <= 19:
        jump_arc(c, x - 12, y + 10, 24, 18, ow=1.6)
        boot(c, x - 18, y + 13, 12, ow=1.4)
    else:
        from art_ui import icon_restart
        icon_restart(c, x, y, r * 0.8)


def achievements():
    out = []
    RW, RH = 480, 60
    for unlocked in (True, False):
        name = 'sprtAUnlocked' if unlocked else 'sprtABlocked'
        s = Sprite(name, RW, RH, 25, origin=(RW // 2, 0), group='menus',
                   comment='achievements list row, frame i = slot i, %s; drawn at (view centre, 150 + 64 i), '
                           'origin top middle' % ('earned' if unlocked else 'not earned'))
        for i in range(25):
            c = s.frame(i)
            secret = i in (4, 14, 15, 23, 24)
            col = UI_PANEL if unlocked else '#26243f'
            c.rect(3, 3, RW - 6, RH - 6, r=18, fill=col)
            c.rect(3, 3, RW - 6, RH - 6, r=18, stroke=INK, sw=3)
            if unlocked:
                c.rect(8, 7, RW - 16, RH - 14, r=14, stroke=UI_GOLD, sw=1.6, op=0.7)
            c.circle(34, 30, 21, fill='#3b3870' if unlocked else '#1c1a30', stroke=INK, sw=2.4)
            if unlocked:
                ach_icon(c, i, 34, 30, 18)
            else:
                # padlock
                c.path([('M', 27, 28), ('L', 27, 22), ('Q', 27, 14, 34, 14), ('Q', 41, 14, 41, 22), ('L', 41, 28)],
                       stroke=INK, sw=5)
                c.path([('M', 27, 28), ('L', 27, 22), ('Q', 27, 14, 34, 14), ('Q', 41, 14, 41, 22), ('L', 41, 28)],
                       stroke='#8a8aa8', sw=2.6)
                c.rect(24, 27, 20, 15, r=3, fill='#8a8aa8', stroke=INK, sw=2)
            t1, t2 = ACH[i]
            if not unlocked and secret:
                t1, t2 = '???', 'KEEP PLAYING'
            draw_text(c, t1, 66, 29, 15, fill=UI_GOLD if unlocked else '#8a8aa8', outline=INK, pen=3.4, edge=1.3,
                      align='left')
            draw_text(c, t2, 66, 47, 10, fill=WHITE if unlocked else '#6a6a88', outline=None, pen=2.2, align='left')
            if unlocked:
                star_shape(c, RW - 34, 30, 14, True, ow=2)
        out.append(s)
    s = Sprite('sprtAchievementsT', 420, 64, 1, origin=(210, 32), group='menus',
               comment='title of the achievements list, frame 0, centred at (view centre, 50)')
    draw_text(s.frame(0), 'ACHIEVEMENTS', 210, 48, 32, fill=UI_GOLD, outline=INK, pen=7.6, edge=3,
              shadow=(0, 4, INK, 0.6))
    out.append(s)
    return out


# ---------------------------------------------------------------- level select headers

def header_band(c, w, P):
    c.rect(0, 0, 896, 112, fill=P['panel'])
    c.rect(0, 0, 896, 40, fill=P['panel2'], op=0.6)
    if w == 1:
        skyline(c, 896, 70, 40, P['dark'], 0.3, H=112, scale=0.5)
    elif w == 2:
        for i in range(32):
            x = i * 28
            c.poly([(x, 112), (x + 14, 112), (x + 28, 98), (x + 14, 98)], fill=INK)
        c.rect(0, 98, 896, 14, fill=P['accent'], op=0.85)
        for i in range(32):
            x = i * 28
            c.poly([(x, 112), (x + 10, 112), (x + 24, 98), (x + 14, 98)], fill='#26221f')
    elif w == 3:
        for i in range(18):
            c.ellipse(i * 48 + 40, 104, 30, 14, fill='#3f9a4a')
        for i in range(11):
            c.polyline([(i * 80 + 20, 0), (i * 80 + 26, 30), (i * 80 + 18, 60)], stroke='#2f7d3a', sw=4)
    else:
        for i in range(16):
            x = i * 56
            c.poly([(x, 0), (x + 28, 0), (x + 28, 112), (x, 112)], fill='#ffffff', op=0.25)
        for i in range(30):
            sx = 896 * (i + 0.5) / 30
            c.path([('M', sx - 14.4, 100), ('Q', sx, 124, sx + 14.4, 100), ('Z',)],
                   fill=P['accent'] if i % 2 else '#ffffff', stroke=INK, sw=1.5)
    c.rect(0, 108.5, 896, 5, fill=INK)
    c.rect(0, 114, 896, 4, fill=INK, op=0.3)


def headers():
    out = []
    s = Sprite('sprtHeaderTop', 896, 124, 4, origin=(0, 0), group='menus',
               comment='level select band, frame w-1 for world w, stretched over the view width x 124W/896')
    for w in range(1, 5):
        P = WORLDS[w]
        # The band is painted in the top 95 of its 124 units: stretched by the widest
        # display's width / 896 it still ends above the first row of cards (y 129.5).
        with s.frame(w - 1).at(0, 0, sx=1, sy=95 / 118.0) as c:
            header_band(c, w, P)
    out.append(s)
    s = Sprite('sprtHeaderName', 404, 56, 4, origin=(0, 0), group='menus',
               comment='level select title, frame w-1 for world w, stretched to 404W/896 x 56W/896')
    for w in range(1, 5):
        c = s.frame(w - 1)
        P = WORLDS[w]
        c.rect(2, 4, 400, 48, r=24, fill=INK, op=0.45)
        draw_text(c, 'WORLD %d' % w, 14, 40, 16, fill=P['accent'] if w != 4 else WHITE, outline=INK, pen=3.6,
                  edge=1.5, align='left')
        draw_text(c, P['name'], 120, 42, 24, fill=WHITE, outline=INK, pen=5.4, edge=2.2, align='left')
    out.append(s)
    return out


# ---------------------------------------------------------------- world select

def mundo_sprites():
    out = []
    for w in range(1, 6):
        n = {1: 1, 2: 3, 3: 3, 4: 3, 5: 1}[w]
        what = {1: 'objMundo1 (own image, 1 frame)', 2: 'objMundo2 (drawn at frame 1)',
                3: 'objMundo3 (drawn at frame 2)', 4: 'objMundo4 (drawn at frame 2)',
                5: 'objMundo5 (coming soon, first frame)'}[w]
        s = Sprite('sprtMundo%d' % w, 150, 124, n, origin=(75, 52), group='menus',
                   comment='world select badge, %s; 3 frames where the frames differ only in a sparkle; centred '
                           'on the badge' % what if n > 1 else 'world select badge, %s; centred on the badge' % what)
        for k in range(n):
            world_badge(s.frame(k), 75, 52, w, frame=k)
        out.append(s)
    return out


# ---------------------------------------------------------------- main menu objects

def main_menu_objects():
    out = []
    out.append(button('sprtPlay', 240, 62, UI_GREEN, UI_GREEN_SH, 'PLAY', icon_play,
                      'objPlay, main menu play button; centred', size=26))
    s = Sprite('sprtSettings', 240, 50, 1, origin=(120, 25), group='menus',
               comment='objSettings, main menu options button; centred')
    pill(s.frame(0), 240, 50, UI_BLUE, UI_BLUE_SH, 'OPTIONS', lambda c, x, y, r: ic_gear(c, x, y, r * 1.1), size=19)
    out.append(s)
    out.append(round_button('sprtFB', '#4a6fd8', '#30489a', ic_thumb,
                            'objFB, link to the game\'s social page: thumbs up; centred'))
    out.append(round_button('sprtTwitter', '#2fb5e8', '#1d7aa0', ic_bubble,
                            'objTwitter, link to the maker\'s microblog: speech bubble; centred'))
    out.append(round_button('sprtSite', UI_GREEN, UI_GREEN_SH, ic_globe,
                            'objSite, link to the game\'s web page: globe; centred'))
    s = Sprite('sprtMoreGames', 220, 46, 1, origin=(110, 23), group='menus',
               comment='objMoreGames, the maker\'s other games; centred')
    pill(s.frame(0), 220, 46, '#b58cff', '#7a56c8', 'MORE GAMES', None, size=16)
    out.append(s)
    s = Sprite('sprtExitGame', 62, 72, 1, origin=(0, 0), group='menus',
               comment='objExitGame: end the game, a tab at the top right like the bar buttons; top-left origin')
    c = s.frame(0)
    tab(c, 4, 54, 64, UI_RED, UI_RED_SH)
    ic_power(c, 31, 33)
    out.append(s)
    # logo: rests on frame 0, each 15-picture run plays a wave and a shine
    s = Sprite('sprtLogoMain', 380, 120, 15, origin=(190, 60), group='menus',
               comment='objLogoMain, the game\'s name: 15 frames, a wave runs through the letters; rests on '
                       'frame 0; centred')
    for k in range(15):
        c = s.frame(k)
        c.rect(20, 20, 340, 86, r=40, fill=INK, op=0.35)
        logo_text(c, 190, 92, 58, k, 15)
        if k:
            a = k / 14.0
            c.star(40 + 300 * a, 30 + 10 * math.sin(a * 6), 9, 3, n=4, fill=WHITE, op=0.9)
    out.append(s)
    return out


def menu_frames():
    """The frames that hold the menus' buttons, drawn where the buttons stand."""
    out = []
    s = Sprite('sprtMenuFrameMain', 254, 300, 1, origin=(127, 0), group='menus',
               comment='the main menu\'s frame round its buttons, drawn stretched to their spread; top-centre '
                       'origin')
    c = s.frame(0)
    c.rect(2, 2, 250, 296, r=26, fill='#0b0c2a', op=0.45)
    c.rect(2, 2, 250, 296, r=26, stroke='#46e0ff', sw=2, op=0.5)
    out.append(s)
    s = Sprite('sprtMenuFrameOptions', 300, 410, 1, origin=(150, 0), group='menus',
               comment='the options screen\'s title and frame round its buttons; top-centre origin')
    c = s.frame(0)
    c.rect(2, 80, 296, 326, r=26, fill='#0b0c2a', op=0.5)
    c.rect(2, 80, 296, 326, r=26, stroke='#ffd84a', sw=2, op=0.5)
    draw_text(c, 'OPTIONS', 150, 50, 34, fill=UI_GOLD, outline=INK, pen=8, edge=3, shadow=(0, 4, INK, 0.6))
    out.append(s)
    return out


def options_objects():
    out = []
    s = Sprite('sprtSound', 260, 54, 2, origin=(130, 27), group='menus',
               comment='objSound toggle: 0 sound on, 1 sound off; centred')
    for k in range(2):
        pill(s.frame(k), 260, 54, UI_GREEN if k == 0 else '#8a8aa8', UI_GREEN_SH if k == 0 else '#5a5a78',
             'SOUND ON' if k == 0 else 'SOUND OFF', (lambda on: lambda c, x, y, r: ic_speaker(c, x - 2, y, on))(k == 0),
             size=18)
    out.append(s)
    for name, label, col, sh, what in (('sprtHTP', 'HOW TO PLAY', UI_BLUE, UI_BLUE_SH, 'objHTP'),
                                       ('sprtAchievements', 'ACHIEVEMENTS', UI_GOLD, UI_GOLD_SH, 'objAchievements'),
                                       ('sprtCredits', 'CREDITS', '#b58cff', '#7a56c8', 'objCredits')):
        out.append(button(name, 260, 54, col, sh, label, None, '%s options button; centred' % what, size=18))
    # the swinging picture: the hero's portrait hanging from a nail (the origin)
    s = Sprite('sprtFrame', 220, 250, 1, origin=(110, 8), group='menus',
               comment='objFrame: the hero\'s portrait hanging from its nail; origin at the nail, it swings there')
    c = s.frame(0)
    c.polyline([(110, 8), (40, 60)], stroke=INK, sw=3)
    c.polyline([(110, 8), (180, 60)], stroke=INK, sw=3)
    c.circle(110, 8, 6, fill='#c9c9d9', stroke=INK, sw=2)
    c.rect(16, 54, 188, 190, r=10, fill='#b07a3c', stroke=INK, sw=4)
    c.rect(30, 68, 160, 162, r=4, fill='#2c2160', stroke=INK, sw=3)
    c.circle(150, 100, 14, fill='#fff4d6')
    for i, (dx, h) in enumerate(((36, 50), (60, 70), (150, 60), (172, 40))):
        c.rect(dx - 12, 230 - h, 24, h, fill='#1a1c4a')
    with c.at(110 - 24 * 3, 226 - 46 * 3, sx=3):
        draw_hero(c, Pose(eyes='happy', mouth='grin', arms=[(-30, 20), (88, -40)], reach=1.45, legs=[(-8, 0), (10, 4)]))
    c.rect(16, 54, 188, 190, r=10, stroke='#e0a860', sw=2)
    out.append(s)
    return out


def uc_screen():
    s = Sprite('backUC', 512, 504, 1, origin=(0, 0), group='screens', kind='background',
               comment='backUC: coming-soon screen, 512 wide, centred on the view')
    c = s.frame(0)
    c.rect(16, 40, 480, 420, r=36, fill='#1e2456')
    c.rect(16, 40, 480, 420, r=36, stroke=INK, sw=5)
    c.rect(26, 50, 460, 400, r=28, stroke=UI_GOLD, sw=2, op=0.6)
    world_badge(c, 256, 200, 5)
    draw_text(c, 'WORLD 5', 256, 112, 30, fill=UI_GOLD, outline=INK, pen=7, edge=2.6)
    draw_text(c, 'COMING SOON', 256, 340, 34, fill=WHITE, outline=INK, pen=8, edge=3)
    draw_text(c, 'TARNEL IS PACKING HIS BAG', 256, 392, 16, fill='#9fb0ff', outline=INK, pen=3.6, edge=1.4)
    return [s]


def intro_panels():
    out = []
    texts = [('THE CITY NEVER SLEEPS...', 'ITS LIGHTS BURN ALL NIGHT'), ('...UNTIL THE POWER FAILS!', 'SPARKS FLY, STREETS GO DARK'),
             ('THE GEMS THAT KEEP IT LIT', 'ARE SCATTERED OVER THE ROOFS'), ('TARNEL TIES HIS SCARF', 'SOMEONE HAS TO FIND THEM'),
             ('RUN, JUMP, CLIMB!', 'TAP TO JUMP, TAP ON GREEN WALLS'), ('READY?', 'TAP PLAY TO START')]
    for i in range(6):
        s = Sprite('backM1Intro%d' % (i + 1), 512, 512, 1, origin=(0, 0), group='screens', kind='background',
                   comment='world-1 intro panel %d of 6, 512x512, stacked at y %d' % (i + 1, 512 * i))
        c = s.frame(0)
        c.rect(12, 12, 488, 488, r=20, fill='#0d1030')
        with c.at(12, 12):
            sky_bands(c, 488, 488, [(0, '#0b0d2b'), (0.6, '#241c5a'), (1, '#4a2a72')], 0, 330, n=10)
        r = Rng(60 + i)
        for j in range(30):
            c.circle(r.uniform(30, 480), r.uniform(30, 250), r.uniform(0.6, 1.6), fill=WHITE, op=0.7)
        dark = i == 1 or i == 2
        skyline(c, 490, 300, 70 + (i % 2), '#1a1c4a', 0.0 if dark else 0.35, H=380, scale=0.9)
        c.rect(12, 340, 488, 160, fill='#0d1030')
        if i == 0:
            c.circle(380, 110, 30, fill='#fff4d6')
        elif i == 1:
            for x, y in ((150, 200), (300, 160), (400, 230)):
                c.poly([(x, y - 40), (x - 16, y), (x - 2, y), (x - 12, y + 36), (x + 18, y - 8), (x + 4, y - 8), (x + 12, y - 40)],
                       fill='#ffd84a', stroke=INK, sw=3)
        elif i == 2:
            for x, y in ((120, 250), (260, 200), (400, 270)):
                gem(c, x, y, 18)
                c.circle(x, y, 30, fill=GEM, op=0.15)
        elif i == 3:
            with c.at(256 - 24 * 5, 330 - 46 * 5, sx=5):
                draw_hero(c, Pose(mouth='grin', look=(1, 0), arms=[(-40, 30), (88, -40)], reach=1.45, legs=[(-8, 0), (10, 4)]))
        elif i == 4:
            with c.at(100, 150, sx=3):
                draw_hero(c, Pose(legs=[(-25, 35), (62, 95)], arms=[(-60, 20), (128, -20)], mouth='open', scarf_dir=118))
            arrow(c, 280, 250, 400, 200)
        else:
            with c.at(256 - 24 * 4, 330 - 46 * 4, sx=4):
                draw_hero(c, Pose(legs=[(-35, 20), (35, 60)], arms=[(30, 50), (-30, 50)], lean=7, mouth='grin'))
        c.rect(12, 12, 488, 488, r=20, stroke=INK, sw=6)
        # The caption sits high enough that the PLAY button below-right never covers it,
        # on the narrowest screens too.
        c.rect(30, 344, 452, 94, r=18, fill=CREAM, stroke=INK, sw=4)
        draw_text(c, texts[i][0], 256, 382, 20, fill=INK, outline=None, pen=4.6)
        draw_text(c, texts[i][1], 256, 416, 14, fill='#4a4a7a', outline=None, pen=3)
        out.append(s)
    return out


def make():
    out = []
    out += halves('backOrvane', 'splash backdrop backOrvane: the maker\'s logo', splash)
    out += halves('backMainMenu', 'main menu backdrop', main_menu)
    out += main_menu_objects()
    out += menu_frames()
    out += halves('backOptions', 'options backdrop', options_screen)
    out += options_objects()
    out += [htp_panel(i) for i in (1, 2, 3)]
    out += halves('backCredits', 'credits screen', credits_screen)
    out += halves('backAchievements', 'achievements list backdrop', simple_screen(None, 11, UI_GOLD))
    out += achievements()
    out += halves('backMenuMundos', 'world select backdrop', mundos_screen)
    out += mundo_sprites()
    out += headers()
    out += uc_screen()
    out += intro_panels()
    out.append(tutorial_cards())
    return out
