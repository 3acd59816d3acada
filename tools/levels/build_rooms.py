#!/usr/bin/env python3
"""Builds the level rooms' Tiled maps from their text layouts.

A layout (assets/rooms/src/NAME.txt) is a few `key = value` lines, a line `---`, and
then the level drawn in characters, one per 32 x 32 cell:

    #  block (obj_block)             W  wall-jump wall (objWallJump)
    D  slide wall (objWallDown)      P  the hero, standing on the cell below
    G  gem (objGem), cell centre     E  exit light (objLightR), standing on the cell below
    1  power switch 1 (objM1Switch), on the floor of its cell; in world 2 door switch 1
       (objM2Switch1), and 2 and 3 the door switches of colours 2 and 3
    2  power switch 2 (objM1Switch2)
    a  door of colour 1 (objM2Porta1); b and c colours 2 and 3 (cells of one letter above
       each other become one upright door)
    z  barrier of switch 1 (objM1Electric)   x  barrier of switch 2 (objM1Electric2)
    S  static saw (objSerra), centred on its cell (it reaches 26 px out from the centre)
    L  limit marker (objPortaLimit)           n  no-slide zone (objNoWallGrabTemp)
       (marker cells next to each other in a row become one rectangle)
    l  laser beam of group 1 (objM2Laser1)    k  laser beam of group 2 (objM2Laser2)
       (cells of one letter above each other become one upright beam)
    4  laser switch 1 (objM2SwitchLaser1), on the floor of its cell; 5 laser switch 2
  World 3:
    1  spike switch 1 (objM3Switch1), on the floor of its cell; 2 and 3 switches 2 and 3
    q  spike wall of set 1 (objM3Picos1); r and t sets 2 and 3; Q, R and T their partners
       (objM3Picos1a ...). A letter's cells become rectangles: columns of one letter with
       the same rows side by side make one wall, which moves as one
    L  limit marker (objM3Limit)
    c  crumbling plank (objChaoSo, or objChaoLeft and objChaoRight at the ends of a row)
    o  pebble (objM3PedraPequena), cell centre
    B  block switch (objM3SwitchB1), on the floor of its cell
  World 4:
    L  turn marker of the rings and the monkey (objM4Limit)
    A  trampoline cell of kind A (objTrampolimA, the throw the room's table gives A); B kind B
       (objTrampolimB). Each pair of cells in a row is one trampoline (objTrampolin, 64
       wide), so a row of trampoline cells is an even number long
    H  hoop 1 (objArgolaMex), centred on its cell and hanging from its top: the rod above it
       reaches about nine cells up, so hang it under a ceiling; h hoop 2 (objArgolaMex2)
    .  or space: empty

Devices that need a size, properties or a path are placed by settings lines, which may
repeat:

    object = KIND X Y [W H] [prop=value ...]   an object at (X, Y) in pixels; with W H a
                                               rectangle whose top-left is (X, Y)
    path = NAME X1,Y1 X2,Y2 ...                a named path (a Tiled polyline)

Keys: description (the level's idea, in one sentence), layer0, layer1 and layer2
(background images; defaults by world), power (yes: the room has the dimming layer of the power
levels). Every level also gets the three bar buttons.

The maps written here are ordinary Tiled maps: open them in Tiled to look, but edit
the layout and run this again (python3 tools/levels/build_rooms.py) so the two stay one.
"""
import os
import re
import sys
from xml.sax.saxutils import quoteattr

TILE = 32
HERO_FOOT = 22      # the hero's box reaches 22 units below its origin
LIGHT_FOOT = 16     # the exit light's box reaches 16 units below its centre

TILES = {  # character: (object, sprite stem by world)
    '#': ('obj_block', 'sprtBlockM{w}'),
    'W': ('objWallJump', 'sprtWallJumpM{w}'),
    'D': ('objWallDown', 'sprtWallDownM{w}'),
    'z': ('objM1Electric', 'sprtM1Electric'),
    'x': ('objM1Electric2', 'sprtM1Electric2'),
}

DEFAULT_LAYERS = {
    1: ('backM1Lit', 'backM1Layer1'),
    2: ('backM2Layer0', 'backM2Layer1', 'backM2Layer2'),
    3: ('backM3Layer0', 'backM3Layer1', 'backM3Layer2'),
    4: ('backM4Layer0', 'backM4Layer1', 'backM4Layer2'),
}

MARKERS = {  # character: object, drawn as rectangles over its cells
    'L': 'objPortaLimit',
    'n': 'objNoWallGrabTemp',
}

DOORS = {'a': 'objM2Porta1', 'b': 'objM2Porta2', 'c': 'objM2Porta3'}
LASERS = {'l': 'objM2Laser1', 'k': 'objM2Laser2'}
LASER_SWITCHES = {'4': 'objM2SwitchLaser1', '5': 'objM2SwitchLaser2'}

SPIKES = {'q': 'objM3Picos1', 'r': 'objM3Picos2', 't': 'objM3Picos3',
          'Q': 'objM3Picos1a', 'R': 'objM3Picos2a', 'T': 'objM3Picos3a'}
W3_CELLS = set(SPIKES) | set('123LcoB')

TRAMPOLINES = {'A': 'objTrampolimA', 'B': 'objTrampolimB'}
HOOPS = {'H': 'objArgolaMex', 'h': 'objArgolaMex2'}
HOOP_HALF_WIDTH = 22  # the hoop's image is 44 wide, its origin the top-left corner
W4_CELLS = set(TRAMPOLINES) | set(HOOPS) | set('L')

REPEATED_KEYS = ('object', 'path')


def parse(path):
    text = open(path, encoding='utf-8').read()
    if '\n---\n' not in text:
        raise SystemExit(f'{path}: needs a line --- between the settings and the layout')
    head, body = text.split('\n---\n', 1)
    keys = {k: [] for k in REPEATED_KEYS}
    for n, line in enumerate(head.splitlines(), 1):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        if '=' not in line:
            raise SystemExit(f'{path}:{n}: expected key = value')
        k, v = line.split('=', 1)
        k, v = k.strip(), v.strip()
        if k in REPEATED_KEYS:
            keys[k].append((n, v))
        else:
            keys[k] = v
    rows = body.rstrip('\n').split('\n')
    width = max(len(r) for r in rows)
    rows = [r.ljust(width, '.') for r in rows]
    return keys, rows


def build(name, keys, rows):
    m = re.fullmatch(r'M(\d)L(\d+)', name)
    if not m:
        raise SystemExit(f'{name}: level rooms are named M<w>L<n>')
    world = int(m.group(1))
    w, h = len(rows[0]), len(rows)
    tile_ids = {}
    cells = []
    objects = []
    found = {c: 0 for c in 'PGE123'}

    def obj(kind, x, y, w=0, h=0, props=()):
        objects.append((kind, x, y, w, h, tuple(props)))

    def world3_cell(ch, r, c):
        row = rows[r]
        if ch in '123':
            obj(f'objM3Switch{ch}', c * TILE, r * TILE)
        elif ch == 'B':
            obj('objM3SwitchB1', c * TILE, r * TILE)
        elif ch == 'o':
            obj('objM3PedraPequena', c * TILE + TILE / 2, r * TILE + TILE / 2)
        elif ch == 'L':
            if c == 0 or row[c - 1] != ch:
                run = len(row[c:]) - len(row[c:].lstrip(ch))
                obj('objM3Limit', c * TILE, r * TILE, run * TILE, TILE)
        elif ch == 'c':
            left = c > 0 and row[c - 1] == 'c'
            right = c + 1 < w and row[c + 1] == 'c'
            kind = ('objChaoSo' if left == right else 'objChaoRight' if left else 'objChaoLeft')
            obj(kind, c * TILE, r * TILE)
        elif ch in SPIKES:
            # A wall is the top-left cell of a block: the letter's run down this column,
            # widened over the columns to the right that have the same run.
            if r > 0 and rows[r - 1][c] == ch:
                return
            down = next((k for k in range(r, h) if rows[k][c] != ch), h) - r

            def same_run(col):
                return (all(rows[k][col] == ch for k in range(r, r + down))
                        and (r == 0 or rows[r - 1][col] != ch)
                        and (r + down == h or rows[r + down][col] != ch))
            if c > 0 and same_run(c - 1):
                return
            across = 1
            while c + across < w and same_run(c + across):
                across += 1
            obj(SPIKES[ch], c * TILE, r * TILE, across * TILE, down * TILE)

    def world4_cell(ch, r, c):
        row = rows[r]
        if ch == 'L':
            if c == 0 or row[c - 1] != ch:
                run = len(row[c:]) - len(row[c:].lstrip(ch))
                obj('objM4Limit', c * TILE, r * TILE, run * TILE, TILE)
        elif ch in TRAMPOLINES:
            start = c
            while start > 0 and row[start - 1] == ch:
                start -= 1
            if c == start:
                run = len(row[c:]) - len(row[c:].lstrip(ch))
                if run % 2:
                    raise SystemExit(f'{name}: the trampoline at row {r + 1}, column {c + 1} is '
                                     f'{run} cells long; a trampoline is two cells')
            obj(TRAMPOLINES[ch], c * TILE, r * TILE, TILE, TILE)
            if (c - start) % 2 == 0:
                obj('objTrampolin', c * TILE, r * TILE)
        elif ch in HOOPS:
            if found.setdefault(ch, 0):
                raise SystemExit(f'{name}: a room has one hoop {ch} at most '
                                 f'(a second at row {r + 1}, column {c + 1})')
            obj(HOOPS[ch], c * TILE + TILE / 2 - HOOP_HALF_WIDTH, r * TILE)
            found[ch] = 1

    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            gid = 0
            if ch in TILES:
                if ch not in tile_ids:
                    tile_ids[ch] = len(tile_ids)
                gid = tile_ids[ch] + 1
            elif ch == 'P':
                obj(f'objPlayerM{world}', c * TILE + TILE / 2, (r + 1) * TILE - HERO_FOOT)
            elif ch == 'G':
                obj('objGem', c * TILE + TILE / 2, r * TILE + TILE / 2)
            elif ch == 'E':
                obj('objLightR', c * TILE + TILE / 2, (r + 1) * TILE - LIGHT_FOOT)
            elif ch in W3_CELLS and world == 3:
                world3_cell(ch, r, c)
            elif ch in W4_CELLS and world == 4:
                world4_cell(ch, r, c)
            elif ch in '123' and world == 2:
                obj(f'objM2Switch{ch}', c * TILE, r * TILE)
            elif ch == '1':
                obj('objM1Switch', c * TILE, r * TILE)
            elif ch == '2':
                obj('objM1Switch2', c * TILE, r * TILE)
            elif (ch in DOORS or ch in LASERS) and world == 2:
                if r == 0 or rows[r - 1][c] != ch:
                    run = next((k for k in range(r, h) if rows[k][c] != ch), h) - r
                    obj({**DOORS, **LASERS}[ch], c * TILE, r * TILE, TILE, run * TILE)
            elif ch in LASER_SWITCHES and world == 2:
                obj(LASER_SWITCHES[ch], c * TILE, r * TILE)
            elif ch == 'S':
                obj('objSerra', c * TILE + TILE / 2, r * TILE + TILE / 2)
            elif ch in MARKERS:
                if c == 0 or row[c - 1] != ch:
                    run = len(row[c:]) - len(row[c:].lstrip(ch))
                    obj(MARKERS[ch], c * TILE, r * TILE, run * TILE, TILE)
            elif ch not in '. ':
                raise SystemExit(f'{name}: unknown character {ch!r} at row {r + 1}, column {c + 1}')
            if ch in found:
                found[ch] += 1
            cells.append(gid)
    if found['P'] != 1 or found['G'] != 3 or found['E'] != 1:
        raise SystemExit(f'{name}: needs one hero P, three gems G and one exit light E '
                         f'(has {found["P"]}, {found["G"]}, {found["E"]})')
    for kind in ('objRestartButton', 'objSkipButton', 'objPauseControl'):
        obj(kind, 0, 0)
    if keys.get('power') == 'yes':
        obj('objM1LightsOut', 0, 0)
    for n, entry in keys['object']:
        parts = entry.split()
        plain = [p for p in parts if '=' not in p]
        props = [tuple(p.split('=', 1)) for p in parts if '=' in p]
        try:
            nums = [float(v) for v in plain[1:]]
        except ValueError:
            nums = []
        if len(plain) not in (3, 5) or len(nums) != len(plain) - 1:
            raise SystemExit(f'{name}:{n}: expected object = KIND X Y [W H] [prop=value ...]')
        obj(plain[0], *nums, props=props)
    paths = []
    for n, entry in keys['path']:
        parts = entry.split()
        try:
            pts = [tuple(float(v) for v in p.split(',')) for p in parts[1:]]
        except ValueError:
            pts = []
        if len(pts) < 2 or any(len(p) != 2 for p in pts):
            raise SystemExit(f'{name}:{n}: expected path = NAME X1,Y1 X2,Y2 ...')
        paths.append((parts[0], pts))

    layers = list(DEFAULT_LAYERS.get(world, ('', '')))
    layers += [''] * (3 - len(layers))
    layers = [keys.get(f'layer{i}', image) for i, image in enumerate(layers)]

    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
           f'width="{w}" height="{h}" tilewidth="{TILE}" tileheight="{TILE}" infinite="0">',
           ' <properties>',
           f'  <property name="description" value={quoteattr(keys.get("description", ""))}/>',
           ' </properties>',
           f' <tileset firstgid="1" name="world{world}" tilewidth="{TILE}" tileheight="{TILE}" '
           f'tilecount="{len(tile_ids)}" columns="0">']
    for ch, tid in sorted(tile_ids.items(), key=lambda kv: kv[1]):
        kind, sprite = TILES[ch]
        sprite = sprite.format(w=world)
        out += [f'  <tile id="{tid}" type="{kind}">',
                f'   <properties><property name="sprite" value="{sprite}"/></properties>',
                f'   <image width="{TILE}" height="{TILE}" source="../sprites/{sprite}.svg"/>',
                '  </tile>']
    out.append(' </tileset>')
    for i, image in enumerate(layers):
        if image:
            out += [f' <imagelayer id="{10 + i}" name="background{i}" repeatx="1">',
                    f'  <properties><property name="image" value="{image}"/></properties>',
                    f'  <image source="../sprites/{image}.svg"/>',
                    ' </imagelayer>']
    out.append(f' <layer id="1" name="solids" width="{w}" height="{h}">')
    out.append('  <data encoding="csv">')
    for r in range(h):
        line = ','.join(str(g) for g in cells[r * w:(r + 1) * w])
        out.append(line + (',' if r < h - 1 else ''))
    out += ['</data>', ' </layer>', ' <objectgroup id="2" name="objects">']
    for n, (kind, x, y, ow, oh, props) in enumerate(objects, 1):
        size = f' width="{ow:g}" height="{oh:g}"' if ow and oh else ''
        head = f'  <object id="{n}" type="{kind}" x="{x:g}" y="{y:g}"{size}'
        if props:
            out.append(head + '>')
            out.append('   <properties>')
            out += [f'    <property name={quoteattr(k)} value={quoteattr(v)}/>' for k, v in props]
            out += ['   </properties>', '  </object>']
        else:
            out.append(head + '/>')
    for n, (pname, pts) in enumerate(paths, len(objects) + 1):
        x0, y0 = pts[0]
        points = ' '.join(f'{x - x0:g},{y - y0:g}' for x, y in pts)
        out += [f'  <object id="{n}" name={quoteattr(pname)} x="{x0:g}" y="{y0:g}">',
                f'   <polyline points="{points}"/>', '  </object>']
    out += [' </objectgroup>', '</map>', '']
    return '\n'.join(out)


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    src = os.path.join(root, 'assets', 'rooms', 'src')
    dst = os.path.join(root, 'assets', 'rooms')
    names = argv[1:] or sorted(f[:-4] for f in os.listdir(src) if f.endswith('.txt'))
    for name in names:
        keys, rows = parse(os.path.join(src, name + '.txt'))
        with open(os.path.join(dst, name + '.tmx'), 'w', encoding='utf-8') as f:
            f.write(build(name, keys, rows))
        print(f'wrote assets/rooms/{name}.tmx ({len(rows[0])} x {len(rows)} cells)')


if __name__ == '__main__':
    main(sys.argv)
