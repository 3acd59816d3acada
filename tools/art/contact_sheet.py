#!/usr/bin/env python3
"""Render every sprite group to a PNG contact sheet, through nanosvg.

usage: contact_sheet.py [OUT_DIR] [GROUP...]     (default OUT_DIR /tmp/tarnel-sheets)

Each sprite is rendered by tools/art/svg_render_check.c (SDL_image's own
nanosvg, so the sheet shows what the game shows), cut into frames and laid
out one sprite per row with its name; hero sprites get their collision box
(red) and origin (cyan) drawn over them.  It also renders each SVG with
rsvg-convert and reports sprites where the two renderers disagree a lot,
which points at SVG that nanosvg reads differently.
Needs: gcc, libsdl2-image-dev, ImageMagick, librsvg2-bin.
"""

import configparser
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
SPR = os.path.join(HERE, '..', '..', 'assets', 'sprites')
BIN = '/tmp/tarnel_svg_render_check'

ZOOM = {'hero': 3, 'tiles': 3, 'items': 2, 'ui': 2, 'world1': 2, 'menus': 1, 'screens': 0.5, 'backgrounds': 0.5,
        'transitions': 0.25, 'cards': 0.75, 'panels': 1}
MAX_FRAMES = 16


def sh(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True)


def build_renderer():
    src = os.path.join(HERE, 'svg_render_check.c')
    flags = sh('pkg-config', '--cflags', '--libs', 'sdl2', 'SDL2_image').stdout.split()
    sh('gcc', '-O2', '-o', BIN, src, *flags)


def main(argv):
    out = argv[1] if len(argv) > 1 else '/tmp/tarnel-sheets'
    only = set(argv[2:])
    os.makedirs(out, exist_ok=True)
    tmp = os.path.join(out, 'frames')
    os.makedirs(tmp, exist_ok=True)
    build_renderer()
    cp = configparser.ConfigParser(inline_comment_prefixes=(';',), interpolation=None)
    cp.optionxform = str
    cp.read(os.path.join(SPR, 'sprites.ini'))
    groups = {}
    for line in open(os.path.join(HERE, 'groups.txt')):
        if line.strip() and not line.startswith('#'):
            n, g = line.split()
            groups.setdefault(g, []).append(n)

    def render(name, g):
        sec = cp[name]
        fr, w, h = int(sec['frames']), int(sec['width']), int(sec['height'])
        z = ZOOM.get(g, 1)
        if fr * w * z > 16000:      # ImageMagick's default width limit is 16K pixels
            z = 16000.0 / (fr * w)
        svg = os.path.join(SPR, name + '.svg')
        d = os.path.join(tmp, name)
        os.makedirs(d, exist_ok=True)
        r = subprocess.run([BIN, '-z', str(z), d, svg], capture_output=True, text=True)
        if r.returncode:
            return name, 'nanosvg: ' + r.stderr.strip()
        strip = os.path.join(d, name + '.png')
        sw_, sh_ = sh('identify', '-format', '%w %h', strip).stdout.split()
        # nanosvg scales uniformly by the rounded size: crop by the real scale
        z = int(sh_) / float(h)
        fw, fh = int(round(w * z)), int(sh_)
        step = max(1, (fr + MAX_FRAMES - 1) // MAX_FRAMES)
        ks = list(range(0, fr, step))
        if fr - 1 not in ks:
            ks.append(fr - 1)
        tiles = []
        for k in ks:
            t = os.path.join(d, 'f%03d.png' % k)
            cmd = ['convert', strip, '-crop', '%dx%d+%d+0' % (fw, fh, int(round(k * w * z))), '+repage']
            if g == 'hero' and 'bbox' in sec:
                l, tp, rr, b = [float(v) * z for v in sec['bbox'].split(',')]
                ox, oy = float(sec['xorigin']) * z, float(sec['yorigin']) * z
                cmd += ['-fill', 'none', '-stroke', '#ff3030', '-draw', 'rectangle %g,%g %g,%g' % (l, tp, rr - 1, b - 1),
                        '-stroke', '#00ffff', '-draw', 'line %g,%g %g,%g' % (ox - 4, oy, ox + 4, oy),
                        '-draw', 'line %g,%g %g,%g' % (ox, oy - 4, ox, oy + 4)]
            cmd += ['-bordercolor', '#59647d', '-border', '2', '-gravity', 'south', '-background', '#59647d',
                    '-splice', '0x12', '-gravity', 'south', '-fill', '#e8ecff', '-stroke', 'none',
                    '-pointsize', '11', '-annotate', '+0+1', '%d' % k, t]
            sh(*cmd)
            tiles.append(t)
        row = os.path.join(d, 'row.png')
        sh('montage', *tiles, '-tile', '%dx' % min(len(tiles), 8), '-geometry', '+3+3', '-background', '#6f7d99',
           '-title', '%s  (%d x %dx%d)' % (name, fr, w, h), '-pointsize', '13', row)
        # renderer agreement
        ref = os.path.join(d, 'rsvg.png')
        sh('rsvg-convert', '-w', sw_, '-h', sh_, '-o', ref, svg)
        m = subprocess.run(['compare', '-metric', 'RMSE', strip, ref, 'null:'], capture_output=True, text=True)
        try:
            rmse = float(m.stderr.split('(')[1].split(')')[0])
        except (IndexError, ValueError):
            rmse = -1
        return name, rmse

    jobs = [(n, g) for g, ns in groups.items() for n in ns if not only or g in only]
    with ThreadPoolExecutor(8) as ex:
        results = list(ex.map(lambda a: render(*a), jobs))
    for name, res in results:
        if isinstance(res, str):
            print('FAIL %s: %s' % (name, res))
        elif res > 0.06:
            print('renderers disagree on %s (RMSE %.3f): look at its nanosvg render' % (name, res))
    for g, ns in sorted(groups.items()):
        if only and g not in only:
            continue
        rows = [os.path.join(tmp, n, 'row.png') for n in ns if os.path.exists(os.path.join(tmp, n, 'row.png'))]
        # pack small sprites side by side, wide ones one to a row; split tall sheets
        per = {'hero': 2, 'tiles': 6, 'items': 3, 'ui': 4, 'cards': 2, 'menus': 3}.get(g, 1)
        lines = []
        for i in range(0, len(rows), per):
            ln = os.path.join(tmp, 'line_%s_%d.png' % (g, i))
            sh('convert', *rows[i:i + per], '-background', '#6f7d99', '-gravity', 'north', '+append', ln)
            lines.append(ln)
        parts, cur, hsum = [], [], 0
        for ln in lines:
            hh = int(sh('identify', '-format', '%h', ln).stdout)
            if cur and hsum + hh > 4000:
                parts.append(cur)
                cur, hsum = [], 0
            cur.append(ln)
            hsum += hh
        parts.append(cur)
        for pi, part in enumerate(parts):
            sheet = os.path.join(out, 'sheet_%s%s.png' % (g, '' if len(parts) == 1 else '_%d' % (pi + 1)))
            sh('convert', *part, '-background', '#6f7d99', '-gravity', 'west', '-append', sheet)
            print('wrote', sheet)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
