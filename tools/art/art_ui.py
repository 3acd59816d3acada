"""Interface art shared by every world: the bar's icons and buttons, marks,
stars, finish icons, panel buttons, the achievement banner, backDark, the
level cards and the menu buttons that several screens use."""

import math
from svgkit import Sprite
from palette import (INK, WHITE, CREAM, UI_DARK, UI_PANEL, UI_GOLD, UI_GOLD_SH, UI_GREEN, UI_GREEN_SH,
                     UI_RED, UI_RED_SH, UI_BLUE, UI_BLUE_SH)
from glyphs import draw_text
from art_items import gem


# ---------------------------------------------------------------- icon pieces

def skull(c, cx, cy, r, ow=2):
    c.blob([(cx - r, cy - 0.1 * r), (cx - 0.8 * r, cy - 0.85 * r), (cx, cy - 1.05 * r), (cx + 0.8 * r, cy - 0.85 * r),
            (cx + r, cy - 0.1 * r), (cx + 0.7 * r, cy + 0.5 * r), (cx + 0.55 * r, cy + 0.95 * r),
            (cx - 0.55 * r, cy + 0.95 * r), (cx - 0.7 * r, cy + 0.5 * r)], fill=CREAM, stroke=INK, sw=ow)
    c.ellipse(cx - 0.4 * r, cy - 0.1 * r, 0.28 * r, 0.32 * r, fill=INK)
    c.ellipse(cx + 0.4 * r, cy - 0.1 * r, 0.28 * r, 0.32 * r, fill=INK)
    c.poly([(cx, cy + 0.2 * r), (cx - 0.13 * r, cy + 0.45 * r), (cx + 0.13 * r, cy + 0.45 * r)], fill=INK)
    for i in (-1, 0, 1):
        c.line(cx + i * 0.25 * r, cy + 0.62 * r, cx + i * 0.25 * r, cy + 0.92 * r, stroke=INK, sw=ow * 0.6)


def clock(c, cx, cy, r, ow=2, hand=60):
    c.rect(cx - r * 0.22, cy - r * 1.28, r * 0.44, r * 0.3, r=1, fill=UI_GOLD_SH, stroke=INK, sw=ow * 0.8)
    c.line(cx + r * 0.72, cy - r * 0.72, cx + r * 0.9, cy - r * 0.9, stroke=INK, sw=ow * 1.6)
    c.circle(cx, cy, r, fill=WHITE, stroke=INK, sw=ow)
    c.circle(cx, cy, r * 0.78, fill='#e9f4ff')
    for i in range(12):
        a = math.radians(i * 30)
        l = 0.16 if i % 3 == 0 else 0.08
        c.line(cx + r * (0.76 - l) * math.cos(a), cy + r * (0.76 - l) * math.sin(a),
               cx + r * 0.74 * math.cos(a), cy + r * 0.74 * math.sin(a), stroke=INK, sw=ow * 0.45)
    c.path([('M', cx, cy), ('L', cx, cy - r * 0.62)], stroke=UI_RED, sw=ow * 0.8)
    a = math.radians(hand - 90)
    c.line(cx, cy, cx + r * 0.45 * math.cos(a), cy + r * 0.45 * math.sin(a), stroke=INK, sw=ow * 0.9)
    c.circle(cx, cy, r * 0.1, fill=INK)


def jump_arc(c, x0, y0, w, h, ow=2, col=UI_BLUE):
    """A dotted arc with an arrow head: the jump."""
    pts = [(x0 + w * t, y0 - h * 4 * t * (1 - t)) for t in [i / 10.0 for i in range(11)]]
    c.polyline(pts[:8], stroke=INK, sw=ow * 3)
    c.polyline(pts[:8], stroke=col, sw=ow * 1.6)
    ex, ey = pts[8]
    px, py = pts[6]
    ang = math.atan2(ey - py, ex - px)
    L = ow * 4.5
    tip = (ex + math.cos(ang) * L * 0.6, ey + math.sin(ang) * L * 0.6)
    a1 = (ex + math.cos(ang + 2.3) * L, ey + math.sin(ang + 2.3) * L)
    a2 = (ex + math.cos(ang - 2.3) * L, ey + math.sin(ang - 2.3) * L)
    c.poly([tip, a1, a2], fill=col, stroke=INK, sw=ow)


def boot(c, x, y, s, ow=1.6):
    """A small sneaker, sole at y, pointing right, s = length."""
    c.path([('M', x, y), ('L', x, y - s * 0.55), ('Q', x + s * 0.1, y - s * 0.7, x + s * 0.35, y - s * 0.62),
            ('L', x + s * 0.5, y - s * 0.35), ('Q', x + s, y - s * 0.35, x + s, y - s * 0.08), ('L', x + s, y), ('Z',)],
           fill=WHITE, stroke=INK, sw=ow)
    c.line(x + s * 0.05, y - s * 0.12, x + s * 0.95, y - s * 0.12, stroke=UI_RED, sw=ow * 0.9)


def check(c, cx, cy, r, ow=2):
    c.circle(cx, cy, r, fill=UI_GREEN_SH)
    c.circle(cx, cy - r * 0.08, r * 0.92, fill=UI_GREEN)
    c.circle(cx, cy, r, stroke=INK, sw=ow)
    pts = [(cx - r * 0.45, cy + r * 0.02), (cx - r * 0.12, cy + r * 0.36), (cx + r * 0.5, cy - r * 0.36)]
    c.polyline(pts, stroke=INK, sw=r * 0.36)
    c.polyline(pts, stroke=WHITE, sw=r * 0.2)


def cross(c, cx, cy, r, ow=2):
    c.circle(cx, cy, r, fill=UI_RED_SH)
    c.circle(cx, cy - r * 0.08, r * 0.92, fill=UI_RED)
    c.circle(cx, cy, r, stroke=INK, sw=ow)
    for a, b in (((-1, -1), (1, 1)), ((-1, 1), (1, -1))):
        p = [(cx + a[0] * r * 0.38, cy + a[1] * r * 0.38), (cx + b[0] * r * 0.38, cy + b[1] * r * 0.38)]
        c.polyline(p, stroke=INK, sw=r * 0.36)
        c.polyline(p, stroke=WHITE, sw=r * 0.2)


def star_shape(c, cx, cy, r, full=True, ow=2):
    if full:
        c.star(cx, cy + r * 0.06, r, r * 0.5, fill=UI_GOLD_SH)
        c.star(cx, cy, r * 0.93, r * 0.46, fill=UI_GOLD)
        c.star(cx - r * 0.1, cy - r * 0.14, r * 0.42, r * 0.2, fill='#fff3b0', op=0.8)
        c.star(cx, cy + r * 0.03, r, r * 0.5, stroke=INK, sw=ow)
    else:
        c.star(cx, cy + r * 0.03, r, r * 0.5, fill='#2a2750', stroke=INK, sw=ow)
        c.star(cx, cy + r * 0.03, r * 0.62, r * 0.31, fill='#3b3870', op=0.8)


def crossed_gem(c, cx, cy, r, ow=2):
    gem(c, cx, cy, r, ow=ow)
    c.line(cx - r * 0.95, cy - r * 0.95, cx + r * 0.95, cy + r * 0.95, stroke=INK, sw=ow * 3.2)
    c.line(cx - r * 0.95, cy - r * 0.95, cx + r * 0.95, cy + r * 0.95, stroke=UI_RED, sw=ow * 1.7)


def tab(c, x, w, h, col, col_sh):
    """A bar button: a rounded tab hanging from the top edge."""
    c.path([('M', x, 0), ('L', x + w, 0), ('L', x + w, h - 12), ('Q', x + w, h, x + w - 12, h), ('L', x + 12, h),
            ('Q', x, h, x, h - 12), ('Z',)], fill=col_sh)
    c.path([('M', x, 0), ('L', x + w, 0), ('L', x + w, h - 16), ('Q', x + w, h - 5, x + w - 12, h - 5),
            ('L', x + 12, h - 5), ('Q', x, h - 5, x, h - 16), ('Z',)], fill=col)
    c.rect(x + 5, 3, w - 10, 6, r=3, fill=WHITE, op=0.25)
    c.path([('M', x, -2), ('L', x, h - 12), ('Q', x, h, x + 12, h), ('L', x + w - 12, h), ('Q', x + w, h, x + w, h - 12),
            ('L', x + w, -2)], stroke=INK, sw=2.5)


def pill(c, w, h, col, col_sh, label, icon=None, size=None):
    """Panel button: a fat pill with a word and an icon, centred in w x h."""
    x, y = 3, 3
    bw, bh = w - 6, h - 6
    c.rect(x, y + 3, bw, bh - 3, r=(bh - 3) / 2, fill=col_sh)
    c.rect(x, y, bw, bh - 4, r=(bh - 4) / 2, fill=col)
    c.rect(x + 12, y + 4, bw - 24, 7, r=3.5, fill=WHITE, op=0.3)
    c.rect(x, y, bw, bh, r=bh / 2, stroke=INK, sw=3)
    size = size or h * 0.4
    tw = draw_text(c, label, w / 2 + (12 if icon else 0), h / 2 + size / 2, size, fill=WHITE, outline=INK,
                   pen=size * 0.24, edge=size * 0.1)
    if icon:
        r = h * 0.26
        ix = w / 2 + 12 - tw / 2 - r * 1.45 - 4
        icon(c, ix, h / 2, r)


def icon_play(c, x, y, r):
    c.poly([(x - r * 0.7, y - r), (x + r, y), (x - r * 0.7, y + r)], fill=WHITE, stroke=INK, sw=2.2)


def icon_restart(c, x, y, r):
    pts = c.arc_pts(x, y, r * 0.8, r * 0.8, -60, 220)
    c.polyline(pts, stroke=INK, sw=r * 0.75)
    c.polyline(pts, stroke=WHITE, sw=r * 0.42)
    ex, ey = pts[0]
    c.poly([(ex - r * 0.55, ey - r * 0.35), (ex + r * 0.55, ey - r * 0.25), (ex + r * 0.05, ey + r * 0.55)],
           fill=WHITE, stroke=INK, sw=1.6)


def icon_exit(c, x, y, r):
    c.rect(x - r * 0.9, y - r, r * 1.1, r * 2, r=1.5, fill='#8a5a3c', stroke=INK, sw=2)
    c.circle(x - r * 0.05 - r * 0.25, y, r * 0.14, fill=UI_GOLD)
    p = [(x - r * 0.1, y), (x + r * 1.0, y)]
    c.polyline(p, stroke=INK, sw=r * 0.7)
    c.polyline(p, stroke=WHITE, sw=r * 0.38)
    c.poly([(x + r * 1.35, y), (x + r * 0.7, y - r * 0.55), (x + r * 0.7, y + r * 0.55)], fill=WHITE, stroke=INK, sw=1.6)


def icon_next(c, x, y, r):
    for dx in (-0.55, 0.35):
        c.poly([(x + dx * r - r * 0.5, y - r * 0.8), (x + dx * r + r * 0.5, y), (x + dx * r - r * 0.5, y + r * 0.8)],
               fill=WHITE, stroke=INK, sw=2)


def make():
    out = []
    S = lambda *a, **k: out.append(Sprite(*a, **k)) or out[-1]

    # ---- bar icons, at the exact sizes the bar stretches them to
    s = S('sprtNoDiamantes', 40, 42, 1, origin=(0, 0), group='ui',
          comment='bar icon, no-gems mission: a crossed-out gem; drawn 40x42')
    crossed_gem(s.frame(0), 20, 21, 16, ow=2)
    s = S('sprtMortes', 78, 43, 1, origin=(0, 0), group='ui',
          comment='bar icon, deaths budget: skull and a times sign, right end left clear for the number; 78x43')
    skull(s.frame(0), 22, 22, 17, ow=2.2)
    c = s.frame(0)
    for a, b in (((48, 14), (62, 28)), ((48, 28), (62, 14))):
        c.line(a[0], a[1], b[0], b[1], stroke=INK, sw=7)
        c.line(a[0], a[1], b[0], b[1], stroke=WHITE, sw=3.6)
    s = S('sprtSaltos', 51, 27, 1, origin=(0, 0), group='ui',
          comment='bar icon, jumps budget: a sneaker and its jump arc; 51x27')
    c = s.frame(0)
    jump_arc(c, 16, 22, 30, 18, ow=1.6)
    boot(c, 2, 25, 15, ow=1.6)
    s = S('sprtRelogio', 46, 44, 1, origin=(0, 0), group='ui',
          comment='bar icon, time budget: a stopwatch; 46x44')
    clock(s.frame(0), 23, 25, 17, ow=2.2)
    s = S('sprtDiamantes', 40, 42, 1, origin=(0, 0), group='ui',
          comment='bar icon, gems taken: a gem; 40x42')
    gem(s.frame(0), 20, 21, 16, ow=2)
    s = S('sprtDone', 38, 38, 1, origin=(0, 0), group='ui', comment='bar mark: mission met (star stored); 38x38')
    check(s.frame(0), 19, 19, 16.5, ow=2.2)
    s = S('sprtFail', 38, 38, 1, origin=(0, 0), group='ui', comment='bar mark: mission lost; 38x38')
    cross(s.frame(0), 19, 19, 16.5, ow=2.2)

    # ---- bar buttons, 62x72 tabs hanging from the top of the screen
    for name, col, sh, what in (('sprtRestartButton', UI_BLUE, UI_BLUE_SH, 'restart'),
                                ('sprtSkipButton', '#ff9a2e', '#c8621c', 'skip'),
                                ('sprtPauseButton', UI_GREEN, UI_GREEN_SH, 'pause')):
        s = S(name, 62, 72, 1, origin=(0, 0), group='ui',
              comment='bar button picture (%s), 62x72 tab hanging from the top; frame 0' % what)
        c = s.frame(0)
        tab(c, 4, 54, 64, col, sh)
        cx, cy = 31, 31
        if what == 'restart':
            icon_restart(c, cx, cy, 15)
        elif what == 'skip':
            for dx in (-9, 3):
                c.poly([(cx + dx - 6, cy - 11), (cx + dx + 7, cy), (cx + dx - 6, cy + 11)], fill=WHITE, stroke=INK, sw=2.2)
            c.rect(cx + 11, cy - 11, 5, 22, r=1.5, fill=WHITE, stroke=INK, sw=2.2)
        else:
            for dx in (-7, 7):
                c.rect(cx + dx - 4.5, cy - 12, 9, 24, r=2.5, fill=WHITE, stroke=INK, sw=2.4)

    # ---- finish panel pieces
    s = S('sprtStar', 40, 40, 1, origin=(20, 20), group='ui',
          comment='objStar1-3 on the finish panel: a star earned; centred, 40x40')
    star_shape(s.frame(0), 20, 21, 18.5, True, ow=2.4)
    s = S('sprtNoStar', 40, 40, 1, origin=(20, 20), group='ui',
          comment='objNoStar1-3 on the finish panel: a star missed; centred, 40x40')
    star_shape(s.frame(0), 20, 21, 18.5, False, ow=2.4)
    s = S('sprtFinishIcons', 38, 38, 5, origin=(19, 19), group='ui',
          comment='objFinishClock0-4 mission icons: 0 time, 1 gems, 2 no gems, 3 jumps, 4 deaths; centred')
    clock(s.frame(0), 19, 21, 14, ow=2)
    gem(s.frame(1), 19, 19, 15, ow=2)
    crossed_gem(s.frame(2), 19, 19, 15, ow=2)
    c = s.frame(3)
    jump_arc(c, 13, 30, 22, 20, ow=1.6)
    boot(c, 2, 33, 14, ow=1.6)
    skull(s.frame(4), 19, 20, 14.5, ow=2)

    for name, col, sh, label, icon, what in (
            ('sprtContinue', UI_GREEN, UI_GREEN_SH, 'PLAY', icon_play, 'objContinue (pause panel)'),
            ('sprtRestart', UI_BLUE, UI_BLUE_SH, 'RETRY', icon_restart, 'objRestart (pause and finish panels)'),
            ('sprtExit', UI_RED, UI_RED_SH, 'LEVELS', icon_exit, 'objExit (pause and finish panels)'),
            ('sprtFinishNext', UI_GOLD, UI_GOLD_SH, 'NEXT', icon_next, 'objFinishButton (finish panel)')):
        s = S(name, 200, 46, 1, origin=(100, 23), group='ui',
              comment='%s button; centred, 200x46' % what)
        pill(s.frame(0), 200, 46, col, sh, label, icon, size=17)

    # ---- achievement banner, hangs from the top centre of the view
    s = S('sprtAchievementNot', 380, 74, 1, origin=(190, 0), group='ui',
          comment='objAchievementNot banner: hangs from the view top centre (origin top middle)')
    c = s.frame(0)
    c.path([('M', 6, -2), ('L', 374, -2), ('L', 374, 56), ('Q', 374, 70, 360, 70), ('L', 20, 70), ('Q', 6, 70, 6, 56),
            ('Z',)], fill=UI_DARK, stroke=INK, sw=3)
    c.path([('M', 12, 0), ('L', 368, 0), ('L', 368, 54), ('Q', 368, 64, 358, 64), ('L', 22, 64), ('Q', 12, 64, 12, 54),
            ('Z',)], stroke=UI_GOLD, sw=2)
    # trophy
    tx, ty = 46, 32
    c.path([('M', tx - 13, ty - 18), ('L', tx + 13, ty - 18), ('Q', tx + 13, ty + 2, tx, ty + 5),
            ('Q', tx - 13, ty + 2, tx - 13, ty - 18), ('Z',)], fill=UI_GOLD, stroke=INK, sw=2.2)
    for sx in (-1, 1):
        c.path([('M', tx + sx * 12, ty - 14), ('Q', tx + sx * 22, ty - 14, tx + sx * 18, ty - 4),
                ('Q', tx + sx * 15, ty + 1, tx + sx * 8, ty)], stroke=INK, sw=2.2)
    c.rect(tx - 3, ty + 4, 6, 8, fill=UI_GOLD_SH, stroke=INK, sw=1.8)
    c.rect(tx - 10, ty + 12, 20, 6, r=2, fill=UI_GOLD_SH, stroke=INK, sw=1.8)
    c.star(tx, ty - 8, 6, 3, fill=WHITE, op=0.9)
    draw_text(c, 'ACHIEVEMENT', 214, 30, 15, fill=UI_GOLD, outline=INK, pen=3.2, edge=1.3)
    draw_text(c, 'UNLOCKED!', 214, 54, 13, fill=WHITE, outline=INK, pen=2.8, edge=1.2)

    # ---- backDark: a dark veil with a vignette, stretched over the view
    s = S('backDark', 896, 504, 1, origin=(0, 0), group='backgrounds', kind='background',
          comment='backDark: dark veil, stretched over the whole view on the secondary screens')
    c = s.frame(0)
    c.rect(0, 0, 896, 504, fill='#0a0820', op=0.45)
    for i, (rx, ry, op) in enumerate(((600, 380, 0.12), (520, 320, 0.1), (440, 260, 0.08))):
        pass
    for y0, h, op in ((0, 30, 0.2), (0, 14, 0.2), (474, 30, 0.2), (490, 14, 0.2)):
        c.rect(0, y0, 896, h, fill='#0a0820', op=op)
    for x0, w, op in ((0, 40, 0.15), (856, 40, 0.15)):
        c.rect(x0, 0, w, 504, fill='#0a0820', op=op)

    # ---- level cards: 31 frames, frame n = level n (frame 0 unused), drawn as a square
    s = S('sprtNiveisCity', 62, 62, 31, origin=(0, 0), group='menus',
          comment='level select card objLevel<n>: frame n shows the number n (frame 0 unused), drawn stretched '
                  'to a 62x62 square; the same cards serve all four worlds')
    for n in range(31):
        c = s.frame(n)
        c.rect(2, 4, 58, 56, r=10, fill='#c9cfe8')
        c.rect(2, 2, 58, 55, r=10, fill=WHITE)
        c.rect(7, 6, 48, 8, r=4, fill='#eef1ff')
        c.rect(2, 2, 58, 58, r=10, stroke=INK, sw=3)
        if n:
            draw_text(c, str(n), 31, 36, 20, fill=UI_PANEL, outline=None, pen=5.0,
                      spacing=1.1 if n >= 10 else 1.35)
        c.rect(8, 42, 46, 13, r=6.5, fill='#dfe3f5')
    s = S('sprtStars', 62, 62, 4, origin=(0, 0), group='menus',
          comment='level select star overlay over a card: frame 0..3 = stars earned on that level; 62x62')
    for k in range(4):
        c = s.frame(k)
        for i in range(3):
            star_shape(c, 14 + i * 17, 48, 8.6, full=i < k, ow=1.6)

    # ---- back button (menus) and the intro skip button
    s = S('sprtBackButton', 62, 72, 1, origin=(0, 0), group='menus',
          comment='objBackButtonTop: back arrow tab, drawn stretched to 62x72 at the top-left')
    c = s.frame(0)
    tab(c, 4, 54, 64, UI_RED, UI_RED_SH)
    p = [(42, 31), (22, 31)]
    c.polyline(p, stroke=INK, sw=11)
    c.polyline(p, stroke=WHITE, sw=6)
    c.poly([(14, 31), (27, 19), (27, 43)], fill=WHITE, stroke=INK, sw=2.4)
    s = S('sprtM1IntroSkip', 150, 46, 1, origin=(0, 23), group='menus',
          comment='objM1IntroSkip: "play" button of the world-1 intro; origin at its left middle')
    pill(s.frame(0), 150, 46, UI_GOLD, UI_GOLD_SH, 'PLAY', icon_next, size=17)
    return out
