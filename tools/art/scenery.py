"""Helpers for backgrounds that the engine repeats side by side.

wrap(c, W, x, w, draw) draws an element spanning [x, x+w) and, where it
crosses an edge, its copy one width over, so the left and right edges of the
picture meet without a seam.
"""

from svgkit import mix


def wrap(W, x, w, draw):
    draw(x)
    if x + w > W:
        draw(x - W)
    if x < 0:
        draw(x + W)


def sky_bands(c, W, H, stops, y0=0, y1=None, n=14):
    """Flat colour bands from stops [(t, colour)], a stepped gradient."""
    y1 = H if y1 is None else y1
    for i in range(n):
        t = (i + 0.5) / n
        col = None
        for (ta, ca), (tb, cb) in zip(stops, stops[1:]):
            if ta <= t <= tb:
                col = mix(ca, cb, (t - ta) / (tb - ta))
                break
        col = col or stops[-1][1]
        ya = y0 + (y1 - y0) * i / n
        yb = y0 + (y1 - y0) * (i + 1) / n + 0.6
        c.rect(-1, ya, W + 2, yb - ya, fill=col)
