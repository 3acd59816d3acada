"""World 3, the jungle temple with its pools: the devices and the water.

Spike walls and their switches share one colour per set (1 red, 2 cyan,
3 gold), so a player sees at a glance which switch opens which walls.  The
temple stone is the warm sandstone of the world-3 block tile; wood is used
for what gives way or floats (planks, rafts); the archers are small masked
jungle warriors.  Moving things are drawn as they face the right; the game
mirrors them.
"""

import math
from svgkit import Sprite, Rng, mix
from palette import INK, WHITE

STONE = '#8c7b5a'
STONE_LT = '#b8a67c'
STONE_DK = '#5b4e38'
MOSS = '#6fae4a'
MOSS_DK = '#3f7a35'
WOOD = '#a86a3a'
WOOD_LT = '#d39a5c'
WOOD_DK = '#6b3f22'
ROPE = '#e0c27a'
BONE = '#f3ead2'
BONE_SH = '#c9b98f'
WATER = '#36c9e8'
WATER_DK = '#1f8fb8'
WATER_LT = '#bff3ff'
SKIN = '#c9824f'
SKIN_SH = '#9a5a33'
SET_COLOURS = {1: ('#f0503f', '#a92f36'), 2: ('#36c9e8', '#1f7fa8'), 3: ('#ffd36a', '#d7962a')}


# ---- spike walls and spike switches ---------------------------------------------------

def spike(c, x, y, dx, dy, length, half):
    """A bone spike from the base point (x, y) pointing along (dx, dy)."""
    nx, ny = -dy, dx
    tip = (x + dx * length, y + dy * length)
    a = (x + nx * half, y + ny * half)
    b = (x - nx * half, y - ny * half)
    c.poly([a, tip, b], fill=BONE, stroke=INK, sw=1.4, join='round')
    c.poly([a, tip, (x, y)], fill=BONE_SH, op=0.8)


def spike_wall():
    s = Sprite('sprtM3Picos', 32, 32, 3, origin=(0, 0), group='world3',
               comment='objM3Picos1..3 and partners objM3Picos1a..3a: spike wall tile, origin top-left, the whole '
                       'cell its box (walls stop flush on the grid); '
                       'frame = set - 1 (0 red, 1 cyan, 2 gold, the colour of its switch); never animates')
    for k in range(3):
        c = s.frame(k)
        col, col_sh = SET_COLOURS[k + 1]
        # spikes on every face, so walls that open either way still bite
        for i in range(3):
            t = 8 + i * 8
            spike(c, t, 7, 0, -1, 6, 2.6)
            spike(c, t, 25, 0, 1, 6, 2.6)
            spike(c, 7, t, -1, 0, 6, 2.6)
            spike(c, 25, t, 1, 0, 6, 2.6)
        c.rect(5, 5, 22, 22, r=3, fill=STONE_DK)
        c.rect(5, 5, 22, 20, r=3, fill=STONE)
        c.rect(7, 6.5, 18, 3, r=1.5, fill=STONE_LT, op=0.8)
        # the set's coloured glyph: a carved eye
        c.ellipse(16, 16, 6.5, 4.2, fill=col, stroke=INK, sw=1.3)
        c.circle(16, 16, 2.2, fill=col_sh)
        c.circle(15.2, 15.2, 0.9, fill=WHITE, op=0.9)
        c.rect(5, 5, 22, 22, r=3, stroke=INK, sw=1.8)
    return s


def pedestal(c, pressed, top_col, top_sh, glow=None):
    """A carved stone floor plate: 32x32 frame, standing on the cell's bottom."""
    c.rect(3, 23, 26, 9, r=2, fill=STONE_DK, stroke=INK, sw=1.8)
    c.rect(5, 24.5, 22, 2.5, r=1.2, fill=STONE_LT, op=0.7)
    for x in (8, 16, 24):
        c.line(x, 28, x, 31, stroke=INK, sw=0.9, op=0.5)
    by = 19 if pressed else 13
    if glow and not pressed:
        c.ellipse(16, by + 2, 13, 7, fill=glow, op=0.25)
        for a in (-55, -90, -125):
            ra = math.radians(a)
            c.line(16 + 12 * math.cos(ra), by + 1 + 8 * math.sin(ra), 16 + 16 * math.cos(ra),
                   by + 1 + 11 * math.sin(ra), stroke=glow, sw=1.8)
    c.rect(10, by + 3, 12, 23 - by - 3 + 0.5, fill=STONE, stroke=INK, sw=1.4)
    c.ellipse(16, by + 3.2, 9.5, 4, fill=top_sh, stroke=INK, sw=1.6)
    c.ellipse(16, by + 1.6, 9.5, 4, fill=top_col, stroke=INK, sw=1.6)
    c.ellipse(13.2, by + 0.6, 3.2, 1.2, fill=WHITE, op=0.55 if not pressed else 0.25)


def spike_switch():
    s = Sprite('sprtM3Switch', 32, 32, 6, origin=(0, 0), bbox=(4, 12, 28, 32), group='world3',
               comment='objM3Switch1..3 spike switch on the floor, origin top-left: 0 set-1 idle (red), '
                       '1 set-2 idle (cyan), 2 set-3 idle (gold), 3-5 pressed (the game shows 5)')
    for k in range(6):
        c = s.frame(k)
        if k < 3:
            col, sh = SET_COLOURS[k + 1]
            pedestal(c, False, col, sh, glow=col)
            # a tiny spike sign on the plate's face
            c.poly([(13, 29.5), (16, 25.5), (19, 29.5)], fill=col, stroke=INK, sw=0.8)
        else:
            pedestal(c, True, '#6d6a5a', '#4a4838')
            c.circle(24, 28, 1.6, fill=MOSS, stroke=INK, sw=0.7)
    return s


def icon_block(c, col):
    c.rect(12, 24.8, 8, 4.4, r=0.8, fill=col, stroke=INK, sw=0.8)
    c.line(16, 24.2, 16, 26.8, stroke=INK, sw=0.8)


def icon_floor(c, col):
    for x in (11, 15, 19):
        c.rect(x, 26, 3.2, 2.6, r=0.6, fill=col, stroke=INK, sw=0.7)


def icon_drop(c, col):
    c.path([('M', 16, 24.6), ('Q', 19, 28, 16, 29.6), ('Q', 13, 28, 16, 24.6), ('Z',)],
           fill=col, stroke=INK, sw=0.8)


def one_shot_switches():
    out = []
    rows = (('sprtM3SwitchB1', '#ff9a3a', '#c4621c', icon_block,
             'objM3SwitchB1 block switch (orange, a block sign): 0 idle, 1 pressed; origin top-left'),
            ('sprtM3SwitchB11', '#7fdc5a', '#3f9a35', icon_floor,
             'objM3SwitchB11 floor switch (green, a plank sign): 0 idle, 1 pressed; origin top-left'),
            ('sprtM3SwitchB2', WATER, WATER_DK, icon_drop,
             'objM3SwitchB2 drain switch (blue, a drop sign): 0 idle, 1 pressed; origin top-left'))
    for name, col, sh, icon, comment in rows:
        s = Sprite(name, 32, 32, 2, origin=(0, 0), bbox=(4, 12, 28, 32), group='world3', comment=comment)
        pedestal(s.frame(0), False, col, sh, glow=col)
        icon(s.frame(0), col)
        pedestal(s.frame(1), True, mix(col, '#4a4838', 0.65), mix(sh, '#2a2820', 0.6))
        icon(s.frame(1), mix(col, '#4a4838', 0.5))
        out.append(s)
    return out


# ---- blocks ---------------------------------------------------------------------------

def falling_block():
    s = Sprite('sprtM3Block', 64, 64, 1, origin=(0, 0), group='world3',
               comment='objM3Block falling block: a heavy carved idol stone, 64x64, origin top-left')
    c = s.frame(0)
    c.rect(1.5, 1.5, 61, 61, r=5, fill=STONE_DK)
    c.rect(1.5, 1.5, 61, 57, r=5, fill=STONE)
    c.rect(5, 4, 54, 6, r=3, fill=STONE_LT, op=0.8)
    # an idol's face carved in it
    c.rect(12, 16, 40, 36, r=4, fill=mix(STONE, STONE_DK, 0.35), stroke=INK, sw=1.5)
    for ex in (23, 41):
        c.rect(ex - 6, 24, 12, 7, r=2, fill=STONE_DK, stroke=INK, sw=1.3)
        c.rect(ex - 2, 26, 4, 4, r=1, fill='#ffd36a')
    c.rect(26, 35, 12, 5, r=1.5, fill=STONE_DK, stroke=INK, sw=1.2)
    c.rect(18, 43, 28, 5, r=2, fill=STONE_DK, stroke=INK, sw=1.3)
    for x in (23, 29, 35, 41):
        c.line(x, 43, x, 48, stroke=INK, sw=1)
    # moss on the top edge and a crack
    r = Rng(31)
    for i in range(5):
        c.ellipse(r.uniform(8, 56), 5.5, r.uniform(3, 6), 2.2, fill=MOSS, op=0.9)
    c.polyline([(52, 55), (56, 50), (54, 45), (58, 40)], stroke=STONE_DK, sw=1.4)
    c.rect(1.5, 1.5, 61, 61, r=5, stroke=INK, sw=2.2)
    return s


def sinking_block():
    s = Sprite('sprtM3Bloco', 64, 32, 2, origin=(0, 0), group='world3',
               comment='objM3Bloco1/objM3Bloco2 floating block: a log raft, 64x32, origin top-left; '
                       '0 afloat, 1 drained (sinking, dark and dripping)')
    for k in range(2):
        c = s.frame(k)
        wet = k == 1
        wood = mix(WOOD, '#3b2a20', 0.35) if wet else WOOD
        lt = mix(WOOD_LT, '#5a4030', 0.35) if wet else WOOD_LT
        dk = WOOD_DK
        # three logs side by side, lashed with rope
        for i in range(3):
            y = 3 + i * 9
            c.rect(2, y, 60, 9, r=4.5, fill=dk, stroke=INK, sw=1.6)
            c.rect(3, y + 1, 58, 5.5, r=3, fill=wood)
            c.rect(6, y + 1.6, 40, 1.8, r=0.9, fill=lt, op=0.8)
            c.ellipse(58.5, y + 4.5, 3, 3.6, fill=lt, stroke=INK, sw=1.1)
            c.circle(58.5, y + 4.5, 1.2, fill=dk)
        for x in (14, 46):
            c.rect(x - 2.5, 1.5, 5, 28, r=1.5, fill=ROPE, stroke=INK, sw=1.1)
            for y in (7, 16, 25):
                c.line(x - 2.5, y, x + 2.5, y - 3, stroke=mix(ROPE, INK, 0.4), sw=0.8)
        if wet:
            for x, y in ((8, 30), (30, 30.5), (52, 30)):
                c.path([('M', x, y - 3), ('Q', x + 1.6, y - 0.5, x, y + 1), ('Q', x - 1.6, y - 0.5, x, y - 3), ('Z',)],
                       fill=WATER_LT, stroke=WATER_DK, sw=0.6)
        else:
            c.rect(4, 29, 56, 2.4, r=1.2, fill=WATER_LT, op=0.7)
    return s


# ---- floors ---------------------------------------------------------------------------

def temple_slab(c, carved, op=None, ghost=False):
    """A 32x32 floor slab; ghost draws only a faint dashed outline (the fake floor)."""
    if ghost:
        c.rect(1, 1, 30, 30, r=3, fill=STONE_LT, op=0.22)
        for i in range(8):
            a, b = 1 + i * 4, 3 + i * 4
            c.line(a, 1, b, 1, stroke=INK, sw=1.6, op=0.55)
            c.line(a, 31, b, 31, stroke=INK, sw=1.6, op=0.55)
            c.line(1, a, 1, b, stroke=INK, sw=1.6, op=0.55)
            c.line(31, a, 31, b, stroke=INK, sw=1.6, op=0.55)
        c.ellipse(16, 16, 5, 3.5, stroke=INK, sw=1, op=0.4)
        return
    c.rect(1, 1, 30, 30, r=3, fill=STONE_DK)
    c.rect(1, 1, 30, 27, r=3, fill=STONE)
    c.rect(3.5, 3, 25, 4, r=2, fill=STONE_LT, op=0.8)
    if carved:
        # a carved spiral: the temple's fixed floor
        pts = [(16 + (1 + t * 0.55) * math.cos(t), 17 + (1 + t * 0.55) * math.sin(t)) for t in
               [i * 0.35 for i in range(26)]]
        c.polyline(pts, stroke=STONE_DK, sw=1.5)
    else:
        c.line(2, 15, 30, 15, stroke=STONE_DK, sw=1.5)
        c.line(14, 15, 14, 29, stroke=STONE_DK, sw=1.5)
    c.ellipse(9, 3.5, 5, 2, fill=MOSS, op=0.9)
    c.ellipse(24, 3, 3.5, 1.6, fill=MOSS, op=0.9)
    c.rect(1, 1, 30, 30, r=3, stroke=INK, sw=2)


def floors():
    out = []
    s = Sprite('sprtM3Chao', 32, 32, 2, origin=(0, 0), group='world3',
               comment='objM3ChaoA fixed floor tile, origin top-left: 0 plain slab, 1 carved slab '
                       '(placed fixed floors show 1; floors made from fake ones keep their frame)')
    temple_slab(s.frame(0), False)
    temple_slab(s.frame(1), True)
    out.append(s)
    s = Sprite('sprtM3ChaoFalse', 32, 32, 2, origin=(0, 0), group='world3',
               comment='objM3ChaoAFalse fake floor, origin top-left: a faint dashed slab that carries '
                       'nothing until the floor switch; shows frame 1 like the fixed floor')
    temple_slab(s.frame(0), False, ghost=True)
    temple_slab(s.frame(1), True, ghost=True)
    out.append(s)

    # crumbling stone slabs
    for name, heavy, comment in (
            ('sprtM3Chao1', True, 'objM3Chao1 crumbling slab that gives way under the big stone, origin top-left'),
            ('sprtM3Chao2', False, 'objM3Chao2 crumbling slab that gives way under the hero, origin top-left')):
        s = Sprite(name, 32, 32, 1, origin=(0, 0), group='world3', comment=comment)
        c = s.frame(0)
        base = mix(STONE, '#a08a60', 0.3) if heavy else mix(STONE, '#9a8f78', 0.4)
        c.rect(1, 1, 30, 30, r=3, fill=STONE_DK)
        c.rect(1, 1, 30, 27, r=3, fill=base)
        c.rect(3.5, 3, 25, 4, r=2, fill=STONE_LT, op=0.7)
        # cracks running through it: it will not hold for long
        cracks = ([(5, 30), (10, 21), (8, 14), (14, 8), (13, 2)], [(10, 21), (19, 19), (22, 11)],
                  [(19, 19), (27, 27)]) if heavy else \
            ([(4, 8), (11, 13), (16, 11), (22, 17), (29, 15)], [(16, 11), (15, 4)], [(22, 17), (20, 29)])
        for pts in cracks:
            c.polyline(pts, stroke=INK, sw=1.6)
        if heavy:
            c.circle(24, 7, 2.4, fill=STONE_LT, stroke=INK, sw=0.9)
        c.rect(1, 1, 30, 30, r=3, stroke=INK, sw=2)
        out.append(s)

    # rope-bridge planks: single, left end, right end
    s = Sprite('sprtChao', 32, 32, 3, origin=(0, 0), group='world3',
               comment='objChaoSo / objChaoLeft / objChaoRight crumbling planks, origin top-left: '
                       '0 single plank, 1 left end, 2 right end (a row reads as one bridge)')
    for k in range(3):
        c = s.frame(k)
        left = k in (0, 1)
        right = k in (0, 2)
        x0 = 3 if left else 0.8
        x1 = 29 if right else 31.2
        # rope under the plank edge, running on across joins
        c.rect(x0 - (0 if left else 0), 4, x1 - x0, 3, fill=ROPE, stroke=INK, sw=1.1)
        c.rect(x0, 8, x1 - x0, 12, r=2 if (left and right) else 0.5, fill=WOOD_DK, stroke=INK, sw=1.6)
        c.rect(x0 + 1, 9, x1 - x0 - 2, 7, fill=WOOD)
        c.rect(x0 + 3, 10, x1 - x0 - 10, 1.8, r=0.9, fill=WOOD_LT, op=0.85)
        for x in (10, 22):
            c.line(x, 9, x, 19, stroke=INK, sw=1.1)
        c.polyline([(14, 12), (16.5, 15.5), (15, 19)], stroke=INK, sw=0.9)
        if left:
            c.circle(3.5, 6, 2.6, fill=WOOD_LT, stroke=INK, sw=1.1)
            c.line(3.5, 8, 3.5, 28, stroke=WOOD_DK, sw=3)
            c.line(3.5, 8, 3.5, 28, stroke=INK, sw=0.8, op=0.5)
        if right:
            c.circle(28.5, 6, 2.6, fill=WOOD_LT, stroke=INK, sw=1.1)
            c.line(28.5, 8, 28.5, 28, stroke=WOOD_DK, sw=3)
            c.line(28.5, 8, 28.5, 28, stroke=INK, sw=0.8, op=0.5)
    out.append(s)
    return out


# ---- archers --------------------------------------------------------------------------

def warrior(c, mask_col, feather_col, pose, k):
    """A small masked jungle warrior, facing right, centred on (24, 24), feet at 46.

    pose: 'aim' (bow drawn; k pulls the string), 'rest' (bow down, eyes shut),
    'leap' (arms up, legs tucked; k bobs)."""
    bob = 0
    if pose == 'leap':
        bob = [-3, -5, -4, -1][k % 4]
    cy = 28 + bob
    # legs
    if pose == 'leap':
        for lx, a in ((19, 30), (28, -30)):
            c.polyline([(lx, cy + 8), (lx + 5 * math.sin(math.radians(a)), cy + 13), (lx + 2, cy + 16)],
                       stroke=INK, sw=4.4)
            c.polyline([(lx, cy + 8), (lx + 5 * math.sin(math.radians(a)), cy + 13), (lx + 2, cy + 16)],
                       stroke=SKIN, sw=2.6)
    else:
        for lx in (20, 28):
            c.line(lx, cy + 8, lx, 45, stroke=INK, sw=4.6)
            c.line(lx, cy + 8, lx, 45, stroke=SKIN, sw=2.8)
            c.ellipse(lx + 1.5, 45.2, 3.2, 1.6, fill=SKIN_SH, stroke=INK, sw=1)
    # body
    c.ellipse(24, cy + 2, 9, 10, fill=SKIN, stroke=INK, sw=1.8)
    c.ellipse(21, cy - 1, 3.5, 5, fill=WHITE, op=0.15)
    # leaf skirt
    for i in range(5):
        x = 16.5 + i * 3.8
        c.poly([(x - 2.2, cy + 5), (x + 2.2, cy + 5), (x + 0.6, cy + 12.5)], fill=MOSS if i % 2 else MOSS_DK,
               stroke=INK, sw=1)
    c.rect(15.5, cy + 3.5, 17, 3, r=1.5, fill=mix(feather_col, INK, 0.3), stroke=INK, sw=1)
    # head: a painted wooden mask with a feather crest
    hx, hy = 25, cy - 12
    for i, a in enumerate((-40, -15, 10)):
        ra = math.radians(a - 90)
        tx, ty = hx + 12 * math.cos(ra), hy - 3 + 12 * math.sin(ra)
        c.path([('M', hx - 1, hy - 5), ('Q', (hx + tx) / 2 - 3, (hy + ty) / 2, tx, ty),
                ('Q', (hx + tx) / 2 + 3, (hy + ty) / 2, hx + 1, hy - 5), ('Z',)],
               fill=feather_col if i != 1 else WHITE, stroke=INK, sw=1.1)
    c.ellipse(hx, hy, 8, 8.5, fill=mask_col, stroke=INK, sw=1.8)
    c.rect(hx - 7, hy - 2, 14, 2.6, r=1.2, fill=mix(mask_col, INK, 0.35))
    if pose == 'rest':
        c.line(hx - 1, hy + 0.5, hx + 2.5, hy + 0.5, stroke=INK, sw=1.3)
        c.line(hx + 4.5, hy + 0.5, hx + 7, hy + 0.5, stroke=INK, sw=1.3)
    else:
        for ex in (hx + 1, hx + 5.5):
            c.ellipse(ex, hy + 0.5, 1.9, 2.2, fill=WHITE, stroke=INK, sw=0.9)
            c.circle(ex + 0.6, hy + 0.7, 0.9, fill=INK)
    c.rect(hx + 1, hy + 4, 6, 1.8, r=0.9, fill=INK)
    c.line(hx - 6, hy + 2.5, hx - 3, hy + 4.5, stroke=WHITE, sw=1)
    # arms and bow
    if pose == 'aim':
        pull = [0, 1.5, 3, 1.5][k % 4]
        bx = 37
        c.path([('M', bx - 3, cy - 13), ('Q', bx + 6, cy - 2, bx - 3, cy + 9)], stroke=INK, sw=3.6)
        c.path([('M', bx - 3, cy - 13), ('Q', bx + 6, cy - 2, bx - 3, cy + 9)], stroke=WOOD_LT, sw=2)
        sx = bx - 5 - pull
        c.polyline([(bx - 3, cy - 13), (sx, cy - 2), (bx - 3, cy + 9)], stroke=WHITE, sw=0.9)
        c.line(sx, cy - 2, bx + 6, cy - 2, stroke=WOOD_DK, sw=1.4)
        c.poly([(bx + 6, cy - 4), (bx + 9.5, cy - 2), (bx + 6, cy)], fill='#d8dde8', stroke=INK, sw=0.8)
        c.line(30, cy - 3, bx + 1, cy - 2, stroke=INK, sw=3.8)
        c.line(30, cy - 3, bx + 1, cy - 2, stroke=SKIN, sw=2.2)
        c.line(20, cy - 3, sx + 0.5, cy - 2, stroke=INK, sw=3.8)
        c.line(20, cy - 3, sx + 0.5, cy - 2, stroke=SKIN, sw=2.2)
    elif pose == 'rest':
        c.path([('M', 31, cy - 4), ('Q', 38, cy + 6, 33, cy + 16)], stroke=INK, sw=3.6)
        c.path([('M', 31, cy - 4), ('Q', 38, cy + 6, 33, cy + 16)], stroke=WOOD_LT, sw=2)
        c.line(31, cy - 4, 33, cy + 16, stroke=WHITE, sw=0.8)
        c.line(29, cy - 2, 32, cy + 5, stroke=INK, sw=3.8)
        c.line(29, cy - 2, 32, cy + 5, stroke=SKIN, sw=2.2)
        # sleepy "z" marks
        zx, zy = 36 + (k % 2) * 2, 8 - (k % 2) * 2
        c.polyline([(zx, zy), (zx + 4, zy), (zx, zy + 4), (zx + 4, zy + 4)], stroke=WHITE, sw=1.3)
    else:  # leap: both arms up, bow in hand
        for ax, d in ((18, -1), (30, 1)):
            c.line(ax, cy - 4, ax + d * 5, cy - 14, stroke=INK, sw=3.8)
            c.line(ax, cy - 4, ax + d * 5, cy - 14, stroke=SKIN, sw=2.2)
        c.path([('M', 29, cy - 20), ('Q', 42, cy - 14, 38, cy - 3)], stroke=INK, sw=3.4)
        c.path([('M', 29, cy - 20), ('Q', 42, cy - 14, 38, cy - 3)], stroke=WOOD_LT, sw=1.8)


def archers():
    out = []
    looks = (('sprtM3Archer', '#e8453c', '#ffd36a',
              'objM3Archer archer, facing right as drawn, centred; '
              '4 frames at speed 1 (drawing the bow)'),
             ('sprtM3Archer2', '#3a7bd5', '#7fdc5a',
              'objM3Archer2 archer of the second family (blue mask), facing right, centred; 4 frames at speed 1'))
    for name, mask, feather, comment in looks:
        s = Sprite(name, 48, 48, 4, origin=(24, 24), bbox=(15, 6, 34, 47), group='world3', comment=comment)
        for k in range(4):
            warrior(s.frame(k), mask, feather, 'aim', k)
        out.append(s)
    s = Sprite('sprtM3ArcherP', 48, 48, 4, origin=(24, 24), bbox=(15, 6, 34, 47), group='world3',
               comment='the passive archer after a stop trigger: bow lowered, dozing; centred, 4 frames')
    for k in range(4):
        warrior(s.frame(k), '#8a7a6a', '#c9b98f', 'rest', k // 2)
    out.append(s)
    s = Sprite('sprtIndioJump', 48, 48, 4, origin=(24, 24), bbox=(15, 6, 34, 47), group='world3',
               comment='objIndioJump the leaper, mid-leap (arms up), facing right, centred; 4 frames at speed 1')
    for k in range(4):
        warrior(s.frame(k), '#e8453c', '#ffd36a', 'leap', k)
    out.append(s)

    # crushed archer: a puff of dust with feathers and mask bits, 12 frames
    s = Sprite('sprtMorteIndio', 48, 48, 12, origin=(24, 24), group='world3',
               comment='objArcherDead: dust, feathers and the broken mask of a crushed archer; 12 frames at speed 1')
    for k in range(12):
        c = s.frame(k)
        t = k / 11.0
        fade = 1 - t
        r = Rng(70)
        for i in range(6):
            a = math.radians(r.uniform(180, 360))
            d = 4 + 11 * t * r.uniform(0.6, 1.0)
            c.circle(24 + d * math.cos(a), 38 + d * 0.6 * math.sin(a), 5 + 3 * t, fill='#d8c8a0',
                     op=0.85 * fade + 0.05)
        for i, col in enumerate(('#ffd36a', WHITE, '#ffd36a')):
            fx = 24 + (i - 1) * (5 + 12 * t)
            fy = 30 - 14 * math.sin(math.pi * min(1, t * 1.4)) + 10 * t
            with c.at(fx, fy, rot=(i - 1) * 40 + 200 * t):
                c.path([('M', 0, -5), ('Q', 3, 0, 0, 5), ('Q', -3, 0, 0, -5), ('Z',)], fill=col,
                       stroke=INK, sw=0.9, op=max(0.0, 1 - t * 0.9))
        for i, side in enumerate((-1, 1)):
            mx = 24 + side * (2 + 9 * t)
            my = 34 + 10 * t * t
            with c.at(mx, my, rot=side * 70 * t):
                c.path([('M', 0, -6), ('Q', side * 7, -4, side * 7, 2), ('Q', side * 4, 6, 0, 6), ('Z',)],
                       fill='#e8453c', stroke=INK, sw=1.2, op=max(0.0, 1 - t * 0.8))
    out.append(s)

    s = Sprite('sprtM3Seta', 32, 8, 1, origin=(16, 4), bbox=(2, 2, 30, 6), group='world3',
               comment='objM3SetaDir / objSetaLeft arrow, pointing right as drawn (mirrored when it flies left); centred')
    c = s.frame(0)
    c.line(4, 4, 25, 4, stroke=INK, sw=3.2)
    c.line(4, 4, 25, 4, stroke=WOOD_LT, sw=1.6)
    c.poly([(24, 1), (31, 4), (24, 7)], fill='#d8dde8', stroke=INK, sw=1.1)
    for dx in (0, 3.5):
        c.poly([(2 + dx, 0.8), (6.5 + dx, 4), (2 + dx, 7.2), (4 + dx, 4)], fill='#f0503f', stroke=INK, sw=0.8)
    out.append(s)
    return out


# ---- stones ---------------------------------------------------------------------------

def boulder(c, cx, cy, rad, base, lt, dk, angle, seed, ring):
    """A round carved stone turned by angle (degrees, counter-clockwise)."""
    c.circle(cx, cy + rad * 0.06, rad, fill=dk)
    c.circle(cx, cy, rad * 0.97, fill=base)
    c.ellipse(cx - rad * 0.25, cy - rad * 0.32, rad * 0.55, rad * 0.38, fill=lt, op=0.55)
    r = Rng(seed)
    a0 = math.radians(-angle)
    # carvings turn with the stone: a ring of glyph dots and a few cracks
    for i in range(ring):
        a = a0 + 2 * math.pi * i / ring
        c.circle(cx + rad * 0.62 * math.cos(a), cy + rad * 0.62 * math.sin(a), rad * 0.1, fill=dk,
                 stroke=INK, sw=0.8)
    for i in range(3):
        a = a0 + 2 * math.pi * (i / 3.0 + 0.17)
        pts = []
        for j in range(4):
            rr = rad * (0.15 + 0.22 * j)
            aa = a + r.uniform(-0.25, 0.25)
            pts.append((cx + rr * math.cos(aa), cy + rr * math.sin(aa)))
        c.polyline(pts, stroke=dk, sw=rad * 0.06)
    c.circle(cx, cy, rad * 0.22, fill=lt, stroke=INK, sw=1.1)
    c.circle(cx + rad * 0.22 * 0.45 * math.cos(a0), cy + rad * 0.22 * 0.45 * math.sin(a0), rad * 0.06, fill=INK)
    c.circle(cx, cy, rad * 0.97, stroke=INK, sw=max(1.8, rad * 0.07))


def stones():
    out = []
    rows = (('sprtM3PedraG', 64, STONE, STONE_LT, STONE_DK, 8,
             'objM3PedraG1 big rolling stone, centred, round (an ellipse mask over the whole frame, so it '
             'fills 2 x 2 cells); 8 frames of its turn (played backwards while rolling right)'),
            ('sprtM3PedraG2', 48, '#b0624a', '#dc9a7a', '#6e3a2c', 6,
             'objM3PedraG2 red rolling stone, centred, round; 8 frames of its turn'),
            ('sprtM3PedraG3', 48, '#6f8a96', '#a9c3cc', '#3f5560', 6,
             'objM3PedraG3 blue-grey rolling stone, centred, round; 8 frames of its turn'))
    for name, size, base, lt, dk, ring, comment in rows:
        h = size // 2
        s = Sprite(name, size, size, 8, origin=(h, h), mask='ellipse',
                   group='world3', comment=comment)
        for k in range(8):
            # frame k is turned k eighths counter-clockwise: rolling right plays them backwards
            boulder(s.frame(k), h, h, h - 2, base, lt, dk, k * 45, size, ring)
        out.append(s)

    s = Sprite('sprtM3PedraPequena', 16, 16, 1, origin=(8, 8), bbox=(2, 2, 14, 14), group='world3',
               comment='objM3PedraPequena falling pebble, centred')
    c = s.frame(0)
    c.blob([(8, 1.5), (13.5, 4.5), (14, 10), (9.5, 14.5), (3.5, 13), (2, 7)], fill=STONE,
           stroke=INK, sw=1.6)
    c.ellipse(6.5, 5.5, 3, 1.8, fill=STONE_LT, op=0.8)
    c.line(9, 9, 12, 11, stroke=STONE_DK, sw=1)
    out.append(s)

    for name, size, base, lt, dk, comment in (
            ('sprtPedraDeathG', 96, STONE, STONE_LT, STONE_DK,
             'objPedraDeathG broken big stone: fragments and dust, centred, 12 frames at speed 1'),
            ('sprtPedraDeathP', 64, '#9a7a66', '#c9ab96', '#5a4036',
             'objPedraDeathP broken red or blue stone: fragments and dust, centred, 12 frames at speed 1')):
        s = Sprite(name, size, size, 12, origin=(size // 2, size // 2), group='world3', comment=comment)
        h = size / 2.0
        for k in range(12):
            c = s.frame(k)
            t = k / 11.0
            r = Rng(size)
            # dust cloud that spreads and thins
            for i in range(7):
                a = math.radians(r.uniform(0, 360))
                d = h * 0.15 + h * 0.45 * t * r.uniform(0.5, 1)
                c.circle(h + d * math.cos(a), h + d * 0.7 * math.sin(a), h * (0.18 + 0.2 * t),
                         fill='#d8c8a0', op=0.7 * (1 - t) + 0.04)
            # fragments flying out and dropping
            for i in range(7):
                a = math.radians(-170 + i * 26 + r.uniform(-8, 8))
                sp = r.uniform(0.5, 0.8) * h
                fx = h + sp * t * math.cos(a)
                fy = h + sp * t * math.sin(a) + h * 0.6 * t * t
                sz = h * r.uniform(0.12, 0.2) * (1 - 0.3 * t)
                with c.at(fx, fy, rot=r.uniform(0, 360) + 300 * t):
                    c.poly([(-sz, -sz * 0.6), (sz * 0.8, -sz), (sz, sz * 0.7), (-sz * 0.5, sz)], fill=base,
                           stroke=INK, sw=1.2, op=1 - 0.6 * t * t)
                    c.poly([(-sz, -sz * 0.6), (sz * 0.8, -sz), (0, 0)], fill=lt, op=0.7 * (1 - t))
        out.append(s)
    return out


# ---- water ----------------------------------------------------------------------------

def water():
    out = []
    s = Sprite('sprtWaterSurface', 256, 16, 1, origin=(0, 0), group='water',
               comment='the water surface band, stretched once along a pool surface: top row on the band\'s '
                       'upper edge, the surface line across the middle')
    c = s.frame(0)
    c.rect(0, 0, 256, 8, fill=WATER_LT, op=0.18)
    c.rect(0, 4, 256, 4, fill=WATER_LT, op=0.25)
    c.rect(0, 8, 256, 8, fill=WATER, op=0.35)
    c.rect(0, 11, 256, 5, fill=WATER_DK, op=0.25)
    c.rect(0, 6.6, 256, 2.8, fill=WHITE, op=0.95)
    c.rect(0, 9.4, 256, 1.2, fill=WATER_DK, op=0.7)
    r = Rng(55)
    for i in range(18):
        x = r.uniform(4, 240)
        c.rect(x, 11.5 + r.uniform(-0.5, 1.5), r.uniform(4, 12), 1.3, r=0.65, fill=WHITE, op=0.55)
    out.append(s)

    s = Sprite('sprtWaterFall', 64, 128, 4, origin=(0, 0), group='water',
               comment='objWaterFall: water pouring down, 64x128, origin top-left; 4 frames at speed 0.5, '
                       'tiles vertically')
    for k in range(4):
        c = s.frame(k)
        c.rect(6, 0, 52, 128, fill=WATER_DK)
        c.rect(9, 0, 46, 128, fill=WATER)
        for i, x in enumerate((14, 24, 33, 42, 50)):
            for j in range(3):
                y = ((j * 48 + k * 12 + i * 17) % 128) - 20
                ln = 26 + (i * 7) % 12
                c.rect(x - 1.2, y, 2.4, ln, r=1.2, fill=WATER_LT if i % 2 == 0 else WHITE, op=0.8)
                if y + ln > 128:
                    c.rect(x - 1.2, y - 128, 2.4, ln, r=1.2, fill=WATER_LT if i % 2 == 0 else WHITE, op=0.8)
        c.line(6, 0, 6, 128, stroke=INK, sw=2)
        c.line(58, 0, 58, 128, stroke=INK, sw=2)
    out.append(s)

    s = Sprite('sprtFoam', 96, 32, 4, origin=(48, 16), group='water',
               comment='objFoam: foam where a waterfall meets the pool, centred; 4 frames at speed 1')
    for k in range(4):
        c = s.frame(k)
        r = Rng(80 + k)
        for i in range(9):
            x = 14 + i * 8.5 + r.uniform(-2, 2)
            y = 18 + r.uniform(-4, 3)
            rr = 5 + r.uniform(0, 3) + 1.5 * math.sin(k * 1.6 + i)
            c.circle(x, y, rr, fill=WHITE, stroke=WATER_DK, sw=1.2)
        for i in range(9):
            x = 12 + i * 9
            c.circle(x + 1, 20, 4.5, fill=WATER_LT, op=0.8)
        for i in range(5):
            c.circle(r.uniform(10, 86), r.uniform(2, 10), r.uniform(1.2, 2.4), fill=WHITE, stroke=WATER_DK,
                     sw=0.7)
    out.append(s)
    return out


def make():
    return (spike_wall(), spike_switch(), *one_shot_switches(), falling_block(), sinking_block(),
            *floors(), *archers(), *stones(), *water())
