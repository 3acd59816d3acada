#!/usr/bin/env python3
"""Builds the level rooms' Tiled maps from their text layouts.

A layout (assets/rooms/src/NAME.txt) is a few `key = value` lines, a line `---`, and
then the level drawn in characters, one per 32 x 32 cell:

    #  block (obj_block)             W  wall-jump wall (objWallJump)
    D  slide wall (objWallDown)      P  the hero, standing on the cell below
    G  gem (objGem), cell centre     E  exit light (objLightR), standing on the cell below
    1  power switch 1 (objM1Switch), on the floor of its cell
    2  power switch 2 (objM1Switch2)
    z  barrier of switch 1 (objM1Electric)   x  barrier of switch 2 (objM1Electric2)
    .  or space: empty

Keys: description (the level's idea, in one sentence), layer0 and layer1 (background
images; defaults by world), power (yes: the room has the dimming layer of the power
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
}


def parse(path):
    text = open(path, encoding='utf-8').read()
    if '\n---\n' not in text:
        raise SystemExit(f'{path}: needs a line --- between the settings and the layout')
    head, body = text.split('\n---\n', 1)
    keys = {}
    for n, line in enumerate(head.splitlines(), 1):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        if '=' not in line:
            raise SystemExit(f'{path}:{n}: expected key = value')
        k, v = line.split('=', 1)
        keys[k.strip()] = v.strip()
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
    found = {c: 0 for c in 'PGE12'}

    def obj(kind, x, y):
        objects.append((kind, x, y))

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
            elif ch == '1':
                obj('objM1Switch', c * TILE, r * TILE)
            elif ch == '2':
                obj('objM1Switch2', c * TILE, r * TILE)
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

    layer0, layer1 = DEFAULT_LAYERS.get(world, ('', ''))
    layer0 = keys.get('layer0', layer0)
    layer1 = keys.get('layer1', layer1)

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
    for i, image in enumerate((layer0, layer1)):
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
    for n, (kind, x, y) in enumerate(objects, 1):
        out.append(f'  <object id="{n}" type="{kind}" x="{x:g}" y="{y:g}"/>')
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
