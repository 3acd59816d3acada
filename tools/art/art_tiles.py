"""Level tiles, 32x32 on the room grid, origin top-left.

Three solids must be told apart at a glance, in every world:
- block (obj_block): plain solid masonry of the world, calm colours;
- wall-jump wall (objWallJump): bright green grip panel with rungs and
  upward chevrons - "you can climb this";
- slide wall (objWallDown): glossy ice-blue glass with diagonal shine and
  drips - "you will slip down this".
"""

from svgkit import Sprite, mix
from palette import INK, WHITE

T = 32


UP, RIGHT, DOWN, LEFT = 1, 2, 4, 8   # a neighbour of the same block on that side
DEEP = 16                            # the same block on all eight sides


def rounded(x0, y0, x1, y1, radii):
    """Path of a box whose corners (top-left, top-right, bottom-right, bottom-left)
    are rounded by the given radii (0: square)."""
    tl, tr, br, bl = radii
    return [('M', x0 + tl, y0), ('L', x1 - tr, y0), ('Q', x1, y0, x1, y0 + tr),
            ('L', x1, y1 - br), ('Q', x1, y1, x1 - br, y1), ('L', x0 + bl, y1),
            ('Q', x0, y1, x0, y1 - bl), ('L', x0, y0 + tl), ('Q', x0, y0, x0 + tl, y0), ('Z',)]


def block(c, edges, base, light, dark, motif):
    """One edge variant of a world's block. `edges` says on which sides the same block
    continues (DEEP: all round, corners too): there the fill runs to the cell's edge and joins its neighbour, so a mass
    of blocks reads as one body. Open sides get the outline, a lit top (the floor you
    run on), shaded faces and an underside in shadow."""
    deep = edges == DEEP
    if deep:
        edges = UP | RIGHT | DOWN | LEFT
    up, rt, dn, lf = (bool(edges & b) for b in (UP, RIGHT, DOWN, LEFT))
    # outer box: the cell's edge where a neighbour continues, a hairline in where open
    x0, y0 = (0 if lf else 0.5), (0 if up else 0.5)
    x1, y1 = (32 if rt else 31.5), (32 if dn else 31.5)
    corner = lambda a, b: 0 if (a or b) else 4
    radii = (corner(up, lf), corner(up, rt), corner(dn, rt), corner(dn, lf))
    c.path(rounded(x0, y0, x1, y1, radii), fill=INK)
    # inside the outline: shadow colour first, the face over it
    ix0, iy0 = (0 if lf else 2.5), (0 if up else 2.5)
    ix1, iy1 = (32 if rt else 29.5), (32 if dn else 29.5)
    inner = tuple(max(0, r - 2) for r in radii)
    c.path(rounded(ix0, iy0, ix1, iy1, inner), fill=dark)
    fy1 = iy1 if dn else iy1 - 3.5
    fx0, fx1 = (ix0 if lf else ix0 + 1.5), (ix1 if rt else ix1 - 1.5)
    # Deep inside a mass (blocks all round, corners too) the face is darker, so a mass
    # has a lit rim along its open sides and a core behind it.
    face = mix(base, dark, 0.45) if deep else base
    c.path(rounded(fx0, iy0, fx1, fy1, (inner[0], inner[1], 0, 0)), fill=face)
    interior(c, motif, fx0, iy0, fx1, fy1, light, dark)
    if not up:
        top(c, motif, fx0, iy0, fx1, light, dark)


def interior(c, motif, x0, y0, x1, y1, light, dark):
    """The texture of a world's masonry, laid so that it runs on across neighbours."""
    # Joints are thin boxes rather than stroked lines, so that they run exactly to the
    # cell's edge and meet the joint of the block beside.
    def hline(y, stroke, sw, op=1):
        if y0 < y < y1:
            c.rect(x0, y - sw / 2, x1 - x0, sw, fill=stroke, op=op)

    def vline(x, ya, yb, stroke, sw, op=1):
        ya, yb = max(ya, y0), min(yb, y1)
        if x0 < x < x1 and ya < yb:
            c.rect(x - sw / 2, ya, sw, yb - ya, fill=stroke, op=op)

    if motif == 'city':
        # concrete courses with a seam, bolts at the slab corners
        hline(16, stroke=dark, sw=1.3, op=0.7)
        vline(8, 16, 32, stroke=dark, sw=1.1, op=0.45)
        vline(24, 0, 16, stroke=dark, sw=1.1, op=0.45)
        for x, y in ((11, 11), (21, 27)):
            if x0 + 2 < x < x1 - 2 and y0 + 2 < y < y1 - 2:
                c.circle(x, y, 1.4, fill=light, stroke=dark, sw=0.7, op=0.8)
    elif motif == 'steel':
        # riveted plates: a seam down the middle, rivets along it
        vline(16, 0, 32, stroke=dark, sw=1.2, op=0.6)
        hline(31, stroke=dark, sw=1.0, op=0.4)
        for x, y in ((12.5, 9), (19.5, 9), (12.5, 24), (19.5, 24)):
            if x0 + 2 < x < x1 - 2 and y0 + 2 < y < y1 - 2:
                c.circle(x, y, 1.5, fill=light, stroke=INK, sw=0.8)
    elif motif == 'stone':
        # coursed ashlar: joints offset course to course, moss in the joints
        hline(16, stroke=dark, sw=1.5)
        vline(11, 0, 16, stroke=dark, sw=1.5)
        vline(24, 16, 32, stroke=dark, sw=1.5)
        if y0 < 16 < y1:
            c.ellipse(max(x0 + 3, min(x1 - 3, 18)), 17.2, 2.6, 1.1, fill='#6fae4a', op=0.7)
    elif motif == 'circus':
        # painted boards: diagonal stripes that meet their neighbours' stripes
        for k in range(-1, 4):
            xa = k * 12
            pts = [(xa, 32), (xa + 5, 32), (xa + 13, 0), (xa + 8, 0)]
            clipped = clip_poly(pts, x0, y0, x1, y1)
            if len(clipped) >= 3:
                c.poly(clipped, fill=light, op=0.22)


def top(c, motif, x0, y0, x1, light, dark):
    """The lit top of a block open above: the surface the hero runs on."""
    c.path(rounded(x0, y0, x1, y0 + 5, (0, 0, 0, 0)), fill=light, op=0.85)
    c.rect(x0 + 1.5, y0 + 0.9, x1 - x0 - 3, 1.1, fill=WHITE, op=0.45)
    c.rect(x0, y0 + 4.8, x1 - x0, 1.0, fill=dark, op=0.6)
    if motif == 'stone':
        # grass over the ruin's stones
        c.path(rounded(x0, y0, x1, y0 + 4, (0, 0, 0, 0)), fill='#5f9f3e')
        for gx in (x0 + 4, (x0 + x1) / 2, x1 - 4):
            c.poly([(gx - 2, y0 + 4), (gx, y0 + 7.5), (gx + 2, y0 + 4)], fill='#5f9f3e')
        c.rect(x0 + 1.5, y0 + 0.7, x1 - x0 - 3, 1.0, fill='#a6dd6e', op=0.8)
    elif motif == 'circus':
        c.rect(x0, y0 + 4.6, x1 - x0, 1.4, fill='#ffd23f')
    elif motif == 'steel':
        for hx in range(0, 32, 8):
            if x0 < hx + 2 and hx + 6 < x1:
                c.poly([(hx + 2, y0 + 4.6), (hx + 4, y0 + 0.6), (hx + 6, y0 + 0.6), (hx + 4, y0 + 4.6)],
                       fill='#ffd23f', op=0.55)


def clip_poly(pts, x0, y0, x1, y1):
    """Clips a convex polygon to a box (Sutherland-Hodgman)."""
    def clip(points, inside, cut):
        out = []
        for i, p in enumerate(points):
            q = points[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(cut(q, p))
                out.append(p)
            elif inside(q):
                out.append(cut(q, p))
        return out

    def at_x(x):
        return lambda q, p: (x, q[1] + (p[1] - q[1]) * (x - q[0]) / (p[0] - q[0]))

    def at_y(y):
        return lambda q, p: (q[0] + (p[0] - q[0]) * (y - q[1]) / (p[1] - q[1]), y)

    for inside, cut in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                        (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        pts = clip(pts, inside, cut)
        if not pts:
            break
    return pts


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


# Each world's block: face, light, shadow and the texture of its masonry.
STYLES = {1: ('#34406e', '#5a6aa3', '#222a4f', 'city'),
          2: ('#6b737d', '#a2abb5', '#454b53', 'steel'),
          3: ('#8c7b5a', '#b8a67c', '#5b4e38', 'stone'),
          4: ('#3a7bd5', '#ffffff', '#23508f', 'circus')}


def block_row(c, x0, x1, y, world):
    """A floor of the world's blocks from x0 to x1 (whole cells), as a level draws it."""
    n = int((x1 - x0 + 0.1) // T)
    for k in range(n):
        edges = (LEFT if k > 0 else 0) | (RIGHT if k < n - 1 else 0)
        with c.at(x0 + k * T, y):
            block(c, edges, *STYLES[world])


def make():
    out = []
    for w in (1, 2, 3, 4):
        base, light, dark, motif = STYLES[w]
        s = Sprite('sprtBlockM%d' % w, T, T, 17, origin=(0, 0), group='tiles',
                   comment='world %d solid block tile (obj_block): 17 edge variants, frame = '
                           'neighbours above 1, right 2, below 4, left 8; 16 inside a mass' % w,
                   autotile='edges')
        for edges in range(17):
            block(s.frame(edges), edges, base, light, dark, motif)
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
