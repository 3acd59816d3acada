#!/usr/bin/env python3
"""Compose mock screens from the sprites, to judge the art in context.

usage: mock_scene.py OUT_DIR [WIDTH...]      (default widths 896 and 672)

Writes level_W.png (a world-1 level with the bar), pause_W.png, finish_W.png
and more, laid out as the game lays them out (bar positions scaled by W/896,
panels at the view centre).  The composition uses nested <svg> viewports,
which only the preview renderer (rsvg-convert) needs; the game never loads
these files.
"""

import configparser
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SPR = os.path.join(HERE, '..', '..', 'assets', 'sprites')
sys.path.insert(0, HERE)

cp = configparser.ConfigParser(inline_comment_prefixes=(';',), interpolation=None)
cp.optionxform = str
cp.read(os.path.join(SPR, 'sprites.ini'))
_cache = {}


def inner(name):
    if name not in _cache:
        t = open(os.path.join(SPR, name + '.svg')).read()
        _cache[name] = re.sub(r'^<svg[^>]*>', '', t.strip()).rsplit('</svg>', 1)[0]
    return _cache[name]


def put(name, x, y, frame=0, w=None, h=None, at_origin=True, op=1.0, mirror=False):
    """Place frame of sprite with its origin at (x,y); w/h stretch it."""
    s = cp[name]
    fw, fh = int(s['width']), int(s['height'])
    ox, oy = float(s['xorigin']), float(s['yorigin'])
    dw, dh = (w or fw), (h or fh)
    if at_origin:
        x -= ox * dw / fw
        y -= oy * dh / fh
    body = '<svg x="%g" y="%g" width="%g" height="%g" viewBox="%g 0 %d %d" preserveAspectRatio="none" ' \
           'overflow="hidden">%s</svg>' % (x, y, dw, dh, frame * fw, fw, fh, inner(name))
    if mirror:
        body = '<g transform="translate(%g 0) scale(-1 1)">%s</g>' % (2 * (x + dw / 2), body)
    if op < 1:
        body = '<g opacity="%g">%s</g>' % (op, body)
    return body


def tiled(name, x0, W, y, parallax_x=0):
    s = cp[name]
    fw = int(s['width'])
    out = []
    x = x0 - (parallax_x % fw)
    while x < W:
        out.append(put(name, x, y, at_origin=False))
        x += fw
    return ''.join(out)


def numtext(val, x, y, size=22):
    from svgkit import Sprite
    from glyphs import draw_text
    s = Sprite('tmp', 2000, 600, 1)
    draw_text(s.frame(0), str(val), x, y, size, fill='#ffffff', outline=None, pen=size * 0.22, align='left')
    return '\n'.join(s.frame(0).out)


LEVEL = [
    "............................",
    "............................",
    "............................",
    "..........................J.",
    "..................g.......J.",
    ".......g.................SJ.",
    "............BBBBB.........J.",
    "J.........................J.",
    "J...........EE.......BBBB.J.",
    "J...........EE..............",
    "J.....g.....EE.........L....",
    "J..H........EE.....s........",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBB",
]


def level_svg(W, world=1, bar=True, comb=2, overlay=None):
    H = 504
    parts = []
    parts.append(tiled('backM%dLit' % world if world == 1 else 'backM%dLayer0' % world, 0, W, 0, 40))
    if world == 1:
        parts.append(tiled('backM1Layer1', 0, W, 0, 120))
    else:
        parts.append(tiled('backM%dLayer1' % world, 0, W, 0, 80))
        parts.append(tiled('backM%dLayer2' % world, 0, W, 0, 160))
    for j, row in enumerate(LEVEL):
        for i, ch in enumerate(row):
            x, y = i * 32, j * 32 - 8
            if x > W:
                continue
            if ch == 'B':
                parts.append(put('sprtBlockM%d' % world, x, y))
            elif ch == 'J':
                parts.append(put('sprtWallJumpM%d' % world, x, y))
            elif ch == 'S':
                parts.append(put('sprtWallDownM%d' % world, x, y))
            elif ch == 'E' and world == 1:
                parts.append(put('sprtM1Electric', x, y, frame=(i + j) % 2))
            elif ch == 's' and world == 1:
                parts.append(put('sprtM1Switch', x, y, frame=0))
            elif ch == 'g':
                parts.append(put('sprtGem', x + 16, y + 16))
            elif ch == 'L':
                parts.append(put('sprtLightR', x + 16, y + 8, frame=2))
            elif ch == 'H':
                parts.append(put('sprtPlayerWalkRight', x + 16, y + 24 - 8, frame=1))
    parts.append(put('sprtJumpUR', 520, 250))
    if bar:
        sc = W / 896.0
        parts.append('<rect x="0" y="0" width="%g" height="%g" fill="#000000" opacity="0.9"/>' % (W, 56 * sc))
        if comb == 2:
            icons = [('sprtMortes', 10, 78, 43), ('sprtSaltos', 134, 51, 27), ('sprtDiamantes', 244, 40, 42)]
            anchors = [85, 195, 294]
        else:
            icons = [('sprtNoDiamantes', 10, 40, 42), ('sprtRelogio', 120, 46, 44), ('sprtDiamantes', 230, 40, 42)]
            anchors = [66, 181, 280]
        for n, x, w, h in icons:
            parts.append(put(n, x * sc, 7, w=w * sc, h=h * sc, at_origin=False))
        parts.append(numtext(3, anchors[0] * sc, 38))
        parts.append(put('sprtDone', anchors[1] * sc, 10, w=38 * sc, h=38 * sc, at_origin=False))
        parts.append(numtext(1, anchors[2] * sc, 38))
        for n, x in (('sprtRestartButton', 678), ('sprtSkipButton', 750), ('sprtPauseButton', 822)):
            parts.append(put(n, x * sc, 0, w=62 * sc, h=72 * sc, at_origin=False))
    if overlay:
        parts.append(overlay(W))
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>' % (
        W, H, W, H, ''.join(parts))


def pause_overlay(world):
    def f(W):
        p = [put('sprtM%dPause' % world, W / 2, 252, frame=19)]
        for n, y in (('sprtContinue', 250), ('sprtRestart', 305), ('sprtExit', 360)):
            p.append(put(n, W / 2, y))
        return ''.join(p)
    return f


def finish_overlay(world):
    def f(W):
        sc = W / 896.0
        p = [put('sprtM%dComplete' % world, W / 2, 252, frame=19)]
        for i, (x, fr, star) in enumerate(((393, 4, 1), (448, 3, 1), (503, 1, 0))):
            p.append(put('sprtFinishIcons', x * sc, 226, frame=fr))
            p.append(put('sprtStar' if star else 'sprtNoStar', x * sc, 187))
        for n, y in (('sprtFinishNext', 300), ('sprtRestart', 350), ('sprtExit', 400)):
            p.append(put(n, W / 2, y))
        return ''.join(p)
    return f


def transition_overlay(world, frame):
    return lambda W: put('sprtM%dTransition' % world, W / 2, 252, frame=frame)


def screen(W, parts, H=504):
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' \
           '<rect width="%d" height="%d" fill="#05061a"/>%s</svg>' % (W, H, W, H, W, H, ''.join(parts))


def halves(base, W):
    return [put(base + '1', W / 2 - 448, 0, at_origin=False), put(base + '2', W / 2, 0, at_origin=False)]


def menu_screens(W):
    sc = W / 896.0
    out = {}
    out['splash'] = screen(W, halves('backOrvane', W))
    p = halves('backMainMenu', W)
    p += [put('sprtPlay', 607 * sc, 77), put('sprtSettings', 607 * sc, 137), put('sprtFB', 524 * sc, 280),
          put('sprtTwitter', 607 * sc, 280), put('sprtSite', 690 * sc, 280), put('sprtMoreGames', 203 * sc, 456),
          put('sprtExitGame', 822 * sc, 0), put('sprtTarnelChar', W / 2 - 175, 155, frame=3),
          put('sprtLogoMain', 607 * sc, 422)]
    out['mainmenu'] = screen(W, p)
    p = halves('backOptions', W)
    p += [put('sprtSound', 650 * sc, 167), put('sprtHTP', 650 * sc, 242), put('sprtAchievements', 650 * sc, 314),
          put('sprtCredits', 650 * sc, 387), put('sprtFrame', 305 * sc, 151), put('sprtBackButton', 10, 0, w=62 * sc, h=72 * sc, at_origin=False)]
    out['options'] = screen(W, p)
    p = halves('backMenuMundos', W)
    p += [put('sprtMundo1', W / 2 - 42, 117), put('sprtMundo2', W / 2 - 191, 185, frame=1),
          put('sprtMundo3', W / 2 - 158, 288, frame=2), put('sprtMundo4', 482 * sc, 362, frame=2),
          put('sprtMundo5', 652 * sc, 401), put('sprtBackButton', 10, 0, w=62 * sc, h=72 * sc, at_origin=False)]
    out['mundos'] = screen(W, p)
    for w in (1, 2, 3, 4):
        p = [put('backM%dLit' % w if w == 1 else 'backM%dLayer0' % w, 0, 0, at_origin=False)] \
            if ('backM%dLayer0' % w in cp or w == 1) else []
        p += [put('sprtHeaderTop', 0, 0, frame=w - 1, w=W, h=124 * sc, at_origin=False),
              put('sprtHeaderName', 82 * sc, 20, frame=w - 1, w=404 * sc, h=56 * sc, at_origin=False),
              put('sprtBackButton', 10, 0, w=62 * sc, h=72 * sc, at_origin=False)]
        for n in range(1, 31):
            cx, r = (n - 1) % 10, (n - 1) // 10
            x, y = (12 + 88 * cx) * sc, [129.5, 241, 352.5][r]
            p.append(put('sprtNiveisCity', x, y, frame=n, w=62 * sc, h=62 * sc, at_origin=False))
            p.append(put('sprtStars', x, y, frame=(n * 7) % 4, w=62 * sc, h=62 * sc, at_origin=False))
        out['levels%d' % w] = screen(W, p)
    p = halves('backAchievements', W) + [put('backDark', 0, 0, w=W, h=504, at_origin=False),
                                         put('sprtAchievementsT', W / 2, 50)]
    for i in range(6):
        p.append(put('sprtAUnlocked' if i % 3 != 1 else 'sprtABlocked', W / 2, 150 + 64 * i, frame=i))
    p.append(put('sprtBackButton', 10, 0, w=62 * sc, h=72 * sc, at_origin=False))
    out['achievements'] = screen(W, p)
    out['htp'] = screen(W, [put('backDark', 0, 0, w=W, h=504, at_origin=False), put('backHTP1', W / 2 - 256, 0, at_origin=False)])
    out['credits'] = screen(W, halves('backCredits', W))
    out['uc'] = screen(W, [put('backDark', 0, 0, w=W, h=504, at_origin=False), put('backUC', W / 2 - 256, 0, at_origin=False)])
    out['intro'] = screen(W, [put('backM1Intro4', W / 2 - 256, 0, at_origin=False),
                              put('sprtM1IntroSkip', 650 * sc, 464)])
    return out


def render(svg, out):
    tmp = out[:-4] + '.svg'
    open(tmp, 'w').write(svg)
    subprocess.run(['rsvg-convert', '-o', out, tmp], check=True)
    os.remove(tmp)
    print('wrote', out)


def main(argv):
    out = argv[1] if len(argv) > 1 else '/tmp/tarnel-mock'
    widths = [int(a) for a in argv[2:]] or [896, 672]
    os.makedirs(out, exist_ok=True)
    worlds = [w for w in (1, 2, 3, 4) if ('sprtM%dPause' % w) in cp and ('sprtBlockM%d' % w) in cp
              and (w == 1 or 'backM%dLayer0' % w in cp)]
    for W in widths:
        for w in worlds:
            render(level_svg(W, w, comb=2 if w % 2 else 3), os.path.join(out, 'level%d_%d.png' % (w, W)))
        render(level_svg(W, 1, overlay=pause_overlay(1)), os.path.join(out, 'pause1_%d.png' % W))
        render(level_svg(W, 1, bar=False, overlay=finish_overlay(1)), os.path.join(out, 'finish1_%d.png' % W))
        if 'sprtTutorialCards' in cp:
            for k in (0, 2):
                render(level_svg(W, 1, overlay=lambda W, k=k: put('sprtTutorialCards', W / 2, 252, frame=k)),
                       os.path.join(out, 'card%d_%d.png' % (k, W)))
        if 'sprtPlay' in cp:
            for name, svg in menu_screens(W).items():
                render(svg, os.path.join(out, '%s_%d.png' % (name, W)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
