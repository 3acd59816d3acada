"""Tiny SVG drawing kit for the game's art generators (python3, stdlib only).

Everything is emitted as flat shapes in absolute coordinates: no groups, no
transforms, no defs, so SDL_image's built-in nanosvg draws exactly what the
generator meant.  A Canvas keeps an affine transform stack in Python instead;
circles and ellipses become Bezier paths when the transform is not a plain
move-and-scale.

A Sprite is a horizontal strip of frames.  Each frame gets its own Canvas,
offset by k*width, and the kit refuses a shape that spills into a neighbour
frame (there is no clipping in the subset we use).
"""

import math
from contextlib import contextmanager

K = 0.5522847498  # Bezier constant for quarter circles


def fmt(v):
    v = round(float(v), 2)
    if v == 0:
        v = 0.0
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return s if s not in ('', '-') else '0'


def mix(c1, c2, t):
    """Blend two #rrggbb colours; t=0 gives c1, t=1 gives c2."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return '#%02x%02x%02x' % tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def lerp(a, b, t):
    return a + (b - a) * t


def ease(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def ease_out_back(t, s=1.7):
    t = max(0.0, min(1.0, t)) - 1
    return t * t * ((s + 1) * t + s) + 1


class Rng:
    """Deterministic small PRNG (LCG) so regenerating is byte-identical."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def random(self):
        self.s = (self.s * 1103515245 + 12345) & 0x7FFFFFFF
        return self.s / 0x7FFFFFFF

    def uniform(self, a, b):
        return a + (b - a) * self.random()

    def randint(self, a, b):
        return a + int(self.random() * (b - a + 1) - 1e-9)

    def choice(self, seq):
        return seq[min(len(seq) - 1, int(self.random() * len(seq)))]


def mat_mul(m, n):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2,
            a * c2 + c * d2, b * c2 + d * d2,
            a * e2 + c * f2 + e, b * e2 + d * f2 + f)


class Canvas:
    def __init__(self, sprite, ox, w, h, clip):
        self.sprite = sprite
        self.ox, self.w, self.h = ox, w, h
        self.clip = clip
        self.m = (1, 0, 0, 1, ox, 0)
        self.stack = []
        self.out = []

    # ---- transforms -------------------------------------------------
    @contextmanager
    def at(self, tx=0.0, ty=0.0, rot=0.0, sx=1.0, sy=None, pivot=None):
        """Translate to (tx,ty), then rotate (degrees, clockwise on screen) and
        scale; pivot is the local point that stays put for rot/scale."""
        if sy is None:
            sy = sx
        self.stack.append(self.m)
        m = mat_mul(self.m, (1, 0, 0, 1, tx, ty))
        if pivot:
            m = mat_mul(m, (1, 0, 0, 1, pivot[0], pivot[1]))
        if rot:
            r = math.radians(rot)
            m = mat_mul(m, (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0))
        if sx != 1 or sy != 1:
            m = mat_mul(m, (sx, 0, 0, sy, 0, 0))
        if pivot:
            m = mat_mul(m, (1, 0, 0, 1, -pivot[0], -pivot[1]))
        self.m = m
        try:
            yield self
        finally:
            self.m = self.stack.pop()

    @contextmanager
    def mirrored(self, axis_x):
        """Mirror horizontally about local x = axis_x."""
        self.stack.append(self.m)
        self.m = mat_mul(self.m, (-1, 0, 0, 1, 2 * axis_x, 0))
        try:
            yield self
        finally:
            self.m = self.stack.pop()

    def tp(self, x, y):
        a, b, c, d, e, f = self.m
        return (a * x + c * y + e, b * x + d * y + f)

    def scale(self):
        a, b, c, d = self.m[:4]
        return math.sqrt(abs(a * d - b * c))

    def plain(self):
        a, b, c, d = self.m[:4]
        return abs(b) < 1e-9 and abs(c) < 1e-9

    # ---- bookkeeping ------------------------------------------------
    def _bounds(self, pts, sw):
        if not self.clip or not pts:
            return
        xs = [p[0] for p in pts]
        lo, hi = min(xs) - sw / 2, max(xs) + sw / 2
        if lo < self.ox - 0.6 or hi > self.ox + self.w + 0.6:
            raise ValueError('%s: shape spills out of frame at x %.1f..%.1f (frame %.0f..%.0f)'
                             % (self.sprite.name, lo, hi, self.ox, self.ox + self.w))

    def _style(self, fill, stroke, sw, op, fop, sop, join, cap, rule=None):
        parts = []
        parts.append('fill="%s"' % (fill if fill else 'none'))
        if rule:
            parts.append('fill-rule="%s"' % rule)
        if stroke:
            parts.append('stroke="%s" stroke-width="%s" stroke-linejoin="%s" stroke-linecap="%s"'
                         % (stroke, fmt(sw * self.scale()), join, cap))
        if op is not None and op < 1:
            parts.append('opacity="%s"' % fmt(op))
        if fop is not None and fop < 1:
            parts.append('fill-opacity="%s"' % fmt(fop))
        if sop is not None and sop < 1:
            parts.append('stroke-opacity="%s"' % fmt(sop))
        return ' '.join(parts)

    # ---- primitives -------------------------------------------------
    def path(self, cmds, fill=None, stroke=None, sw=2, op=None, fop=None, sop=None,
             join='round', cap='round', rule=None):
        """cmds: list of ('M',x,y) ('L',x,y) ('C',x1,y1,x2,y2,x,y) ('Q',x1,y1,x,y) ('Z',)."""
        d, pts = [], []
        for cm in cmds:
            op_ = cm[0]
            if op_ == 'Z':
                d.append('Z')
                continue
            tps = [self.tp(cm[i], cm[i + 1]) for i in range(1, len(cm), 2)]
            pts.extend(tps)
            d.append(op_ + ' '.join('%s %s' % (fmt(x), fmt(y)) for x, y in tps))
        if op is not None and op <= 0:
            return
        self._bounds(pts, sw * self.scale() if stroke else 0)
        self.out.append('<path d="%s" %s/>' % (''.join(d), self._style(fill, stroke, sw, op, fop, sop, join, cap, rule)))

    def poly(self, pts, closed=True, **kw):
        if not pts:
            return
        cmds = [('M',) + tuple(pts[0])] + [('L',) + tuple(p) for p in pts[1:]]
        if closed:
            cmds.append(('Z',))
        self.path(cmds, **kw)

    def line(self, x1, y1, x2, y2, stroke='#000', sw=2, **kw):
        self.path([('M', x1, y1), ('L', x2, y2)], stroke=stroke, sw=sw, **kw)

    def polyline(self, pts, stroke='#000', sw=2, **kw):
        self.poly(pts, closed=False, stroke=stroke, sw=sw, **kw)

    def ellipse(self, cx, cy, rx, ry, **kw):
        if self.plain() and kw.get('rule') is None:
            a, b, c, d, e, f = self.m
            x, y = self.tp(cx, cy)
            rx2, ry2 = abs(rx * a), abs(ry * d)
            sw = kw.get('sw', 2) * self.scale() if kw.get('stroke') else 0
            self._bounds([(x - rx2, y), (x + rx2, y)], sw)
            if kw.get('op') is not None and kw['op'] <= 0:
                return
            st = self._style(kw.get('fill'), kw.get('stroke'), kw.get('sw', 2), kw.get('op'),
                             kw.get('fop'), kw.get('sop'), kw.get('join', 'round'), kw.get('cap', 'round'))
            if abs(rx2 - ry2) < 1e-6:
                self.out.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (fmt(x), fmt(y), fmt(rx2), st))
            else:
                self.out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>'
                                % (fmt(x), fmt(y), fmt(rx2), fmt(ry2), st))
            return
        kx, ky = rx * K, ry * K
        self.path([('M', cx + rx, cy),
                   ('C', cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry),
                   ('C', cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy),
                   ('C', cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry),
                   ('C', cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy), ('Z',)], **kw)

    def circle(self, cx, cy, r, **kw):
        self.ellipse(cx, cy, r, r, **kw)

    def rect(self, x, y, w, h, r=0, **kw):
        if r <= 0:
            self.poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], **kw)
            return
        r = min(r, w / 2, h / 2)
        k = r * (1 - K)
        self.path([('M', x + r, y), ('L', x + w - r, y), ('C', x + w - k, y, x + w, y + k, x + w, y + r),
                   ('L', x + w, y + h - r), ('C', x + w, y + h - k, x + w - k, y + h, x + w - r, y + h),
                   ('L', x + r, y + h), ('C', x + k, y + h, x, y + h - k, x, y + h - r),
                   ('L', x, y + r), ('C', x, y + k, x + k, y, x + r, y), ('Z',)], **kw)

    def blob(self, pts, tension=1.0, closed=True, **kw):
        """Smooth curve through points (Catmull-Rom turned into Beziers)."""
        n = len(pts)
        if n < 3:
            return self.poly(pts, closed=closed, **kw)
        cmds = [('M',) + tuple(pts[0])]
        rng = range(n) if closed else range(n - 1)
        for i in rng:
            p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
            p1 = pts[i]
            p2 = pts[(i + 1) % n]
            p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[(i + 1) % n]
            t = tension / 6.0
            c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
            c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
            cmds.append(('C', c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
        if closed:
            cmds.append(('Z',))
        self.path(cmds, **kw)

    def arc_pts(self, cx, cy, rx, ry, a0, a1, n=None):
        """Points on an elliptic arc, angles in degrees (0 = right, 90 = down)."""
        if n is None:
            n = max(2, int(abs(a1 - a0) / 12) + 1)
        return [(cx + rx * math.cos(math.radians(lerp(a0, a1, i / (n - 1)))),
                 cy + ry * math.sin(math.radians(lerp(a0, a1, i / (n - 1))))) for i in range(n)]

    def star(self, cx, cy, r1, r2, n=5, rot=-90, **kw):
        pts = []
        for i in range(2 * n):
            r = r1 if i % 2 == 0 else r2
            a = math.radians(rot + 180.0 * i / n)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.poly(pts, **kw)


class Sprite:
    def __init__(self, name, w, h, frames=1, origin=None, bbox=None, mask=None, comment='',
                 group='misc', kind='sprite', autotile=None):
        self.name, self.w, self.h, self.frames = name, w, h, frames
        self.autotile = autotile
        self.origin = origin if origin is not None else (w // 2, h // 2)
        self.bbox, self.mask = bbox, mask
        self.comment, self.group, self.kind = comment, group, kind
        self.canvases = [Canvas(self, k * w, w, h, clip=frames > 1) for k in range(frames)]

    def frame(self, k):
        return self.canvases[k]

    def svg(self):
        W = self.w * self.frames
        # Each frame of a strip starts with a marker, so that the game can rasterise one
        # frame by reading only its own shapes (a strip of 60 full-screen frames would
        # otherwise cost 60 frames' worth of parsing for every one drawn).
        parts = []
        for k, c in enumerate(self.canvases):
            if self.frames > 1:
                parts.append('<!--f %d-->' % k)
            parts.extend(c.out)
        body = '\n'.join(parts)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
                % (W, self.h, W, self.h, body))

    def ini(self):
        lines = []
        if self.comment:
            lines.append('; ' + self.comment)
        lines.append('[%s]' % self.name)
        lines.append('frames = %d' % self.frames)
        lines.append('width = %d' % self.w)
        lines.append('height = %d' % self.h)
        lines.append('xorigin = %s' % fmt(self.origin[0]))
        lines.append('yorigin = %s' % fmt(self.origin[1]))
        if self.bbox:
            lines.append('bbox = %s' % ','.join(str(v) for v in self.bbox))
        if self.mask:
            lines.append('mask = %s' % self.mask)
        if self.autotile:
            lines.append('autotile = %s' % self.autotile)
        return '\n'.join(lines) + '\n'
