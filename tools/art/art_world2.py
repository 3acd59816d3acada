"""World 2, the steel works: saws, lasers, doors and their switches, the magnet field.

The factory is grey steel with warning orange; every device that kills wears
orange or burns red, every device that helps glows the field's cool blue.
Doors and their switches share a colour per group (orange, blue, violet), and
so do the lasers and theirs (red, lime).
"""

import math
from svgkit import Sprite, Rng, mix
from palette import INK, WHITE, WORLDS

M2 = WORLDS[2]
STEEL = '#8d96a0'
STEEL_HI = '#c9d0d6'
STEEL_SH = '#5d6670'
STEEL_DK = '#3a4048'
ORANGE = M2['accent']       # warning orange
ORANGE_SH = '#c45f0c'
YELLOW = M2['accent2']
FIELD = '#4fd2ff'           # the magnet field
FIELD_SH = '#1d86c2'
FIELD_HI = '#d4f6ff'
DOOR = [('#ff8a1f', '#c45f0c', '#ffc27a'),   # colour 1: orange
        ('#3fa8ff', '#2466c9', '#a8dcff'),   # colour 2: blue
        ('#a66bff', '#6b3fc4', '#d8c2ff')]   # colour 3: violet
LASER = [('#ff3b3b', '#ffb0a0'),             # group 1: red
         ('#8cff3a', '#e2ffc0')]             # group 2: lime


# ---- saws ---------------------------------------------------------------------------

def saw_blade(c, cx, cy, r, teeth, body, body_sh, hub, hub_sh):
    """A toothed disc seen face on; the teeth lean clockwise so the spin reads."""
    pts = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        a1 = a0 + 2 * math.pi / teeth * 0.62
        a2 = a0 + 2 * math.pi / teeth
        pts.append((cx + r * 0.80 * math.cos(a0), cy + r * 0.80 * math.sin(a0)))
        pts.append((cx + r * math.cos(a1), cy + r * math.sin(a1)))
        pts.append((cx + r * 0.80 * math.cos(a2 - 0.02), cy + r * 0.80 * math.sin(a2 - 0.02)))
    c.poly(pts, fill=body, stroke=INK, sw=2.2, join='round')
    c.circle(cx, cy, r * 0.74, fill=body_sh)
    c.circle(cx, cy, r * 0.70, fill=body)
    # a soft crescent of shade and a polished streak
    c.path([('M', cx - r * 0.62, cy + r * 0.3),
            ('Q', cx, cy + r * 0.95, cx + r * 0.62, cy + r * 0.3),
            ('Q', cx, cy + r * 0.62, cx - r * 0.62, cy + r * 0.3), ('Z',)], fill=body_sh, op=0.7)
    c.path([('M', cx - r * 0.52, cy - r * 0.22),
            ('Q', cx - r * 0.4, cy - r * 0.55, cx - r * 0.05, cy - r * 0.6),
            ('Q', cx - r * 0.35, cy - r * 0.4, cx - r * 0.52, cy - r * 0.22), ('Z',)], fill=WHITE, op=0.55)
    # vent slots that make the spin visible
    for i in range(4):
        a = math.radians(i * 90 + 20)
        x0, y0 = cx + r * 0.32 * math.cos(a), cy + r * 0.32 * math.sin(a)
        x1, y1 = cx + r * 0.52 * math.cos(a + 0.5), cy + r * 0.52 * math.sin(a + 0.5)
        c.line(x0, y0, x1, y1, stroke=body_sh, sw=r * 0.09)
    c.circle(cx, cy, r * 0.26, fill=hub, stroke=INK, sw=1.8)
    c.path([('M', cx - r * 0.18, cy + r * 0.06), ('Q', cx, cy + r * 0.28, cx + r * 0.18, cy + r * 0.06),
            ('Q', cx, cy + r * 0.17, cx - r * 0.18, cy + r * 0.06), ('Z',)], fill=hub_sh)
    c.circle(cx, cy, r * 0.09, fill=STEEL_DK, stroke=INK, sw=1.2)
    c.circle(cx - r * 0.1, cy - r * 0.1, r * 0.05, fill=WHITE, op=0.8)


def saws():
    out = []
    s = Sprite('sprtSerra', 64, 64, 1, origin=(32, 32), bbox=(6, 6, 58, 58), mask='ellipse', group='world2',
               comment='objSerra static saw, 64x64, origin at its centre (it spins about it); round mask')
    saw_blade(s.frame(0), 32, 32, 30, 16, STEEL, STEEL_SH, ORANGE, ORANGE_SH)
    out.append(s)
    s = Sprite('sprtM2SerraMexida', 64, 64, 1, origin=(32, 32), bbox=(6, 6, 58, 58), mask='ellipse',
               group='world2',
               comment='objM2SerraMexida1/2 moving saw, 64x64, origin at its centre; a warning-striped '
                       'hub tells it apart from the static saw; round mask')
    c = s.frame(0)
    saw_blade(c, 32, 32, 30, 14, STEEL_HI, STEEL, YELLOW, ORANGE)
    # warning ring: orange and ink segments around the hub
    for i in range(12):
        a0, a1 = i * 30, i * 30 + 30
        pts = c.arc_pts(32, 32, 13.5, 13.5, a0, a1, 4) + list(reversed(c.arc_pts(32, 32, 10, 10, a0, a1, 4)))
        c.poly(pts, fill=ORANGE if i % 2 == 0 else INK)
    c.circle(32, 32, 13.5, stroke=INK, sw=1.4)
    c.circle(32, 32, 8, fill=YELLOW, stroke=INK, sw=1.6)
    c.circle(32, 32, 3, fill=STEEL_DK, stroke=INK, sw=1)
    out.append(s)
    s = Sprite('sprtM2SerraPath', 48, 48, 1, origin=(24, 24), bbox=(5, 5, 43, 43), mask='ellipse', group='world2',
               comment='path saws (objM2L13SM1 ... objM2L19SM), 48x48, origin at its centre; red-hot '
                       'blade; round mask')
    saw_blade(s.frame(0), 24, 24, 22, 12, '#d3563e', '#98302a', STEEL_HI, STEEL)
    out.append(s)
    return out


# ---- lasers -------------------------------------------------------------------------

def beam(c, length, col, hi, k, horizontal):
    """One cell of a beam along the long axis; k varies the flicker."""
    def rect(a, b, w, h, **kw):
        # a, b in beam coordinates: a along the beam, b across it (0..32)
        if horizontal:
            c.rect(a, b, w, h, **kw)
        else:
            c.rect(b, a, h, w, **kw)
    wob = [0.0, 0.8, 0.3, 1.1][k % 4]
    rect(0, 9 - wob, length, 14 + 2 * wob, fill=col, op=0.22)
    rect(0, 12 - wob / 2, length, 8 + wob, fill=col, op=0.55)
    rect(0, 14, length, 4, fill=hi)
    rect(0, 15.2, length, 1.6, fill=WHITE)
    r = Rng(70 + k)
    for i in range(3):
        a = r.uniform(3, length - 3)
        b = r.uniform(11, 21)
        if horizontal:
            c.circle(a, b, r.uniform(0.7, 1.4), fill=WHITE, op=0.9)
        else:
            c.circle(b, a, r.uniform(0.7, 1.4), fill=WHITE, op=0.9)


def lasers():
    out = []
    for g, (col, hi) in enumerate(LASER, start=1):
        name = ['red', 'lime'][g - 1]
        s = Sprite('sprtM2Laser%d' % g, 32, 32, 4, origin=(0, 0), bbox=(11, 0, 21, 32), group='world2',
                   comment='objM2Laser%d beam of laser switch %d (%s), vertical 32x32 cell, origin '
                           'top-left; stack cells for a longer beam; 4 flicker frames' % (g, g, name))
        for k in range(4):
            beam(s.frame(k), 32, col, hi, k, False)
        out.append(s)
        s = Sprite('sprtM2Laser%dH' % g, 32, 32, 4, origin=(0, 0), bbox=(0, 11, 32, 21), group='world2',
                   comment='objM2Laser%d beam lying flat (set as the sprite property of a placed '
                           'laser), 32x32 cell, origin top-left; 4 flicker frames' % g)
        for k in range(4):
            beam(s.frame(k), 32, col, hi, k, True)
        out.append(s)
    s = Sprite('sprtM2LaserMove', 128, 32, 4, origin=(0, 0), bbox=(0, 11, 128, 21), group='world2',
               comment='objM2LaserMove sweeping laser: a flat beam between two emitters, 128x32, origin '
                       'top-left; stretch it over the span it guards; 4 flicker frames')
    for k in range(4):
        c = s.frame(k)
        beam(c, 128, '#ff3b3b', '#ffb0a0', k, True)
        for x0, flip in ((1.2, 1), (126.8, -1)):
            pts = [(x0, 6), (x0 + flip * 10, 6), (x0 + flip * 14, 11), (x0 + flip * 14, 21),
                   (x0 + flip * 10, 26), (x0, 26)]
            c.poly(pts, fill=STEEL, stroke=INK, sw=1.8)
            c.rect(min(x0, x0 + flip * 8), 9, 8, 3, fill=STEEL_HI, op=0.9)
            c.rect(min(x0, x0 + flip * 12), 20, 12, 3, fill=ORANGE)
            c.circle(x0 + flip * 11, 16, 2.6, fill='#ffd2c8', stroke=INK, sw=1)
    out.append(s)
    for g, (col, hi) in enumerate(LASER, start=1):
        s = Sprite('sprtM2SwitchLaser%d' % g, 32, 32, 2, origin=(0, 0), bbox=(4, 12, 28, 32), group='world2',
                   comment='objM2SwitchLaser%d floor switch, origin top-left: 0 idle (its lasers burn), '
                           '1 pressed (lasers off)' % g)
        for k in range(2):
            floor_switch(s.frame(k), col, k == 1, 'laser')
        out.append(s)
    return out


def floor_switch(c, col, pressed, sign):
    """A steel floor button in a hazard-striped housing, like the factory's other switches."""
    c.rect(2, 22, 28, 10, r=2, fill=STEEL_DK, stroke=INK, sw=2)
    for i in range(4):
        x = 4 + i * 7
        c.poly([(x, 30), (x + 3.5, 30), (x + 7, 24), (x + 3.5, 24)], fill=ORANGE, op=0.9)
    c.rect(2, 22, 28, 10, r=2, stroke=INK, sw=2)
    by = 19 if pressed else 12
    lit = mix(col, STEEL_SH, 0.65) if pressed else col
    if not pressed:
        c.circle(16, by + 3, 12, fill=col, op=0.2)
    c.rect(11, by + 3, 10, 22 - by - 3 + 1, fill=STEEL, stroke=INK, sw=1.5)
    c.ellipse(16, by + 3.4, 11, 4.4, fill=mix(lit, INK, 0.35), stroke=INK, sw=1.8)
    c.ellipse(16, by + 1.6, 11, 4.4, fill=lit, stroke=INK, sw=1.8)
    c.ellipse(12.5, by + 0.6, 3.6, 1.3, fill=WHITE, op=0.65 if not pressed else 0.3)
    if sign == 'laser' and not pressed:
        # a little beam mark over the button
        c.line(16, by - 9, 16, by - 3, stroke=col, sw=2.2)
        c.line(16, by - 9, 16, by - 3, stroke=WHITE, sw=0.8)


# ---- doors and door switches ------------------------------------------------------------

def door(c, w, h, col, sh, hi, horizontal):
    c.rect(1, 1, w - 2, h - 2, r=3, fill=STEEL_SH)
    if horizontal:
        c.rect(1, 1, w - 2, h - 5, r=3, fill=STEEL)
        c.rect(4, 3, w - 8, 3, r=1.5, fill=STEEL_HI, op=0.8)
        # coloured stripe band along the door with chevrons pointing the way it opens
        c.rect(6, 11, w - 12, 10, r=2, fill=col, stroke=INK, sw=1.4)
        c.line(9, 13.2, w - 9, 13.2, stroke=hi, sw=1.2, op=0.8)
        for i in range(int((w - 16) // 12)):
            x = 10 + i * 12
            c.poly([(x, 12), (x + 5, 12), (x + 9, 20), (x + 4, 20)], fill=sh, op=0.8)
        for x in (5, w - 5):
            c.circle(x, h / 2, 1.8, fill=STEEL_HI, stroke=INK, sw=0.9)
    else:
        c.rect(1, 1, w - 5, h - 2, r=3, fill=STEEL)
        c.rect(4, 4, 3, h - 8, r=1.5, fill=STEEL_HI, op=0.8)
        c.rect(11, 6, 10, h - 12, r=2, fill=col, stroke=INK, sw=1.4)
        c.line(13.2, 9, 13.2, h - 9, stroke=hi, sw=1.2, op=0.8)
        for i in range(int((h - 16) // 12)):
            y = 10 + i * 12
            c.poly([(12, y), (12, y + 5), (20, y + 9), (20, y + 4)], fill=sh, op=0.8)
        for y in (5, h - 5):
            c.circle(w / 2, y, 1.8, fill=STEEL_HI, stroke=INK, sw=0.9)
    c.rect(1, 1, w - 2, h - 2, r=3, stroke=INK, sw=2)


def doors():
    out = []
    s = Sprite('sprtM2Porta', 32, 96, 3, origin=(0, 0), group='world2',
               comment='objM2Porta1/2/3 sliding door, upright 32x96, origin top-left: frame 0 colour 1 '
                       '(orange), 1 colour 2 (blue), 2 colour 3 (violet); stretch over the gap it closes')
    for k, (col, sh, hi) in enumerate(DOOR):
        door(s.frame(k), 32, 96, col, sh, hi, False)
    out.append(s)
    s = Sprite('sprtM2PortaH', 96, 32, 3, origin=(0, 0), group='world2',
               comment='the same doors lying flat (the sprite property of a placed door), 96x32, origin '
                       'top-left: frames 0 to 2 colours 1 to 3')
    for k, (col, sh, hi) in enumerate(DOOR):
        door(s.frame(k), 96, 32, col, sh, hi, True)
    out.append(s)
    s = Sprite('sprtM2Switch', 32, 32, 6, origin=(0, 0), bbox=(4, 12, 28, 32), group='world2',
               comment='objM2Switch1/2/3 door switch, origin top-left: 0 to 2 idle in the colour of '
                       'doors 1 to 3; 3 to 5 pressed (the switches show 5)')
    for k in range(6):
        col = DOOR[k][0] if k < 3 else STEEL
        floor_switch(s.frame(k), col, k >= 3, 'door')
    out.append(s)
    s = Sprite('sprtBlockPlayer', 32, 32, 1, origin=(0, 0), group='world2',
               comment='objBlockPlayer: a barrier block that door switch 1 takes away, 32x32 tile, '
                       'origin top-left')
    c = s.frame(0)
    c.rect(1, 1, 30, 30, r=3, fill=STEEL_DK)
    c.rect(1, 1, 30, 27, r=3, fill=STEEL_SH)
    # diagonal warning stripes inside a steel frame
    c.rect(4, 4, 24, 21, r=2, fill=YELLOW)
    for i in range(5):
        x = 4 + i * 8 - 8
        band = [(x, 25), (x + 4, 25), (x + 4 + 21 * 0.6, 4), (x + 21 * 0.6, 4)]
        band = [(min(28, max(4, px)), py) for px, py in band]
        c.poly(band, fill=INK, op=0.85)
    c.rect(4, 4, 24, 21, r=2, stroke=INK, sw=1.4)
    for x, y in ((3, 3), (29, 3), (3, 27), (29, 27)):
        c.circle(x, y, 1.3, fill=STEEL_HI)
    c.rect(1, 1, 30, 30, r=3, stroke=INK, sw=2)
    out.append(s)
    return out


# ---- the magnet field -------------------------------------------------------------------

def magnet_shape(c, cx, cy, s, col):
    """A horseshoe magnet, poles down."""
    outer = c.arc_pts(cx, cy, 7 * s, 7 * s, 180, 360, 9)
    inner = list(reversed(c.arc_pts(cx, cy, 3 * s, 3 * s, 180, 360, 7)))
    pts = [(cx - 7 * s, cy + 6 * s)] + outer + [(cx + 7 * s, cy + 6 * s), (cx + 3 * s, cy + 6 * s)] + \
        inner + [(cx - 3 * s, cy + 6 * s)]
    c.poly(pts, fill=col, stroke=INK, sw=1.4)
    c.rect(cx - 7 * s, cy + 3 * s, 4 * s, 3 * s, fill=STEEL_HI, stroke=INK, sw=1.1)
    c.rect(cx + 3 * s, cy + 3 * s, 4 * s, 3 * s, fill=STEEL_HI, stroke=INK, sw=1.1)


def field():
    out = []
    s = Sprite('sprtMagnetico', 32, 32, 4, origin=(0, 0), group='world2',
               comment='objMagnetico field marker: a cool blue shimmer over the space the magnet field '
                       'fills, 32x32 cell, origin top-left (stretch over the field); 4 frames drifting up')
    for k in range(4):
        c = s.frame(k)
        c.rect(0, 0, 32, 32, fill=FIELD, op=0.12)
        for j in range(3):
            y = (j * 11 - k * 2.75 + 33) % 33 - 0.5
            pts = [(xx, y + 1.6 * math.sin((xx + j * 9) / 32.0 * 2 * math.pi))
                   for xx in [0.7 + i * 30.6 / 8 for i in range(9)]]
            c.polyline(pts, stroke=FIELD_HI, sw=1.3, op=0.55)
        r = Rng(40 + k)
        for j in range(2):
            c.circle(r.uniform(4, 28), r.uniform(4, 28), r.uniform(0.8, 1.4), fill=WHITE, op=0.6)
    out.append(s)

    s = Sprite('sprtM2Bloco1', 32, 32, 2, origin=(0, 0), group='world2',
               comment='objM2Bloco1 field block, 32x32 tile, origin top-left: 0 held by the field '
                       '(blue glow), 1 field off (dull, falling)')
    for k in range(2):
        c = s.frame(k)
        on = k == 0
        if on:
            c.rect(0.5, 0.5, 31, 31, r=4, fill=FIELD, op=0.25)
        c.rect(2, 2, 28, 28, r=3, fill=STEEL_SH)
        c.rect(2, 2, 28, 25, r=3, fill=STEEL if on else mix(STEEL, STEEL_DK, 0.35))
        c.rect(4.5, 4, 23, 3.5, r=1.7, fill=STEEL_HI, op=0.8 if on else 0.4)
        col = FIELD if on else mix(FIELD, STEEL_DK, 0.7)
        c.rect(8, 11, 16, 11, r=2, fill=STEEL_DK, stroke=INK, sw=1.2)
        c.rect(10, 13, 12, 7, r=1.5, fill=col)
        if on:
            c.rect(11, 14, 6, 2, r=1, fill=FIELD_HI, op=0.9)
        for x, y in ((5, 10), (27, 10), (5, 24), (27, 24)):
            c.circle(x, y, 1.5, fill=STEEL_HI, stroke=INK, sw=0.8)
        c.rect(2, 2, 28, 28, r=3, stroke=INK, sw=2)
    out.append(s)

    s = Sprite('sprtM2Bloco3', 64, 64, 2, origin=(0, 0), group='world2',
               comment='objM2Bloco3 gravity block, a heavy steel weight, 64x64, origin top-left: 0 held by '
                       'the field (magnet clamp lit), 1 field off (it falls)')
    for k in range(2):
        c = s.frame(k)
        on = k == 0
        body = STEEL if on else mix(STEEL, STEEL_DK, 0.3)
        if on:
            c.rect(1, 1, 62, 62, r=6, fill=FIELD, op=0.2)
        # a trapezoid weight with a handle ring on top
        c.path([('M', 24, 14), ('Q', 24, 5, 32, 5), ('Q', 40, 5, 40, 14)], stroke=INK, sw=6)
        c.path([('M', 24, 14), ('Q', 24, 5, 32, 5), ('Q', 40, 5, 40, 14)], stroke=STEEL_HI if on else STEEL, sw=3)
        pts = [(14, 14), (50, 14), (60, 60), (4, 60)]
        c.poly(pts, fill=STEEL_SH, stroke=INK, sw=2.4)
        c.poly([(15, 14), (49, 14), (57, 54), (7, 54)], fill=body)
        c.poly([(17, 17), (24, 17), (16, 50), (10, 50)], fill=STEEL_HI, op=0.55 if on else 0.3)
        c.poly(pts, stroke=INK, sw=2.4)
        # a warning band with a down arrow: it will fall
        c.rect(10, 30, 44, 11, fill=ORANGE, stroke=INK, sw=1.4)
        for i in range(5):
            x = 12 + i * 9
            c.poly([(x, 41), (x + 4, 41), (x + 9, 30), (x + 5, 30)], fill=INK, op=0.8)
        c.rect(10, 30, 44, 11, stroke=INK, sw=1.4)
        # the magnet clamp the field holds it by
        magnet_shape(c, 32, 50 - 3, 0.9, FIELD if on else STEEL_SH)
    out.append(s)

    s = Sprite('sprtGravPorta', 32, 96, 2, origin=(0, 0), bbox=(6, 0, 26, 96), group='world2',
               comment='objGravPorta gravity gate, upright 32x96 frame the hero passes through, origin '
                       'top-left: 0 field on (coils glow blue), 1 field off (dark)')
    for k in range(2):
        c = s.frame(k)
        on = k == 0
        coil = FIELD if on else mix(FIELD, STEEL_DK, 0.75)
        if on:
            c.rect(6, 8, 20, 80, r=8, fill=FIELD, op=0.22)
            for j in range(4):
                y = 16 + j * 20
                c.path([('M', 8, y), ('Q', 16, y - 5, 24, y)], stroke=FIELD_HI, sw=1.6, op=0.7)
        for x in (1, 25):
            c.rect(x, 1, 6, 94, r=2, fill=STEEL_SH, stroke=INK, sw=1.8)
            c.rect(x + 1.5, 3, 2, 90, r=1, fill=STEEL_HI, op=0.6)
            for j in range(5):
                y = 12 + j * 17
                c.rect(x - 0.5, y, 7, 6, r=2, fill=coil, stroke=INK, sw=1.1)
        c.rect(1, 0.5, 30, 7, r=2, fill=STEEL, stroke=INK, sw=1.8)
        c.rect(1, 88.5, 30, 7, r=2, fill=STEEL, stroke=INK, sw=1.8)
        c.circle(16, 3.5, 2, fill=coil, stroke=INK, sw=0.9)
        c.circle(16, 92.5, 2, fill=coil, stroke=INK, sw=0.9)
    out.append(s)

    s = Sprite('sprtM2SwitchMag', 32, 32, 2, origin=(0, 0), bbox=(4, 8, 28, 32), group='world2',
               comment='objM2SwitchMag and objM2SwitchMag2 magnet switch, origin top-left: 0 field on '
                       '(magnet lit), 1 field off (lever down, magnet dark)')
    for k in range(2):
        c = s.frame(k)
        on = k == 0
        c.rect(2, 20, 28, 12, r=2, fill=STEEL_DK, stroke=INK, sw=2)
        for i in range(4):
            x = 4 + i * 7
            c.poly([(x, 30), (x + 3.5, 30), (x + 7, 23), (x + 3.5, 23)], fill=ORANGE, op=0.9)
        c.rect(2, 20, 28, 12, r=2, stroke=INK, sw=2)
        if on:
            c.circle(16, 12, 11, fill=FIELD, op=0.25)
            magnet_shape(c, 16, 12, 1.2, FIELD)
            for a in (-140, -90, -40):
                ra = math.radians(a)
                c.line(16 + 10 * math.cos(ra), 12 + 10 * math.sin(ra), 16 + 13.5 * math.cos(ra),
                       12 + 13.5 * math.sin(ra), stroke=FIELD, sw=1.6)
        else:
            magnet_shape(c, 16, 14, 1.2, STEEL_SH)
    out.append(s)
    return out


def make():
    return saws() + lasers() + doors() + field()
