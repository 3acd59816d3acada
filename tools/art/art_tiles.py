"""Level tiles, 32x32 on the room grid, origin top-left.

Three solids must be told apart at a glance, in every world:
- block (obj_block): plain solid masonry of the world, calm colours;
- wall-jump wall (objWallJump): bright green grip panel with rungs and
  upward chevrons - "you can climb this";
- slide wall (objWallDown): glossy ice-blue glass with diagonal shine and
  drips - "you will slip down this".
"""

from svgkit import Sprite, Rng, mix
from palette import INK, WHITE, WORLDS

T = 32


def block(s, c, base, light, dark, motif, seed):
    c.rect(1, 1, 30, 30, r=3, fill=dark)
    c.rect(1, 1, 30, 27, r=3, fill=base)
    c.rect(3.5, 3, 25, 4, r=2, fill=light, op=0.8)
    if motif == 'city':
        # concrete slab with a seam and bolts
        c.line(4, 17, 28, 17, stroke=dark, sw=1.4, op=0.8)
        for x, y in ((7, 11), (25, 11), (7, 23), (25, 23)):
            c.circle(x, y, 1.5, fill=light, stroke=dark, sw=0.8)
    elif motif == 'steel':
        c.line(16, 8, 16, 27, stroke=dark, sw=1.2, op=0.6)
        for x, y in ((6, 10), (26, 10), (6, 24), (26, 24)):
            c.circle(x, y, 1.8, fill=light, stroke=INK, sw=0.9)
        c.poly([(9, 19), (13, 15), (14, 16), (10, 20)], fill=WHITE, op=0.25)
    elif motif == 'stone':
        c.line(2, 15, 30, 15, stroke=dark, sw=1.6)
        c.line(12, 1, 12, 15, stroke=dark, sw=1.6)
        c.line(21, 15, 21, 30, stroke=dark, sw=1.6)
        r = Rng(seed)
        for i in range(3):
            c.ellipse(r.uniform(6, 26), r.uniform(22, 28), r.uniform(2, 4), 1.5, fill='#6fae4a', op=0.8)
    elif motif == 'circus':
        for i in range(4):
            x = 2 + i * 8
            c.poly([(x, 29), (x + 4, 29), (x + 12, 2), (x + 8, 2)], fill=light, op=0.3)
        for x, y in ((6, 7), (26, 7), (6, 24), (26, 24)):
            c.circle(x, y, 1.8, fill='#ffd23f', stroke=INK, sw=0.8)
    c.rect(1, 1, 30, 30, r=3, stroke=INK, sw=2)


def walljump(c, base, light, glow):
    c.rect(1, 1, 30, 30, r=3, fill=mix(base, INK, 0.35))
    c.rect(1, 1, 30, 28, r=3, fill=base)
    # vertical rails at the sides
    for x in (5, 27):
        c.line(x, 2, x, 30, stroke=mix(base, INK, 0.45), sw=3)
    # rungs: grips the hero kicks off
    for y in (8, 16, 24):
        c.rect(4, y - 2.2, 24, 4.4, r=2.2, fill=light, stroke=INK, sw=1.3)
        c.line(7, y - 0.8, 25, y - 0.8, stroke=WHITE, sw=1.0, op=0.6)
    # upward chevron glow
    c.polyline([(11, 14), (16, 10.5), (21, 14)], stroke=glow, sw=1.6, op=0.95)
    c.polyline([(11, 22), (16, 18.5), (21, 22)], stroke=glow, sw=1.6, op=0.95)
    c.rect(1, 1, 30, 30, r=3, stroke=INK, sw=2)


def walldown(c, base, light):
    c.rect(1, 1, 30, 30, r=2, fill=mix(base, INK, 0.25))
    c.rect(1, 1, 30, 28, r=2, fill=base)
    # diagonal shine streaks: glassy, slippery
    c.poly([(3, 12), (13, 2), (19, 2), (3, 18)], fill=WHITE, op=0.55)
    c.poly([(3, 24), (25, 2), (28, 2), (3, 27)], fill=WHITE, op=0.35)
    c.poly([(14, 30), (29, 15), (29, 20), (19, 30)], fill=light, op=0.6)
    # wet drops running down
    for x, y in ((8, 21), (23, 9), (25, 25)):
        c.path([('M', x, y - 3.5), ('Q', x + 2.2, y, x + 1.6, y + 1.2), ('Q', x, y + 2.6, x - 1.6, y + 1.2),
                ('Q', x - 2.2, y, x, y - 3.5), ('Z',)], fill=WHITE, stroke=mix(base, INK, 0.4), sw=0.7, op=0.9)
    # downward arrows, faint
    c.polyline([(12, 13), (16, 17), (20, 13)], stroke=mix(base, INK, 0.5), sw=1.4, op=0.7)
    c.rect(1, 1, 30, 30, r=2, stroke=INK, sw=2)


def make():
    out = []
    styles = {1: ('#34406e', '#5a6aa3', '#222a4f', 'city'),
              2: ('#6b737d', '#a2abb5', '#454b53', 'steel'),
              3: ('#8c7b5a', '#b8a67c', '#5b4e38', 'stone'),
              4: ('#3a7bd5', '#ffffff', '#23508f', 'circus')}
    for w in (1, 2, 3, 4):
        base, light, dark, motif = styles[w]
        s = Sprite('sprtBlockM%d' % w, T, T, 1, origin=(0, 0), group='tiles',
                   comment='world %d solid block tile (obj_block), 1 frame' % w)
        block(s, s.frame(0), base, light, dark, motif, w)
        out.append(s)
        s = Sprite('sprtWallJumpM%d' % w, T, T, 1, origin=(0, 0), group='tiles',
                   comment='world %d wall-jump wall tile (objWallJump): green grip rungs, 1 frame' % w)
        walljump(s.frame(0), '#1e8a5a' if w != 3 else '#2a7d4a', '#7cf2a4', '#eaffb0')
        out.append(s)
        s = Sprite('sprtWallDownM%d' % w, T, T, 1, origin=(0, 0), group='tiles',
                   comment='world %d slide wall tile (objWallDown): slippery ice glass, 1 frame' % w)
        walldown(s.frame(0), '#7fd3ff', '#d6f4ff')
        out.append(s)
    return out
