#!/usr/bin/env python3
"""Check the sprite manifest and every SVG against what the game can draw.

usage: check_assets.py ASSETS_DIR     (the folder holding sprites/)

Fails (exit 1) naming the file when: a manifest section has no SVG or an SVG
has no section; the SVG's size or viewBox is not frames*width x height; it
uses anything outside the flat subset nanosvg renders (text, use, defs,
gradients, filters, clip paths, masks, images, CSS, transforms, url()
paints); a shape of a multi-frame strip reaches into a neighbour frame; the
origin or the collision box lies outside the frame.
"""

import configparser
import os
import re
import sys
import xml.etree.ElementTree as ET

SVG_NS = '{http://www.w3.org/2000/svg}'
SHAPES = {'path', 'rect', 'circle', 'ellipse', 'line', 'polyline', 'polygon'}
PAINT = {'fill', 'stroke', 'stroke-width', 'stroke-linejoin', 'stroke-linecap', 'stroke-miterlimit',
         'opacity', 'fill-opacity', 'stroke-opacity', 'fill-rule'}
GEOMETRY = {'path': {'d'}, 'rect': {'x', 'y', 'width', 'height', 'rx', 'ry'},
            'circle': {'cx', 'cy', 'r'}, 'ellipse': {'cx', 'cy', 'rx', 'ry'},
            'line': {'x1', 'y1', 'x2', 'y2'}, 'polyline': {'points'}, 'polygon': {'points'}}
ROOT_ATTRS = {'width', 'height', 'viewBox', 'version'}
KEYS = {'frames', 'width', 'height', 'xorigin', 'yorigin', 'bbox', 'mask', 'autotile'}
COLOUR = re.compile(r'^(none|#[0-9a-fA-F]{3}|#[0-9a-fA-F]{6}|rgb\(\s*\d+\s*,\s*\d+\s*,\s*\d+\s*\)|'
                    r'black|white|red|green|blue|yellow|gray|grey)$')
NUM = re.compile(r'[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?')
TOL = 0.75


class Bad(Exception):
    pass


def number(s, what):
    try:
        v = float(s)
    except (TypeError, ValueError):
        raise Bad('%s is not a number: %r' % (what, s))
    if v != v or v in (float('inf'), float('-inf')):
        raise Bad('%s is not a finite number' % what)
    return v


def path_xs(d):
    """Conservative x extent of a path: end points and control points."""
    toks = re.findall(r'[MmLlHhVvCcSsQqTtAaZz]|' + NUM.pattern, d)
    xs, i, cmd = [], 0, None
    x = y = sx = sy = 0.0
    counts = {'M': 2, 'L': 2, 'H': 1, 'V': 1, 'C': 6, 'S': 4, 'Q': 4, 'T': 2, 'A': 7, 'Z': 0}
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t
            i += 1
            if cmd in 'Zz':
                x, y = sx, sy
                continue
        if cmd is None:
            raise Bad('path data does not start with a command')
        n = counts[cmd.upper()]
        args = toks[i:i + n]
        if len(args) < n or any(a.isalpha() for a in args):
            raise Bad('bad path data near %r' % ' '.join(toks[max(0, i - 2):i + 3]))
        a = [float(v) for v in args]
        i += n
        rel = cmd.islower()
        U = cmd.upper()
        if U == 'H':
            nx = a[0] + (x if rel else 0)
            xs.append(nx)
            x = nx
        elif U == 'V':
            y = a[0] + (y if rel else 0)
            xs.append(x)
        elif U == 'A':
            nx = a[5] + (x if rel else 0)
            ny = a[6] + (y if rel else 0)
            r = max(abs(a[0]), abs(a[1]))
            xs.extend([min(x, nx) - r, max(x, nx) + r])
            x, y = nx, ny
        else:
            for k in range(0, n, 2):
                px = a[k] + (x if rel else 0)
                xs.append(px)
            nx = a[n - 2] + (x if rel else 0)
            ny = a[n - 1] + (y if rel else 0)
            x, y = nx, ny
            if U == 'M':
                sx, sy = x, y
                cmd = 'l' if rel else 'L'
    return xs


def shape_extent(tag, at):
    g = lambda k, d=0: number(at.get(k, d), k)
    if tag == 'path':
        xs = path_xs(at.get('d', ''))
    elif tag == 'rect':
        xs = [g('x'), g('x') + g('width')]
    elif tag == 'circle':
        xs = [g('cx') - g('r'), g('cx') + g('r')]
    elif tag == 'ellipse':
        xs = [g('cx') - g('rx'), g('cx') + g('rx')]
    elif tag == 'line':
        xs = [g('x1'), g('x2')]
    else:
        nums = [float(v) for v in NUM.findall(at.get('points', ''))]
        if len(nums) % 2:
            raise Bad('odd number of coordinates in points')
        xs = nums[0::2]
    if not xs:
        return None
    sw = 0.0
    if (at.get('stroke') or 'none') != 'none':
        sw = number(at.get('stroke-width', 1), 'stroke-width')
    return min(xs) - sw / 2, max(xs) + sw / 2


def style_pairs(el):
    pairs = []
    for item in (el.get('style') or '').split(';'):
        if item.strip():
            if ':' not in item:
                raise Bad('unreadable style %r' % item)
            k, v = item.split(':', 1)
            pairs.append((k.strip(), v.strip()))
    return pairs


def check_svg(path, frames, width, height):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        raise Bad('not well-formed XML: %s' % e)
    if root.tag != SVG_NS + 'svg':
        raise Bad('root element is %s, not an svg in the SVG namespace' % root.tag)
    for k in root.attrib:
        if k not in ROOT_ATTRS:
            raise Bad('root attribute %s is not allowed' % k)
    W = frames * width
    for k, want in (('width', W), ('height', height)):
        if k not in root.attrib or number(root.get(k), k) != want:
            raise Bad('%s is %s, expected %d' % (k, root.get(k), want))
    vb = [number(v, 'viewBox') for v in (root.get('viewBox') or '').replace(',', ' ').split()]
    if vb != [0, 0, W, height]:
        raise Bad('viewBox is %r, expected "0 0 %d %d"' % (root.get('viewBox'), W, height))
    count = 0
    for el in root.iter():
        if el is root:
            continue
        tag = el.tag.replace(SVG_NS, '')
        if tag not in SHAPES:
            raise Bad('element <%s> is not allowed' % tag)
        if len(el):
            raise Bad('<%s> must not have children' % tag)
        if (el.text or '').strip():
            raise Bad('<%s> must not hold text' % tag)
        pairs = list(el.attrib.items()) + style_pairs(el)
        for k, v in pairs:
            if k == 'style' or k == 'id':
                continue
            if k not in PAINT and k not in GEOMETRY[tag]:
                raise Bad('attribute %s on <%s> is not allowed' % (k, tag))
            if 'url(' in v:
                raise Bad('paint %s="%s" refers to a definition' % (k, v))
            if k in ('fill', 'stroke') and not COLOUR.match(v):
                raise Bad('colour %s="%s" is not one nanosvg reads here' % (k, v))
        ext = shape_extent(tag, el.attrib)
        count += 1
        if ext and frames > 1:
            lo, hi = ext
            kf = int((lo + hi) / 2 // width)
            if lo < kf * width - TOL or hi > (kf + 1) * width + TOL:
                raise Bad('a <%s> spans x %.1f..%.1f, across the edge of frame %d' % (tag, lo, hi, kf))
    if count == 0:
        raise Bad('draws nothing')


def parse_manifest(ini_path):
    cp = configparser.ConfigParser(inline_comment_prefixes=(';',), comment_prefixes=(';', '#'),
                                   interpolation=None, strict=True)
    cp.optionxform = str
    with open(ini_path, encoding='utf-8') as f:
        cp.read_file(f)
    return cp


def check_section(name, sec):
    for k in sec:
        if k not in KEYS:
            raise Bad('unknown key %s' % k)
    vals = {}
    for k in ('frames', 'width', 'height'):
        if k not in sec:
            raise Bad('missing key %s' % k)
        v = number(sec[k], k)
        if v != int(v) or v < 1:
            raise Bad('%s must be a whole number >= 1' % k)
        vals[k] = int(v)
    w, h = vals['width'], vals['height']
    xo = number(sec.get('xorigin', 0), 'xorigin')
    yo = number(sec.get('yorigin', 0), 'yorigin')
    if not (0 <= xo <= w and 0 <= yo <= h):
        raise Bad('origin %g,%g lies outside the %dx%d frame' % (xo, yo, w, h))
    if 'bbox' in sec:
        parts = sec['bbox'].split(',')
        if len(parts) != 4:
            raise Bad('bbox needs left,top,right,bottom')
        l, t, r, b = [number(p.strip(), 'bbox') for p in parts]
        if not (0 <= l < r <= w and 0 <= t < b <= h):
            raise Bad('bbox %s lies outside the %dx%d frame or is empty' % (sec['bbox'], w, h))
    if sec.get('mask', 'box') not in ('box', 'ellipse'):
        raise Bad('mask must be box or ellipse')
    if 'autotile' in sec and (sec['autotile'] != 'edges' or vals['frames'] != 17):
        raise Bad('autotile = edges needs 17 frames (one for each set of neighbours)')
    return vals


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2])
        return 2
    sd = os.path.join(argv[1], 'sprites')
    ini = os.path.join(sd, 'sprites.ini')
    passed, failed = 0, 0

    def fail(what, msg):
        nonlocal failed
        failed += 1
        print('FAIL %s: %s' % (what, msg))

    try:
        cp = parse_manifest(ini)
    except (OSError, configparser.Error) as e:
        fail(ini, 'cannot read manifest: %s' % e)
        print('%d passed, %d failed' % (passed, failed))
        return 1
    svgs = {f[:-4] for f in os.listdir(sd) if f.endswith('.svg')}
    for name in cp.sections():
        path = os.path.join(sd, name + '.svg')
        try:
            vals = check_section(name, cp[name])
        except Bad as e:
            fail('%s [%s]' % (ini, name), str(e))
            continue
        if name not in svgs:
            fail(path, 'missing SVG for section [%s]' % name)
            continue
        try:
            check_svg(path, vals['frames'], vals['width'], vals['height'])
            passed += 1
        except Bad as e:
            fail(path, str(e))
    for name in sorted(svgs - set(cp.sections())):
        fail(os.path.join(sd, name + '.svg'), 'SVG without a section in sprites.ini')
    print('%d passed, %d failed' % (passed, failed))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
