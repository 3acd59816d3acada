"""Stroke lettering for titles, buttons and level numbers.

Each glyph is a few centre-line strokes on a grid 4 wide and 6 high (y down,
baseline at 6).  Drawn with a thick round pen, then again with a thinner pen
in the fill colour, they give the game's bold outlined cartoon lettering, and
need no holes or fill rules.
"""

import math


def _arc(cx, cy, rx, ry, a0, a1, n=None):
    if n is None:
        n = max(3, int(abs(a1 - a0) / 15) + 1)
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / (n - 1))),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / (n - 1)))) for i in range(n)]


def _o():
    return [_arc(2, 3, 2, 3, 0, 360, 25)]


G = {
    'A': [[(0, 6), (2, 0), (4, 6)], [(0.7, 4), (3.3, 4)]],
    'B': [[(0, 0), (0, 6)], [(0, 0), (2.4, 0)] + _arc(2.4, 1.4, 1.4, 1.4, -90, 90)[1:] + [(0, 2.8)],
          [(0, 2.8), (2.5, 2.8)] + _arc(2.5, 4.4, 1.5, 1.6, -90, 90)[1:] + [(0, 6)]],
    'C': [_arc(2.2, 3, 2.2, 3, -40, -320)],
    'D': [[(0, 0), (0, 6), (1.6, 6)] + _arc(1.6, 3, 2.4, 3, 90, -90)[1:] + [(0, 0)]],
    'E': [[(3.6, 0), (0, 0), (0, 6), (3.6, 6)], [(0, 3), (2.8, 3)]],
    'F': [[(3.6, 0), (0, 0), (0, 6)], [(0, 3), (2.8, 3)]],
    'G': [_arc(2.2, 3, 2.2, 3, -40, -360 + 10) + [(4.2, 3.4), (2.4, 3.4)]],
    'H': [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    'I': [[(1, 0), (1, 6)]],
    'J': [[(3.4, 0), (3.4, 4.2)] + _arc(1.7, 4.3, 1.7, 1.7, 0, 160)[1:]],
    'K': [[(0, 0), (0, 6)], [(3.8, 0), (0, 3.6)], [(1.3, 2.6), (4, 6)]],
    'L': [[(0, 0), (0, 6), (3.4, 6)]],
    'M': [[(0, 6), (0, 0), (2.5, 4), (5, 0), (5, 6)]],
    'N': [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    'O': _o(),
    'P': [[(0, 6), (0, 0), (2.3, 0)] + _arc(2.3, 1.6, 1.7, 1.6, -90, 90)[1:] + [(0, 3.2)]],
    'Q': _o() + [[(2.6, 4.4), (4.2, 6.2)]],
    'R': [[(0, 6), (0, 0), (2.3, 0)] + _arc(2.3, 1.6, 1.7, 1.6, -90, 90)[1:] + [(0, 3.2)],
          [(1.8, 3.2), (4, 6)]],
    'S': [_arc(2, 1.5, 1.9, 1.5, -20, -270)[:-1] + _arc(2, 4.5, 2, 1.5, -90, 160)],
    'T': [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    'U': [[(0, 0), (0, 4)] + _arc(2, 4, 2, 2, 180, 0)[1:] + [(4, 0)]],
    'V': [[(0, 0), (2, 6), (4, 0)]],
    'W': [[(0, 0), (1.2, 6), (2.5, 2.2), (3.8, 6), (5, 0)]],
    'X': [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    'Y': [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    'Z': [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    '0': _o(),
    '1': [[(0.6, 1.2), (2, 0), (2, 6)], [(0.6, 6), (3.4, 6)]],
    '2': [_arc(2, 1.8, 1.9, 1.8, -170, 30) + [(0, 6), (4, 6)]],
    '3': [_arc(2, 1.55, 1.8, 1.55, -160, 90)[:-1] + [(1.4, 3.1)],
          [(1.4, 3.1)] + _arc(1.9, 4.45, 2.0, 1.55, -90, 160)[1:]],
    '4': [[(3, 6), (3, 0), (0, 4.2), (4, 4.2)]],
    '5': [[(3.7, 0), (0.4, 0), (0.1, 2.8)] + _arc(1.9, 4.2, 2.0, 1.8, -120, 150)[1:]],
    '6': [_arc(2.1, 3, 2.0, 3, -60, -180) + _arc(2, 4.3, 1.9, 1.7, 180, 540)[1:]],
    '7': [[(0, 0), (4, 0), (1.4, 6)]],
    '8': [_arc(2, 1.5, 1.6, 1.5, 90, 450), _arc(2, 4.4, 1.95, 1.6, -90, 270)],
    '9': [_arc(2, 1.8, 1.9, 1.7, 0, 360) + _arc(1.9, 3, 2.0, 3, 0, 120)[1:]],
    '!': [[(0.5, 0), (0.5, 4)], [(0.5, 5.9), (0.5, 6)]],
    '?': [_arc(2, 1.6, 1.8, 1.6, -170, 90) + [(2, 3.2), (2, 4.1)], [(2, 5.9), (2, 6)]],
    '.': [[(0.5, 5.9), (0.5, 6)]],
    ',': [[(0.7, 5.6), (0.2, 6.8)]],
    ':': [[(0.5, 1.9), (0.5, 2)], [(0.5, 5.9), (0.5, 6)]],
    '-': [[(0, 3), (2.6, 3)]],
    '+': [[(0, 3), (3, 3)], [(1.5, 1.5), (1.5, 4.5)]],
    '/': [[(0, 6), (3, 0)]],
    "'": [[(0.5, 0), (0.5, 1.6)]],
    '&': [[(4, 6), (0.8, 2.2)] + _arc(1.8, 1.3, 1.1, 1.2, 140, -180 + 10)[1:] + [(0.5, 4.3)]
          + _arc(1.7, 4.6, 1.4, 1.4, 180, 60)[1:] + [(3.8, 3.6)]],
    ' ': [],
}

WIDTH = {'I': 2, 'M': 5, 'W': 5, '!': 1, '.': 1, ',': 1, ':': 1, "'": 1, ' ': 2.2,
         '1': 4, '-': 2.6, '+': 3, '/': 3}


def text_width(s, size, spacing=1.35):
    """Width in units of s at cap height `size`."""
    u = size / 6.0
    w = 0.0
    for i, ch in enumerate(s):
        w += WIDTH.get(ch, 4) * u
        if i < len(s) - 1:
            w += spacing * u
    return w


def draw_text(c, s, x, y, size, fill='#ffffff', outline='#1b1633', pen=None, edge=None,
              spacing=1.35, align='center', shadow=None, slant=0.0):
    """Draw s with its baseline at y; x is the left edge, centre or right edge
    by align.  pen is the inner stroke width, edge the outline thickness."""
    u = size / 6.0
    if pen is None:
        pen = max(1.2, size * 0.2)
    if edge is None:
        edge = max(1.0, pen * 0.45)
    total = text_width(s, size, spacing)
    if align == 'center':
        x0 = x - total / 2
    elif align == 'right':
        x0 = x - total
    else:
        x0 = x
    strokes = []
    cx = x0
    for ch in s.upper():
        for st in G.get(ch, G['?']):
            strokes.append([(cx + px * u + (6 - py) * u * slant, y - size + py * u) for px, py in st])
        cx += (WIDTH.get(ch, 4) + spacing) * u
    passes = []
    if shadow:
        passes.append((shadow[2], pen + 2 * edge, shadow[0], shadow[1], shadow[3] if len(shadow) > 3 else 1))
    if outline:
        passes.append((outline, pen + 2 * edge, 0, 0, 1))
    passes.append((fill, pen, 0, 0, 1))
    for col, w, dx, dy, op in passes:
        for st in strokes:
            if len(st) == 1:
                st = st + [st[0]]
            c.polyline([(px + dx, py + dy) for px, py in st], stroke=col, sw=w, op=op)
    return total
