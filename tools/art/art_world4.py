"""World 4, the circus in the sky: its devices, and the magician of worlds 2 to 4.

Everything a player must read at a glance keeps one language:
- hostile things (cannons that shoot at the hero, their balls, fire, the spiked
  rod of a hoop) are dark iron and hot orange, with a bold ink outline;
- the two colours of the good cannons are gold (colour A) and violet (colour
  B): a good cannon, its ball, its switch once pressed and its walls all show
  the same colour, and an idle switch shows its colour only dimly;
- circus props (monkey, balloons, hoops, trampolines, signs) are bright red,
  cream and sky blue, like the big tops of the backgrounds.
"""

import math
from svgkit import Sprite, Rng, ease, mix
from palette import INK, WHITE, CREAM

IRON = '#3b3556'
IRON_HI = '#5e5883'
IRON_SH = '#25203b'
HOT = '#ff7a1f'
HOT_HI = '#ffd23f'
RED = '#e23b4c'
RED_SH = '#a9283d'
SKY = '#5fb6ff'
SKY_SH = '#2f7fd0'
GOLD = '#ffc21f'       # colour A
GOLD_SH = '#d9841a'
GOLD_HI = '#fff0a0'
VIOLET = '#9b5cff'     # colour B
VIOLET_SH = '#6233c9'
VIOLET_HI = '#dcc6ff'
WOOD = '#c98a4b'
WOOD_SH = '#8f5a2e'
WOOD_HI = '#e8b47a'
FUR = '#9a5b34'
FUR_SH = '#6e3d22'
FACE = '#f3c998'
ROPE = '#d9b26f'
ROPE_SH = '#9c7434'

COLOURS = [(GOLD, GOLD_SH, GOLD_HI), (VIOLET, VIOLET_SH, VIOLET_HI)]


# ---- cannons ------------------------------------------------------------------------

def barrel(c, body, band, shade, hi):
    """A cannon barrel pointing right, widening to its muzzle, over the hub at (15, 24)."""
    c.path([('M', 9, 16), ('L', 38, 14), ('Q', 43, 14, 43, 19), ('L', 43, 29), ('Q', 43, 34, 38, 34),
            ('L', 9, 32), ('Q', 5, 24, 9, 16), ('Z',)], fill=body, stroke=INK, sw=2.2)
    c.path([('M', 10, 28.5), ('L', 41, 29), ('Q', 40.5, 33, 38, 33), ('L', 9, 31.5), ('Z',)], fill=shade, op=0.8)
    c.line(13, 19, 36, 17.5, stroke=hi, sw=2.4, op=0.75)
    c.rect(39, 13, 5.5, 22, r=2.5, fill=band, stroke=INK, sw=2)
    c.rect(27, 15, 3, 18.2, r=1.2, fill=band, stroke=INK, sw=1.2)
    c.ellipse(44, 24, 1.6, 6.5, fill=INK)


def hub(c, body, shade, star):
    c.circle(15, 24, 9.5, fill=body, stroke=INK, sw=2.2)
    c.path([('M', 7, 27), ('Q', 15, 36, 23, 27), ('Q', 20, 32.5, 15, 33), ('Q', 9.5, 32.5, 7, 27), ('Z',)],
           fill=shade, op=0.8)
    c.star(15, 24, 5.5, 2.4, fill=star, stroke=INK, sw=1.1)
    c.circle(11.5, 19.5, 1.7, fill=WHITE, op=0.5)


def hostile_cannon():
    s = Sprite('sprtM4Cannon', 48, 48, 1, origin=(24, 24), bbox=(5, 13, 45, 35), group='world4',
               comment='objM4Cannon1/objM4Cannon2 hostile cannon, drawn pointing right (the game turns it to '
                       'where its balls fly); its balls start at the origin; centred')
    c = s.frame(0)
    barrel(c, IRON, HOT, IRON_SH, IRON_HI)
    hub(c, RED, RED_SH, HOT_HI)
    # skull-and-spark studs on the barrel mark it as hostile
    for x in (33, 36):
        c.circle(x, 21, 1.1, fill=HOT, op=0.9)
    return s


def good_cannon():
    s = Sprite('sprtM4CGood', 48, 48, 2, origin=(24, 24), bbox=(5, 13, 45, 35), group='world4',
               comment='objM4CGood/objM4CGood2 good cannon: frame 0 colour A (gold), 1 colour B (violet); '
                       'drawn pointing right, turned by the game; centred')
    for k, (col, sh, hi) in enumerate(COLOURS):
        c = s.frame(k)
        barrel(c, col, CREAM, sh, hi)
        hub(c, CREAM, mix(CREAM, sh, 0.35), col)
        c.star(34, 23.5, 3.4, 1.4, fill=WHITE, stroke=sh, sw=0.8)
    return s


def hostile_ball():
    s = Sprite('sprtM4CBall', 20, 20, 1, origin=(10, 10), bbox=(3, 3, 17, 17), mask='ellipse', group='world4',
               comment='objM4CBall1/objM4CBall2 hostile cannon ball (objBad); centred')
    c = s.frame(0)
    c.circle(10, 10, 7.5, fill=IRON, stroke=INK, sw=2)
    c.path([('M', 4, 12), ('Q', 10, 19, 16, 12), ('Q', 14, 17, 10, 17), ('Q', 6, 17, 4, 12), ('Z',)],
           fill=IRON_SH, op=0.9)
    c.circle(7.5, 7, 2.2, fill=IRON_HI)
    c.circle(7, 6.5, 1, fill=WHITE, op=0.8)
    return s


def good_ball():
    s = Sprite('sprtM4CBGood', 20, 20, 2, origin=(10, 10), bbox=(3, 3, 17, 17), mask='ellipse', group='world4',
               comment='objM4CBGood/objM4CBGood2 good cannon ball: frame 0 colour A, 1 colour B; centred')
    for k, (col, sh, hi) in enumerate(COLOURS):
        c = s.frame(k)
        c.circle(10, 10, 9, fill=col, op=0.3)
        c.circle(10, 10, 7, fill=col, stroke=INK, sw=1.8)
        c.star(10, 10.5, 5.2, 2.2, fill=WHITE, stroke=sh, sw=0.8)
        c.circle(7, 6.5, 1.3, fill=WHITE, op=0.9)
    return s


def fuse():
    s = Sprite('sprtPavio', 24, 32, 4, origin=(12, 16), group='world4',
               comment='objPavio/objPavio2 burning fuse of a hostile cannon, shown by its trigger; 4 frames '
                       'at 0.5; centred')
    for k in range(4):
        c = s.frame(k)
        # the cord curls up from the bottom to a spark at its tip
        burn = k * 1.5
        pts = [(12 + 4 * math.sin(t * 2.6), 30 - t * (20 - burn)) for t in [j / 8.0 for j in range(9)]]
        c.polyline(pts, stroke=INK, sw=4.2)
        c.polyline(pts, stroke=ROPE, sw=2.4)
        tx, ty = pts[-1]
        r = Rng(40 + k)
        c.circle(tx, ty, 5.5 + (k % 2), fill=HOT, op=0.35)
        c.star(tx, ty, 6 + (k % 2) * 1.5, 2.2, n=6, rot=k * 17, fill=HOT_HI, stroke=INK, sw=0.9)
        c.circle(tx, ty, 1.8, fill=WHITE)
        for i in range(3):
            a = r.uniform(0, 2 * math.pi)
            d = r.uniform(6, 9)
            c.circle(tx + d * math.cos(a), max(2, ty + d * math.sin(a)), 1, fill=HOT_HI)
    return s


def colour_switch(name, colour_index, kind):
    s = Sprite(name, 32, 32, 3, origin=(0, 0), bbox=(4, 12, 28, 32), group='world4',
               comment='%s colour-%s switch on the floor: 0 pressed colour A, 1 pressed colour B, 2 idle (its '
                       'colour shows dimly); origin top-left' % (kind, 'AB'[colour_index]))
    own = COLOURS[colour_index]
    for k in range(3):
        c = s.frame(k)
        pressed = k < 2
        col, sh, hi = COLOURS[k] if pressed else own
        # a drum-like circus pedestal
        c.rect(3, 22, 26, 10, r=3, fill=RED, stroke=INK, sw=2)
        for x in (8, 16, 24):
            c.line(x, 23, x, 31, stroke=CREAM, sw=2.2, op=0.8)
        c.rect(3, 22, 26, 10, r=3, stroke=INK, sw=2)
        by = 19 if pressed else 13
        if pressed:
            c.circle(16, by + 1, 11, fill=col, op=0.3)
            for a in (-30, -60, -90, -120, -150):
                ra = math.radians(a)
                c.line(16 + 11 * math.cos(ra), by + 11 * math.sin(ra), 16 + 14 * math.cos(ra),
                       by + 14 * math.sin(ra), stroke=col, sw=1.8)
        c.rect(12.5, by + 3, 7, 22 - by - 2, fill=CREAM, stroke=INK, sw=1.4)
        top = col if pressed else mix(col, '#8a8aa8', 0.55)
        c.ellipse(16, by + 3, 10, 4.2, fill=mix(top, INK, 0.35), stroke=INK, sw=1.8)
        c.ellipse(16, by + 1.5, 10, 4.2, fill=top, stroke=INK, sw=1.8)
        c.star(16, by + 1.4, 3.4, 1.4, fill=WHITE if pressed else mix(top, WHITE, 0.4), op=0.9)
    return s


def colour_wall():
    s = Sprite('sprtM4Block', 32, 32, 2, origin=(0, 0), group='world4',
               comment='objM4Block1/objM4Block2 colour wall (a solid): frame 0 colour A, 1 colour B; 32x32 '
                       'tile, origin top-left')
    for k, (col, sh, hi) in enumerate(COLOURS):
        c = s.frame(k)
        c.rect(1, 1, 30, 30, r=3, fill=sh)
        c.rect(1, 1, 30, 27, r=3, fill=col)
        c.rect(3.5, 3, 25, 3.5, r=1.8, fill=hi, op=0.8)
        # a crate with a big diamond, so the colour reads as a shape too
        c.poly([(16, 6.5), (26, 16), (16, 25.5), (6, 16)], fill=WHITE, op=0.85, stroke=INK, sw=1.4)
        c.poly([(16, 10.5), (21.5, 16), (16, 21.5), (10.5, 16)], fill=col, stroke=sh, sw=1)
        for x, y in ((5, 5), (27, 5), (5, 27), (27, 27)):
            c.circle(x, y, 1.5, fill=hi, stroke=INK, sw=0.7)
        c.rect(1, 1, 30, 30, r=3, stroke=INK, sw=2)
    return s


def burst():
    N = 6
    s = Sprite('sprtBolaCDeath', 48, 48, N, origin=(24, 24), group='world4',
               comment='objBolaCDeath: a cannon ball bursting at a ball breaker; %d frames at 0.5, then gone; '
                       'centred' % N)
    for k in range(N):
        c = s.frame(k)
        t = k / (N - 1.0)
        g = ease(min(1.0, t * 2))
        fade = max(0.2, 1 - max(0.0, (t - 0.5) * 2))
        if fade > 0:
            c.circle(24, 24, 6 + 12 * g, fill='#e9e4ff', op=0.75 * fade, stroke=INK, sw=1.6, sop=fade)
            for i in range(5):
                a = math.radians(i * 72 + 20)
                d = 8 + 10 * g
                c.circle(24 + d * math.cos(a), 24 + d * math.sin(a), 4.5 - 2 * t, fill='#cfc8ee',
                         op=0.8 * fade, stroke=INK, sw=1.2, sop=fade)
        if k < 3:
            c.star(24, 24, 9 + 5 * k, 3.5, n=8, rot=k * 11, fill=HOT_HI, stroke=INK, sw=1.4)
            c.circle(24, 24, 3, fill=WHITE)
        for i in range(6):
            a = math.radians(i * 60 + 35)
            d = 6 + 15 * ease(t)
            if d < 20:
                c.circle(24 + d * math.cos(a), 24 + d * math.sin(a), 2.2 * (1 - t) + 0.6, fill=IRON, stroke=INK,
                         sw=0.8)
    return s


def debris():
    N = 6
    s = Sprite('sprtParedeDeath', 64, 64, N, origin=(32, 32), group='world4',
               comment='objParedeDeath: a colour wall breaking under a ball of its colour, drawn light: the '
                       'game tints it with the wall\'s colour; %d frames at 0.5, then gone; centred' % N)
    r = Rng(77)
    bits = [(r.uniform(0, 360), r.uniform(0.6, 1.0), r.uniform(-200, 200), r.choice([WHITE, '#e4e4ee', '#c8c8d8']))
            for _ in range(9)]
    for k in range(N):
        c = s.frame(k)
        t = k / (N - 1.0)
        if k < 2:
            c.circle(32, 32, 10 + 8 * k, fill=WHITE, op=0.6 - 0.25 * k)
            c.star(32, 32, 14 + 6 * k, 5, n=6, fill=WHITE, op=0.9, stroke=INK, sw=1.2)
        for a, sp, spin, col in bits:
            d = 4 + 22 * sp * ease(t)
            x = 32 + d * math.cos(math.radians(a))
            y = 32 + d * math.sin(math.radians(a)) + 10 * t * t
            sz = 4.5 * (1 - 0.5 * t)
            with c.at(x, y, rot=spin * t):
                c.rect(-sz, -sz * 0.7, sz * 2, sz * 1.4, r=1, fill=col, stroke=INK, sw=1.1, op=1 - 0.6 * t * t)
        if k >= 2:
            for i in range(4):
                a = math.radians(i * 90 + 45)
                d = 12 + 8 * t
                c.circle(32 + d * math.cos(a), 36 + d * math.sin(a), 5 - 2 * t, fill='#e9e4ff', op=0.6 * (1 - t))
    return s


# ---- the monkey ---------------------------------------------------------------------------

def monkey(c, k, pulling):
    """The circus monkey facing right, in its red vest and fez; frame k of 6."""
    ph = 2 * math.pi * k / 6
    bob = 0 if pulling else -abs(math.sin(ph)) * 2
    lean = 0
    if pulling:
        lean = [-6, -12, -18, -22, -26, -20][k]
    cx, cy = 24, 30 + bob
    # tail curling behind
    c.path([('M', cx - 6, cy + 8), ('C', cx - 18, cy + 10, cx - 20, cy - 6, cx - 13, cy - 8),
            ('C', cx - 9, cy - 9, cx - 9, cy - 4, cx - 12, cy - 4)], stroke=INK, sw=4.6)
    c.path([('M', cx - 6, cy + 8), ('C', cx - 18, cy + 10, cx - 20, cy - 6, cx - 13, cy - 8),
            ('C', cx - 9, cy - 9, cx - 9, cy - 4, cx - 12, cy - 4)], stroke=FUR, sw=2.6)
    # legs
    if pulling:
        legs = [(cx + 4, cy + 10, cx + 10, 46), (cx - 3, cy + 10, cx + 3, 46)]
    else:
        sw_ = math.sin(ph) * 5
        legs = [(cx + 2, cy + 10, cx + 2 + sw_, 46), (cx - 3, cy + 10, cx - 3 - sw_, 46)]
    for x1, y1, x2, y2 in legs:
        c.line(x1, y1, x2, y2 - 1, stroke=INK, sw=6)
        c.line(x1, y1, x2, y2 - 1, stroke=FUR, sw=3.8)
        c.ellipse(x2 + 1.5, y2 - 1.2, 3.2, 1.8, fill=FUR_SH, stroke=INK, sw=1.2)
    with c.at(0, 0, rot=lean, pivot=(cx, cy + 10)):
        # body and vest
        c.ellipse(cx, cy + 3, 8.5, 9.5, fill=FUR, stroke=INK, sw=2)
        c.path([('M', cx - 7, cy - 2), ('L', cx + 7, cy - 2), ('L', cx + 6, cy + 9), ('L', cx - 6, cy + 9),
                ('Z',)], fill=RED, stroke=INK, sw=1.6)
        c.line(cx, cy - 1, cx, cy + 8, stroke=HOT_HI, sw=1.2)
        for y in (cy + 1.5, cy + 5):
            c.circle(cx + 2, y, 0.9, fill=HOT_HI)
        # arms
        if pulling:
            hands = [(cx + 15, cy - 2), (cx + 13, cy + 2)]
        else:
            sw_ = math.sin(ph) * 6
            hands = [(cx + 6 + sw_ * 0.5, cy + 9), (cx - 6 - sw_ * 0.5, cy + 9)]
        for hx, hy in hands:
            c.line(cx + 2, cy - 1, hx, hy, stroke=INK, sw=5.4)
            c.line(cx + 2, cy - 1, hx, hy, stroke=FUR, sw=3.4)
            c.circle(hx, hy, 2.3, fill=FACE, stroke=INK, sw=1)
        # head
        hx, hy = cx + 2, cy - 11
        c.circle(hx - 8, hy + 1, 3.5, fill=FACE, stroke=INK, sw=1.6)
        c.circle(hx, hy, 8.5, fill=FUR, stroke=INK, sw=2)
        c.path([('M', hx - 2, hy - 3), ('Q', hx + 3, hy - 7, hx + 8, hy - 2), ('Q', hx + 10, hy + 5, hx + 4, hy + 7),
                ('Q', hx - 3, hy + 7, hx - 3, hy + 2), ('Z',)], fill=FACE, stroke=INK, sw=1.4)
        eye = 'happy' if pulling and k >= 3 else 'open'
        for ex in (hx + 1.5, hx + 5.5):
            if eye == 'open':
                c.ellipse(ex, hy - 1, 1.3, 1.8, fill=INK)
                c.circle(ex + 0.4, hy - 1.6, 0.5, fill=WHITE)
            else:
                c.polyline([(ex - 1.5, hy - 0.5), (ex, hy - 2), (ex + 1.5, hy - 0.5)], stroke=INK, sw=1.2)
        if pulling:
            c.path([('M', hx + 2, hy + 3), ('Q', hx + 5, hy + 6.5, hx + 8, hy + 2.5), ('Z',)], fill=INK)
        else:
            c.path([('M', hx + 2.5, hy + 3.5), ('Q', hx + 5, hy + 5, hx + 7.5, hy + 3)], stroke=INK, sw=1.1)
        # fez with a tassel
        c.path([('M', hx - 4, hy - 7), ('L', hx - 3, hy - 14), ('L', hx + 4, hy - 14), ('L', hx + 5, hy - 7.5), ('Z',)],
               fill=RED, stroke=INK, sw=1.5)
        c.line(hx + 0.5, hy - 14, hx - 4, hy - 11 + math.sin(ph) * 1.5, stroke=HOT_HI, sw=1.2)
        c.circle(hx - 4, hy - 10.5 + math.sin(ph) * 1.5, 1.2, fill=HOT_HI)
    if pulling:
        # the rope, taut in its hands, off to the right
        ry = cy - 1 + [0, 0.5, 1, 1.5, 2, 1][k]
        c.line(cx + 10, ry + 1, 45.5, ry - 3, stroke=INK, sw=3.6)
        c.line(cx + 10, ry + 1, 45.5, ry - 3, stroke=ROPE, sw=2)


def monkeys():
    walk = Sprite('sprtMonkey', 48, 48, 6, origin=(24, 24), bbox=(12, 8, 36, 46), group='world4',
                  comment='objMonkey walking (faces right; mirrored when it walks left); 6 frames at 0.5; centred')
    pull = Sprite('sprtMonkeyPux', 48, 48, 6, origin=(24, 24), bbox=(12, 8, 36, 46), group='world4',
                  comment='objMonkey pulling its rope; 6 frames at 0.5, frame 4 is the pose it holds after the '
                          'pull; same box as the walk; centred')
    for k in range(6):
        monkey(walk.frame(k), k, False)
        monkey(pull.frame(k), k, True)
    return [walk, pull]


def rope_block():
    s = Sprite('sprtCordaBlock', 32, 32, 1, origin=(0, 0), group='world4',
               comment='objCordaBlock: a crate held by the monkey\'s rope (a solid until the pull); 32x32 tile, '
                       'origin top-left')
    c = s.frame(0)
    c.rect(1, 1, 30, 30, r=3, fill=WOOD_SH)
    c.rect(1, 1, 30, 27, r=3, fill=WOOD)
    for y in (10, 19):
        c.line(3, y, 29, y, stroke=WOOD_SH, sw=1.4)
    c.rect(3.5, 3, 25, 3, r=1.5, fill=WOOD_HI, op=0.8)
    # rope round it, knotted at the top
    for x in (10, 22):
        c.line(x, 1, x, 31, stroke=INK, sw=4)
        c.line(x, 1, x, 31, stroke=ROPE, sw=2.4)
        for y in range(4, 31, 5):
            c.line(x - 1.1, y, x + 1.1, y + 2, stroke=ROPE_SH, sw=0.9)
    c.line(2, 15, 30, 15, stroke=INK, sw=4)
    c.line(2, 15, 30, 15, stroke=ROPE, sw=2.4)
    c.circle(16, 15, 3.4, fill=ROPE, stroke=INK, sw=1.4)
    c.rect(1, 1, 30, 30, r=3, stroke=INK, sw=2)
    return s


# ---- balloons --------------------------------------------------------------------------------

BALLOON = '#ff5aa5'
BALLOON_SH = '#c8337a'


def balloon():
    # The hero hangs at the origin; the balloon itself floats 100 above it, where it pops.
    s = Sprite('sprtCorda', 40, 148, 1, origin=(20, 128), bbox=(4, 4, 36, 144), group='world4',
               comment='objCorda balloon on a string and objCordaDouble (let go): the origin is the hand hold '
                       '(the hero\'s centre), the balloon 100 above it; the box covers balloon and string')
    c = s.frame(0)
    top = 28  # balloon centre: 100 above the origin
    pts = [(20 + 2.5 * math.sin(t * 7), top + 22 + t * (126 - top - 22)) for t in [j / 12.0 for j in range(13)]]
    c.polyline(pts, stroke=INK, sw=2.6)
    c.polyline(pts, stroke=WHITE, sw=1.2)
    c.path([('M', 20, top - 22), ('C', 33, top - 22, 36, top - 6, 34, top + 4), ('C', 32, top + 14, 25, top + 20, 20,
            top + 21), ('C', 15, top + 20, 8, top + 14, 6, top + 4), ('C', 4, top - 6, 7, top - 22, 20, top - 22),
            ('Z',)], fill=BALLOON, stroke=INK, sw=2.2)
    c.path([('M', 20, top + 21), ('C', 28, top + 19, 33, top + 10, 34, top + 2), ('C', 30, top + 12, 26, top + 16, 20,
            top + 17), ('Z',)], fill=BALLOON_SH, op=0.8)
    c.poly([(17, top + 21), (23, top + 21), (21.5, top + 25), (18.5, top + 25)], fill=BALLOON_SH, stroke=INK, sw=1.3)
    c.ellipse(13.5, top - 9, 3.2, 6, fill=WHITE, op=0.75)
    c.circle(14.5, top + 1, 1.3, fill=WHITE, op=0.6)
    c.circle(20, 128, 2.6, fill=CREAM, stroke=INK, sw=1.2)
    return s


def balloon_pop():
    N = 5
    s = Sprite('sprtBalaoDeath', 64, 64, N, origin=(32, 32), group='world4',
               comment='objBalaoDeath: a balloon popping (made where the balloon itself was); %d frames at 0.5, '
                       'then gone; centred' % N)
    for k in range(N):
        c = s.frame(k)
        t = k / (N - 1.0)
        if k < 2:
            c.star(32, 32, 16 + 8 * k, 7, n=10, rot=k * 9, fill=WHITE, stroke=INK, sw=1.6, op=0.95)
            c.star(32, 32, 10 + 5 * k, 4, n=10, rot=k * 9, fill=BALLOON)
        for i in range(7):
            a = math.radians(i * 51 + 10)
            d = 8 + 20 * ease(t)
            x, y = 32 + d * math.cos(a), 32 + d * math.sin(a) + 8 * t * t
            with c.at(x, y, rot=i * 40 + 200 * t):
                c.path([('M', -4, -1), ('Q', 0, -4, 4, -1), ('Q', 1, 3, -4, -1), ('Z',)], fill=BALLOON,
                       stroke=INK, sw=1.1, op=1 - 0.7 * t)
        for i in range(4):
            a = math.radians(i * 90 + 45 + 20 * t)
            d = 14 + 12 * t
            c.line(32 + d * math.cos(a), 32 + d * math.sin(a), 32 + (d + 5) * math.cos(a),
                   32 + (d + 5) * math.sin(a), stroke=INK, sw=2, op=1 - t)
    return s


# ---- hoops -------------------------------------------------------------------------------------

HOOP_RX, HOOP_RY = 13, 41


def hoop_arc(c, side, bright):
    """One half of the hoop, seen nearly edge-on: side -1 the left (near) arc, +1 the right (far)."""
    cx, cy = 22, 44
    a0, a1 = (90, 270) if side < 0 else (-90, 90)
    pts = c.arc_pts(cx, cy, HOOP_RX, HOOP_RY, a0, a1, n=25)
    base = RED if bright else RED_SH
    stripe = WHITE if bright else mix(WHITE, RED_SH, 0.45)
    c.polyline(pts, stroke=INK, sw=7.5)
    c.polyline(pts, stroke=base, sw=4.6)
    for i in range(0, 24, 4):
        c.polyline(pts[i:i + 3], stroke=stripe, sw=4.6, cap='butt')
    c.polyline(pts, stroke=WHITE, sw=1, op=0.35 if bright else 0.15)


def hoops():
    body = Sprite('sprtArgolaMex', 44, 88, 1, origin=(0, 0), bbox=(4, 0, 40, 88), group='world4',
                  comment='objArgolaMex/objArgolaMex2 hoop: only its shape is used (it meets the turn markers); '
                          'its parts draw it; origin top-left')
    hoop_arc(body.frame(0), 1, False)
    hoop_arc(body.frame(0), -1, True)
    back = Sprite('sprtALM', 44, 88, 1, origin=(0, 0), bbox=(22, 0, 40, 88), group='world4',
                  comment='objALM/objALM2 the far half of a hoop, drawn behind the hero; origin top-left, '
                          'at the hoop\'s')
    hoop_arc(back.frame(0), 1, False)
    front = Sprite('sprtARM', 44, 88, 1, origin=(0, 0), bbox=(4, 0, 22, 88), group='world4',
                   comment='objARM/objARM2 the near half of a hoop, drawn over the hero; origin top-left, at the '
                           'hoop\'s')
    hoop_arc(front.frame(0), -1, True)
    rod = Sprite('sprtPauMaior', 16, 302, 1, origin=(8, 258), bbox=(4, 0, 12, 300), group='world4',
                 comment='objPauMaior/objPauMaior2 the spiked rod a hoop hangs from (objBad); placed 22 right of '
                         'and 44 above the hoop\'s corner, it reaches down to the hoop\'s top')
    c = rod.frame(0)
    c.rect(5, -2, 6, 298, fill=IRON, stroke=INK, sw=2)
    c.line(7, 0, 7, 294, stroke=IRON_HI, sw=1.4)
    for y in range(14, 290, 22):
        c.poly([(5, y - 4), (1, y), (5, y + 4)], fill=HOT, stroke=INK, sw=1.1)
        c.poly([(11, y - 4), (15, y), (11, y + 4)], fill=HOT, stroke=INK, sw=1.1)
    # the clasp that holds the hoop
    c.ellipse(8, 296, 4.5, 4, fill=HOT_HI, stroke=INK, sw=1.6)
    return [body, back, front, rod]


# ---- fire, the sign and the trampoline -----------------------------------------------------------

def fire_wall():
    N = 4
    s = Sprite('sprtFireDoor', 32, 32, N, origin=(0, 0), group='world4',
               comment='objFireDoor wall of fire (objBad); 32x32 tile, origin top-left; %d flicker frames at 0.4, '
                       'stacked tiles make one wall' % N)
    for k in range(N):
        c = s.frame(k)
        c.rect(1, 1, 30, 30, r=4, fill=HOT, op=0.22)
        for i, (x, h, w) in enumerate(((8, 24, 6.2), (16, 29, 8), (24, 23, 6.2))):
            ph = 2 * math.pi * (k / N + i * 0.31)
            hh = h + 3 * math.sin(ph)
            tip = x + 2.5 * math.sin(ph * 1.3)
            c.path([('M', x - w, 32), ('C', x - w, 32 - hh * 0.5, tip - 3, 32 - hh * 0.7, tip, 32 - hh),
                    ('C', tip + 3, 32 - hh * 0.7, x + w, 32 - hh * 0.5, x + w, 32), ('Z',)],
                   fill=HOT, stroke=INK, sw=1.6)
            c.path([('M', x - w * 0.55, 32), ('C', x - w * 0.5, 32 - hh * 0.4, tip - 1, 32 - hh * 0.55, tip,
                    32 - hh * 0.72), ('C', tip + 1.5, 32 - hh * 0.55, x + w * 0.5, 32 - hh * 0.4, x + w * 0.55, 32),
                    ('Z',)], fill=HOT_HI)
            c.ellipse(x, 29, w * 0.35, 2.5, fill=WHITE, op=0.7)
    return s


def fire_switch():
    s = Sprite('sprtM4FireInt', 32, 32, 2, origin=(0, 0), bbox=(3, 6, 29, 32), group='world4',
               comment='objM4FireInt fire switch: a water tank with a lever; 0 idle (lever up), 1 used (lever '
                       'down, water running); origin top-left')
    for k in range(2):
        c = s.frame(k)
        used = k == 1
        c.rect(4, 12, 20, 20, r=4, fill=SKY, stroke=INK, sw=2)
        c.rect(6, 14, 5, 16, r=2, fill=WHITE, op=0.35)
        c.rect(4, 24, 20, 8, r=3, fill=SKY_SH, op=0.7)
        c.rect(4, 12, 20, 20, r=4, stroke=INK, sw=2)
        # a drop sign on the tank
        c.path([('M', 14, 16), ('C', 17, 20, 18, 22, 18, 24), ('C', 18, 27, 10, 27, 10, 24), ('C', 10, 22, 11, 20,
               14, 16), ('Z',)], fill=WHITE, stroke=INK, sw=1)
        # the lever, pivoting on the tank's side
        ang = -60 if not used else 30
        px, py = 21.5, 20
        ex, ey = px + 7 * math.cos(math.radians(ang)), py + 7 * math.sin(math.radians(ang))
        c.line(px, py, ex, ey, stroke=INK, sw=4)
        c.line(px, py, ex, ey, stroke=CREAM, sw=2)
        c.circle(ex, ey, 3, fill=RED if not used else '#3fcf6a', stroke=INK, sw=1.3)
        c.circle(px, py, 2, fill=IRON, stroke=INK, sw=1)
        if used:
            for x, y in ((2, 8), (8, 4), (14, 7)):
                c.path([('M', x, y - 3), ('C', x + 2, y, x + 2, y + 1, x + 2, y + 2), ('C', x + 2, y + 4, x - 2, y + 4,
                       x - 2, y + 2), ('C', x - 2, y + 1, x - 2, y, x, y - 3), ('Z',)], fill=SKY, stroke=INK, sw=0.9)
    return s


def signs():
    sign = Sprite('sprtWW', 48, 48, 1, origin=(24, 24), bbox=(8, 4, 40, 48), group='world4',
                  comment='objWW wrong-way sign at rest (its box is the one the hero is measured from); centred')
    c = sign.frame(0)
    c.rect(21, 20, 6, 28, fill=WOOD, stroke=INK, sw=1.8)
    c.rect(6, 4, 36, 22, r=4, fill=CREAM, stroke=INK, sw=2)
    c.rect(8, 6, 32, 4, r=2, fill=WHITE, op=0.7)
    c.poly([(34, 15), (24, 9), (24, 12.5), (14, 12.5), (14, 17.5), (24, 17.5), (24, 21)], fill=RED, stroke=INK, sw=1.4)
    flash = Sprite('sprtWrongWay', 48, 48, 4, origin=(24, 24), bbox=(8, 4, 40, 48), group='world4',
                   comment='objWW flashing "wrong way" (no entry and a turn-back arrow); 4 frames at 1, shown 60 '
                           'frames at a time; centred')
    for k in range(4):
        c = flash.frame(k)
        on = k % 2 == 0
        c.rect(21, 20, 6, 28, fill=WOOD, stroke=INK, sw=1.8)
        if on:
            c.circle(24, 15, 15, fill=RED, op=0.3)
        c.rect(6, 4, 36, 22, r=4, fill=RED if on else RED_SH, stroke=INK, sw=2)
        c.rect(8, 6, 32, 4, r=2, fill=WHITE, op=0.45)
        if k < 2:
            c.rect(11, 12.5, 26, 5, r=2.5, fill=WHITE, stroke=INK, sw=1.2)
        else:
            # turn back: an arrow bending round to the left
            pts = c.arc_pts(24, 15, 8, 5.5, -20, 200, n=12)
            c.polyline(pts, stroke=INK, sw=4)
            c.polyline(pts, stroke=WHITE, sw=2.2)
            ex, ey = pts[-1]
            c.poly([(ex - 4, ey - 3), (ex + 3, ey - 4), (ex, ey + 3)], fill=WHITE, stroke=INK, sw=1)
    return [sign, flash]


def trampolines():
    N = 4
    s = Sprite('sprtTrampolin', 64, 32, N, origin=(0, 0), group='world4',
               comment='objTrampolin the trampoline, 64x32, origin top-left; its mat bounces through %d frames at '
                       '0.2 (one image every 5 frames); the bounce zones lie over its mat' % N)
    for k in range(N):
        c = s.frame(k)
        dip = [0, 3, 5, 2][k]
        # legs
        for x in (8, 56):
            c.line(x, 14, x - 3 if x < 32 else x + 3, 31, stroke=INK, sw=4.4)
            c.line(x, 14, x - 3 if x < 32 else x + 3, 31, stroke=IRON_HI, sw=2.4)
        # skirt with stripes
        c.rect(3, 10, 58, 11, r=3, fill=RED, stroke=INK, sw=2)
        for x in range(9, 60, 10):
            c.rect(x, 11, 4, 9, fill=CREAM, op=0.9)
        c.rect(3, 10, 58, 11, r=3, stroke=INK, sw=2)
        # the mat, sagging
        c.path([('M', 5, 10), ('Q', 32, 10 + 2 * dip, 59, 10), ('L', 59, 7), ('Q', 32, 7 + 2 * dip, 5, 7), ('Z',)],
               fill=SKY, stroke=INK, sw=1.8)
        c.path([('M', 10, 8), ('Q', 32, 8 + 2 * dip, 54, 8)], stroke=WHITE, sw=1.2, op=0.7)
        for x in (5, 59):
            c.circle(x, 8.5, 2.6, fill=HOT_HI, stroke=INK, sw=1.2)
    zones = []
    for name, kind, col, sh, n in (('sprtTrampolimA', 'A (the stronger throw)', GOLD, GOLD_SH, 2),
                                   ('sprtTrampolimB', 'B', SKY, SKY_SH, 1)):
        z = Sprite(name, 32, 32, 1, origin=(0, 0), group='world4',
                   comment='objTrampolim%s trampoline bounce zone, kind %s: chevrons over a trampoline\'s mat; '
                           '32x32, origin top-left' % (name[-1], kind))
        c = z.frame(0)
        c.rect(2, 2, 28, 28, r=8, fill=col, op=0.18)
        for i in range(n):
            y = 18 - i * 8 + (4 if n == 1 else 0)
            c.polyline([(8, y + 6), (16, y), (24, y + 6)], stroke=INK, sw=5)
            c.polyline([(8, y + 6), (16, y), (24, y + 6)], stroke=col, sw=3)
        zones.append(z)
    return [s] + zones


# ---- the magician ------------------------------------------------------------------------------------

CAPE = '#5b2a8a'
CAPE_SH = '#3a1858'
CAPE_IN = '#e23b4c'
SUIT = '#2b2350'
SKIN = '#f6d2b0'


def magician(c, k, fleeing):
    ph = 2 * math.pi * k / (6 if fleeing else 4)
    bob = math.sin(ph) * 2
    cx, cy = 32, 46 + bob
    flap = math.sin(ph) * 4
    if fleeing:
        # turning to run off, laughing, cape streaming behind
        c.path([('M', cx - 6, cy - 14), ('C', cx - 22, cy - 6 + flap, cx - 24, cy + 14, cx - 25 + flap * 0.5, cy + 22),
                ('L', cx + 4, cy + 20), ('Z',)], fill=CAPE, stroke=INK, sw=2)
        c.path([('M', cx - 8, cy - 10), ('C', cx - 20, cy - 2 + flap, cx - 20, cy + 12, cx - 21 + flap * 0.5, cy + 18),
                ('L', cx - 6, cy + 16), ('Z',)], fill=CAPE_IN)
        stride = math.sin(ph) * 7
        for dx in (stride, -stride):
            c.line(cx + 1, cy + 12, cx + 1 + dx, cy + 28, stroke=INK, sw=6)
            c.line(cx + 1, cy + 12, cx + 1 + dx, cy + 28, stroke=SUIT, sw=4)
            c.ellipse(cx + 3 + dx, cy + 29, 4, 2.2, fill=INK)
        # puffs of smoke at his heels
        r = Rng(600 + k)
        for i in range(3):
            px = cx - 10 - i * 5 - (k % 3)
            py = cy + 24 - i * 3
            c.circle(px, py, 3.5 + r.uniform(0, 1.5), fill='#e9e4ff', stroke=INK, sw=1.1, op=0.9)
    else:
        c.path([('M', cx - 6, cy - 14), ('C', cx - 16, cy - 4, cx - 18, cy + 14, cx - 17 + flap * 0.5, cy + 24),
                ('L', cx + 17 - flap * 0.5, cy + 24), ('C', cx + 18, cy + 14, cx + 16, cy - 4, cx + 6, cy - 14), ('Z',)],
               fill=CAPE, stroke=INK, sw=2)
        c.path([('M', cx - 5, cy - 10), ('C', cx - 12, cy, cx - 13, cy + 14, cx - 12, cy + 22), ('L', cx + 12, cy + 22),
                ('C', cx + 13, cy + 14, cx + 12, cy, cx + 5, cy - 10), ('Z',)], fill=CAPE_IN)
        for dx in (-4, 4):
            c.line(cx + dx, cy + 12, cx + dx, cy + 26, stroke=INK, sw=6)
            c.line(cx + dx, cy + 12, cx + dx, cy + 26, stroke=SUIT, sw=4)
            c.ellipse(cx + dx + 1, cy + 27, 4, 2.2, fill=INK)
    # body in its suit, white gloves
    c.rect(cx - 8, cy - 12, 16, 26, r=6, fill=SUIT, stroke=INK, sw=2)
    c.poly([(cx - 3, cy - 12), (cx, cy - 5), (cx + 3, cy - 12)], fill=WHITE, stroke=INK, sw=1)
    c.poly([(cx - 3, cy - 8), (cx - 5, cy - 6), (cx - 3, cy - 4), (cx + 3, cy - 8), (cx + 5, cy - 6), (cx + 3, cy - 4)],
           fill=CAPE_IN, stroke=INK, sw=0.9)
    for y in (cy - 1, cy + 4):
        c.circle(cx, y, 1, fill=HOT_HI)
    # arms: idle, one holds the wand up; fleeing, both fly up in laughter
    if fleeing:
        arms = [(cx + 15, cy - 18 + flap * 0.5), (cx - 14, cy - 16 - flap * 0.5)]
    else:
        arms = [(cx + 16, cy - 6 + bob), (cx - 12, cy + 6)]
    for hx, hy in arms:
        c.line(cx + (5 if hx > cx else -5), cy - 8, hx, hy, stroke=INK, sw=6)
        c.line(cx + (5 if hx > cx else -5), cy - 8, hx, hy, stroke=SUIT, sw=4)
        c.circle(hx, hy, 3.2, fill=WHITE, stroke=INK, sw=1.3)
    if not fleeing:
        wx, wy = arms[0]
        c.line(wx, wy, wx + 7, wy - 11, stroke=INK, sw=3.4)
        c.line(wx, wy, wx + 7, wy - 11, stroke=INK, sw=1.8)
        c.line(wx + 5, wy - 8, wx + 7, wy - 11, stroke=WHITE, sw=1.8)
        c.star(wx + 8, wy - 13, 3.5 + (k % 2), 1.4, fill=HOT_HI, stroke=INK, sw=0.8, rot=k * 20)
    # head: moustache, grin, top hat
    hx, hy = cx + (2 if fleeing else 0), cy - 21
    c.circle(hx, hy, 8.5, fill=SKIN, stroke=INK, sw=2)
    if fleeing:
        for ex in (hx - 3, hx + 3):
            c.polyline([(ex - 1.6, hy - 2), (ex, hy - 3.8), (ex + 1.6, hy - 2)], stroke=INK, sw=1.3)
        c.path([('M', hx - 4, hy + 2), ('Q', hx, hy + 8, hx + 4, hy + 2), ('Z',)], fill=INK)
        c.path([('M', hx - 2.5, hy + 2.6), ('Q', hx, hy + 4, hx + 2.5, hy + 2.6), ('Z',)], fill=WHITE)
    else:
        for ex in (hx - 3, hx + 3):
            c.ellipse(ex, hy - 2.2, 1.3, 1.8, fill=INK)
            c.circle(ex + 0.4, hy - 2.8, 0.5, fill=WHITE)
        c.path([('M', hx - 3, hy + 4.5), ('Q', hx, hy + 6.5, hx + 3, hy + 4.5)], stroke=INK, sw=1.2)
    c.path([('M', hx, hy + 1.5), ('C', hx - 3, hy, hx - 7, hy + 1, hx - 8, hy + 3.5), ('C', hx - 5, hy + 2.5, hx - 2,
           hy + 3.5, hx, hy + 2.5), ('C', hx + 2, hy + 3.5, hx + 5, hy + 2.5, hx + 8, hy + 3.5), ('C', hx + 7, hy + 1,
           hx + 3, hy, hx, hy + 1.5), ('Z',)], fill=INK)
    tilt = (-12 if fleeing else 0) + flap * (1.5 if fleeing else 0.3)
    with c.at(0, 0, rot=tilt, pivot=(hx, hy - 7)):
        c.ellipse(hx, hy - 7, 12, 3, fill=INK)
        c.rect(hx - 7, hy - 24, 14, 17, r=2, fill=SUIT, stroke=INK, sw=2)
        c.rect(hx - 7, hy - 12, 14, 3.5, fill=CAPE_IN, stroke=INK, sw=1)
        c.line(hx - 4.5, hy - 22, hx - 4.5, hy - 14, stroke=WHITE, sw=1.2, op=0.35)


def magician_sprites():
    idle = Sprite('sprtMagico', 64, 80, 4, origin=(32, 40), bbox=(16, 6, 48, 76), group='magician',
                  comment='objMagico the magician, waiting with his wand; 4 frames at 0.5; centred')
    for k in range(4):
        magician(idle.frame(k), k, False)
    flee = Sprite('sprtMagicoFugir', 64, 80, 6, origin=(32, 40), bbox=(16, 6, 48, 76), group='magician',
                  comment='objMagico fleeing, laughing, after his bubble caught the hero; 6 frames at 0.5; centred')
    for k in range(6):
        magician(flee.frame(k), k, True)
    bubble = Sprite('sprtBolhaP', 32, 32, 4, origin=(16, 16), bbox=(4, 4, 28, 28), mask='ellipse', group='magician',
                    comment='objBolhaP the magician\'s bubble chasing the hero; 4 shimmer frames; centred')
    for k in range(4):
        c = bubble.frame(k)
        wob = math.sin(2 * math.pi * k / 4)
        c.ellipse(16, 16, 11 + wob * 0.8, 11 - wob * 0.8, fill=VIOLET, op=0.6)
        c.ellipse(16, 16, 11 + wob * 0.8, 11 - wob * 0.8, stroke=INK, sw=2)
        c.ellipse(16, 16, 8.5 + wob * 0.6, 8.5 - wob * 0.6, stroke=VIOLET_HI, sw=1.6, op=0.9)
        c.ellipse(11.5, 11, 3, 2, fill=WHITE, op=0.85)
        for i in range(3):
            a = math.radians(i * 120 + k * 30)
            c.star(16 + 13 * math.cos(a), 16 + 13 * math.sin(a), 2.6, 1, n=4, fill=HOT_HI, stroke=INK, sw=0.6)
    cage = Sprite('sprtBolha', 72, 72, 2, origin=(36, 36), group='magician',
                  comment='objBolha the bubble round the caught hero (drawn over the hero, 48x48); 2 frames; centred')
    for k in range(2):
        c = cage.frame(k)
        w = 1 + 0.03 * (1 if k else -1)
        c.ellipse(36, 36, 31 * w, 31 / w, fill='#c9a8ff', op=0.25)
        c.ellipse(36, 36, 31 * w, 31 / w, stroke=INK, sw=2.2)
        c.ellipse(36, 36, 28 * w, 28 / w, stroke=VIOLET_HI, sw=1.6, op=0.8)
        c.path([('M', 16, 30), ('Q', 18, 16, 32, 12)], stroke=WHITE, sw=3.2, op=0.8)
        c.circle(50, 50, 2.4, fill=WHITE, op=0.7)
        c.star(56, 18 + k * 2, 3.2, 1.2, n=4, fill=HOT_HI, stroke=INK, sw=0.6)
    return [idle, flee, bubble, cage]


def make():
    out = [hostile_cannon(), hostile_ball(), fuse(), good_cannon(), good_ball(),
           colour_switch('sprtM4SwitchC', 0, 'objM4SwitchC'), colour_switch('sprtM4SwitchC2', 1, 'objM4SwitchC2'),
           colour_wall(), burst(), debris()]
    out += monkeys()
    out.append(rope_block())
    out += [balloon(), balloon_pop()]
    out += hoops()
    out += [fire_wall(), fire_switch()]
    out += signs()
    out += trampolines()
    out += magician_sprites()
    return out
