"""Tarnel, the hero: a round red runner with a yellow scarf.

One posable figure (draw_hero) drawn facing right in a 48x48 frame with its
origin at (24,24) and its feet at y 46; every animation below is a list of
poses computed from the frame number.  Left-facing images are the same poses
mirrored about x = 24, so the collision box 14,6,34,46 fits all of them.
"""

import math
from svgkit import Sprite, Rng, ease, mix
from palette import (INK, WHITE, HERO, HERO_SH, HERO_HI, BELLY, SCARF, SCARF_SH, LEGS, SHOE,
                     SHOE_SH, TUFT)
from glyphs import draw_text

OW = 1.7          # outline width at hero scale
BBOX = (14, 6, 34, 46)

BODY = [(0, -14.5), (7.5, -12.8), (11, -6), (11.6, 3), (9.4, 10.6), (0, 13.6), (-9.4, 10.6),
        (-11.6, 3), (-11, -6), (-7.5, -12.8)]


class Pose:
    def __init__(self, **kw):
        self.by = 0.0            # body bob (down positive)
        self.lean = 0.0          # body tilt, degrees clockwise (forward)
        self.sx = 1.0
        self.sy = 1.0
        self.legs = [(0, 0), (0, 0)]     # (hip angle, knee bend), back leg first; + = forward
        self.arms = [(-20, 20), (20, 20)]  # (shoulder angle, elbow bend), back arm first
        self.look = (1.0, 0.0)
        self.blink = 0.0
        self.eyes = 'normal'     # normal, x, happy, wide, spiral
        self.mouth = 'smile'     # smile, open, o, grit, flat, grin
        self.scarf_dir = 180.0   # where the tails blow, degrees (180 = backwards)
        self.scarf_phase = 0.0
        self.scarf_len = 13.0
        self.tuft = 0.0          # tuft sway degrees
        self.body_col = HERO
        self.flat = None         # None or colour: draw a silhouette only
        self.reach = 1.0         # arm length factor (a wave needs a longer arm)
        self.__dict__.update(kw)


def limb(c, x0, y0, a, k, l1, l2, col, w, end=None, end_r=2.1, end_col=WHITE, shoe=False):
    ra = math.radians(a)
    kx, ky = x0 + l1 * math.sin(ra), y0 + l1 * math.cos(ra)
    rb = math.radians(a - k)
    fx, fy = kx + l2 * math.sin(rb), ky + l2 * math.cos(rb)
    pts = [(x0, y0), (kx, ky), (fx, fy)]
    c.polyline(pts, stroke=INK, sw=w + 2 * OW * 0.8)
    c.polyline(pts, stroke=col, sw=w)
    if shoe:
        # shoe points forward, tilts a little with the shin
        ang = (a - k) * 0.35
        with c.at(fx, fy, rot=-ang):
            c.ellipse(1.3, 0.2, 3.3, 1.9, fill=SHOE, stroke=INK, sw=OW * 0.9)
            c.path([('M', -1.6, 0.9), ('Q', 1.3, 2.6, 4.4, 0.9)], stroke=SHOE_SH, sw=1.0)
            c.line(0.4, -1.0, 1.6, 0.6, stroke=HERO, sw=0.9)
    elif end:
        c.circle(fx, fy, end_r, fill=end_col, stroke=INK, sw=OW * 0.85)
    return fx, fy


def scarf_tail(c, x0, y0, direction, length, amp, phase, width):
    d = math.radians(direction)
    ux, uy = math.cos(d), math.sin(d)
    px, py = -uy, ux
    n = 7
    top, bot = [], []
    for i in range(n + 1):
        t = i / n
        s = length * t
        wv = amp * t * math.sin(phase + t * 3.2)
        w = width * (1 - 0.45 * t)
        cx, cy = x0 + ux * s + px * wv, y0 + uy * s + py * wv
        top.append((cx + px * w / 2, cy + py * w / 2))
        bot.append((cx - px * w / 2, cy - py * w / 2))
    pts = top + bot[::-1]
    c.blob(pts, tension=0.6, fill=SCARF, stroke=INK, sw=OW * 0.9)


def draw_hero(c, p):
    """Draw the hero facing right on canvas c (48x48 local frame)."""
    hx, hy = 24, 35 + p.by
    bcx, bcy = 24, 23 + p.by
    flat = p.flat

    def body_frame():
        return c.at(0, 0, rot=p.lean, pivot=(hx, hy))

    # back leg and back arm
    with body_frame():
        lb = p.legs[0]
    limb_origin_b = (hx - 3.6, hy)
    limb_origin_f = (hx + 3.2, hy)
    if flat:
        _silhouette(c, p, hx, hy, bcx, bcy)
        return
    limb(c, limb_origin_b[0], limb_origin_b[1], lb[0], lb[1], 4.6, 4.8, mix(LEGS, '#000000', 0.2), 3.6,
         shoe=True)
    with body_frame():
        sxb, syb = bcx - 7.5, bcy + 4.5
        limb(c, sxb, syb, p.arms[0][0], p.arms[0][1], 5.0, 4.6, HERO_SH, 3.0, end=True, end_r=2.1,
             end_col=SHOE_SH)
        # scarf tails behind the body
        scarf_tail(c, bcx - 8.5, bcy + 2.0, p.scarf_dir - 8, p.scarf_len, 2.6, p.scarf_phase, 5.2)
        scarf_tail(c, bcx - 8.5, bcy + 3.2, p.scarf_dir + 10, p.scarf_len * 0.8, 2.2, p.scarf_phase + 1.7, 4.4)
    # front leg below the body
    lf = p.legs[1]
    limb(c, limb_origin_f[0], limb_origin_f[1], lf[0], lf[1], 4.6, 4.8, LEGS, 3.6, shoe=True)
    with body_frame():
        with c.at(0, 0, sx=p.sx, sy=p.sy, pivot=(hx, hy)):
            # tuft on top
            with c.at(bcx + 1.5, bcy - 13.6, rot=p.tuft):
                c.blob([(-2.2, 1.2), (-3.4, -3.2), (-0.6, -1.6), (0.6, -5.6), (2.4, -1.2), (2.6, 1.4)],
                       tension=0.5, fill=TUFT, stroke=INK, sw=OW * 0.9)
            body = [(bcx + x, bcy + y) for x, y in BODY]
            c.blob(body, fill=HERO_SH)
            lit = [(bcx + 0.9 + x * 0.9, bcy - 0.9 + y * 0.9) for x, y in BODY]
            c.blob(lit, fill=p.body_col)
            c.ellipse(bcx + 4.5, bcy - 8.5, 3.4, 2.2, fill=HERO_HI, op=0.75)
            c.blob(body, stroke=INK, sw=OW)
            # belly
            c.ellipse(bcx + 2.6, bcy + 5.6, 6.0, 5.4, fill=BELLY, stroke=INK, sw=OW * 0.6)
            c.ellipse(bcx + 1.5, bcy + 7.0, 4.4, 3.2, fill='#f3c7a0', op=0.45)
            # scarf wrap
            c.blob([(bcx - 11.2, bcy + 0.4), (bcx, bcy + 1.8), (bcx + 11.2, bcy + 0.2), (bcx + 11.0, bcy + 3.8),
                    (bcx, bcy + 5.4), (bcx - 11.0, bcy + 4.2)], tension=0.7, fill=SCARF, stroke=INK, sw=OW * 0.9)
            c.path([('M', bcx - 9.8, bcy + 3.6), ('Q', bcx, bcy + 5.2, bcx + 9.8, bcy + 3.4)], stroke=SCARF_SH, sw=1.1)
            c.circle(bcx - 9.5, bcy + 2.4, 2.2, fill=SCARF, stroke=INK, sw=OW * 0.8)
            face(c, p, bcx, bcy)
        # front arm over the body
        sxf, syf = bcx + 5.0, bcy + 4.6
        limb(c, sxf, syf, p.arms[1][0], p.arms[1][1], 5.0 * p.reach, 4.6 * p.reach, HERO, 3.0, end=True, end_r=2.3)


def face(c, p, bcx, bcy):
    lx, ly = p.look
    ex = [bcx + 1.2, bcx + 7.4]
    ey = bcy - 5.2
    for i, x in enumerate(ex):
        rx, ry = (3.0, 3.9) if i == 1 else (2.7, 3.6)
        if p.eyes == 'x':
            c.line(x - 2, ey - 2, x + 2, ey + 2, stroke=INK, sw=1.6)
            c.line(x - 2, ey + 2, x + 2, ey - 2, stroke=INK, sw=1.6)
            continue
        if p.eyes == 'happy':
            c.polyline([(x - 2.3, ey + 0.8), (x, ey - 1.6), (x + 2.3, ey + 0.8)], stroke=INK, sw=1.6)
            continue
        if p.eyes == 'spiral':
            pts = [(x + 0.3 * t * math.cos(t), ey + 0.3 * t * math.sin(t)) for t in [j * 0.5 for j in range(18)]]
            c.ellipse(x, ey, rx, ry, fill=WHITE, stroke=INK, sw=OW * 0.8)
            c.polyline(pts, stroke=INK, sw=0.9)
            continue
        b = p.blink
        if b >= 0.95:
            c.path([('M', x - 2.4, ey + 0.4), ('Q', x, ey + 1.8, x + 2.4, ey + 0.4)], stroke=INK, sw=1.5)
            continue
        ry2 = ry * (1 - b)
        c.ellipse(x, ey, rx, ry2, fill=WHITE, stroke=INK, sw=OW * 0.8)
        pr = 1.9 if p.eyes != 'wide' else 1.3
        px = x + lx * (rx - pr - 0.3)
        py = ey + ly * (ry2 - pr - 0.3) * 0.8
        c.ellipse(px, py, pr, min(pr, ry2 * 0.8), fill=INK)
        c.circle(px + 0.6, py - 0.7, 0.6, fill=WHITE)
    mx, my = bcx + 4.8, bcy - 0.4
    m = p.mouth
    if m == 'smile':
        c.path([('M', mx - 2.2, my - 0.6), ('Q', mx, my + 1.6, mx + 2.2, my - 0.8)], stroke=INK, sw=1.2)
    elif m == 'grin':
        c.path([('M', mx - 2.6, my - 0.9), ('Q', mx, my + 2.6, mx + 2.6, my - 1.1), ('Z',)], fill='#7a1f2c', stroke=INK, sw=1.0)
    elif m == 'open':
        c.ellipse(mx, my + 0.2, 1.9, 1.5, fill='#7a1f2c', stroke=INK, sw=1.0)
    elif m == 'o':
        c.ellipse(mx, my + 0.4, 1.2, 1.5, fill='#7a1f2c', stroke=INK, sw=1.0)
    elif m == 'grit':
        c.rect(mx - 2.2, my - 0.8, 4.4, 2.0, r=0.8, fill=WHITE, stroke=INK, sw=0.9)
        c.line(mx, my - 0.8, mx, my + 1.2, stroke=INK, sw=0.6)
    elif m == 'flat':
        c.line(mx - 1.8, my, mx + 1.8, my, stroke=INK, sw=1.2)
    elif m == 'wavy':
        c.polyline([(mx - 2.4, my), (mx - 1.2, my - 0.8), (mx, my), (mx + 1.2, my - 0.8), (mx + 2.4, my)],
                   stroke=INK, sw=1.0)


def _silhouette(c, p, hx, hy, bcx, bcy):
    col = p.flat
    with c.at(0, 0, rot=p.lean, pivot=(hx, hy)):
        with c.at(0, 0, sx=p.sx, sy=p.sy, pivot=(hx, hy)):
            c.blob([(bcx + x, bcy + y) for x, y in BODY], fill=col)
            c.blob([(bcx + 1.5 - 2.2, bcy - 12.4), (bcx + 1.5 - 3.4, bcy - 16.8), (bcx + 1.5 + 0.6, bcy - 19.2),
                    (bcx + 1.5 + 2.6, bcy - 12.2)], fill=col)


# ---------------------------------------------------------------- poses

def run_pose(t):
    ph = 2 * math.pi * t
    legs = []
    for i in (0, 1):
        phi = ph + math.pi * i
        a = 40 * math.sin(phi)
        k = 12 + 60 * max(0.0, math.cos(phi))
        legs.append((a, k))
    return Pose(by=-0.7 - 0.8 * math.cos(2 * ph), lean=7,
                legs=legs,
                arms=[(48 * math.sin(ph), 50), (-48 * math.sin(ph), 50)],
                scarf_dir=172 + 8 * math.sin(ph), scarf_phase=-ph * 2, scarf_len=13,
                look=(1, -0.1), tuft=-10 + 6 * math.sin(2 * ph), mouth='smile')


def jump_up_pose(k):
    w = math.sin(k * math.pi)
    return Pose(by=-1.5, lean=4, sy=1.06, sx=0.96,
                legs=[(-25, 35), (62, 95)],
                arms=[(-60 - 8 * w, 20), (128 + 10 * w, -20)],
                scarf_dir=118 + 6 * w, scarf_phase=k * 3, scarf_len=12,
                look=(0.8, -0.8), mouth='open', tuft=-28)


def jump_down_pose(k):
    w = math.sin(k * math.pi)
    return Pose(by=-2.4, lean=-3, sy=0.98,
                legs=[(-14, 22 + 10 * w), (24, 38 - 8 * w)],
                arms=[(-140 - 14 * w, -30), (140 + 14 * w, 30)],
                scarf_dir=218 - 8 * w, scarf_phase=k * 3, scarf_len=12,
                look=(0.6, 0.9), eyes='wide', mouth='o', tuft=18)


def slide_pose(k):
    # facing right, back pressed to a wall on the left, falling down it
    return Pose(by=-1.0, lean=-16,
                legs=[(-60, -30), (30, 75)],
                arms=[(-150, 10), (70, 60)],
                scarf_dir=250 + 6 * math.sin(k * 2.1), scarf_phase=k * 2.1, scarf_len=12,
                look=(1, 0.2), mouth='grit', tuft=35)


def dash_pose(k):
    return Pose(by=1.5, lean=28,
                legs=[(-70, 10), (65, 55)],
                arms=[(-100, -10), (-80, 20)],
                scarf_dir=182 + 5 * math.sin(k * 3.1), scarf_phase=k * 3.1, scarf_len=15,
                look=(1, 0), mouth='grin', tuft=-55)


def float_pose(t):
    ph = 2 * math.pi * t
    return Pose(by=-5 + 0.8 * math.sin(ph), lean=0,
                legs=[(-32 - 6 * math.sin(ph), 30), (32 + 6 * math.sin(ph), 30)],
                arms=[(-128 + 12 * math.sin(ph), -35), (128 - 12 * math.sin(ph), 35)],
                scarf_dir=100 + 20 * math.sin(ph), scarf_phase=ph, scarf_len=11,
                eyes='happy', mouth='smile', tuft=10 * math.sin(ph))


def swim_pose(t):
    ph = 2 * math.pi * t
    return Pose(by=-1.0, lean=0,
                legs=[(-40 + 28 * math.sin(ph), 20), (-40 - 28 * math.sin(ph), 20)],
                arms=[(70 + 60 * math.sin(ph), 30 + 30 * math.cos(ph)), (95 - 55 * math.sin(ph), 20 + 25 * math.cos(ph))],
                scarf_dir=205 + 10 * math.sin(ph), scarf_phase=ph * 1.5, scarf_len=12,
                look=(1, -0.7), mouth='o' if math.sin(ph) > 0.3 else 'smile', tuft=-40)


def hero_sprite(name, frames, pose_fn, comment, extra=None, left=False, rot=0.0):
    s = Sprite(name, 48, 48, frames, origin=(24, 24), bbox=BBOX, comment=comment, group='hero')
    for k in range(frames):
        c = s.frame(k)
        p = pose_fn(k)
        ctx = c.mirrored(24) if left else c.at(0, 0)
        with ctx:
            if extra:
                extra(c, k, 'back')
            with c.at(0, 0, rot=rot, pivot=(24, 24)):
                draw_hero(c, p)
            if extra:
                extra(c, k, 'front')
    return s


def speed_lines(c, k, layer):
    if layer != 'back':
        return
    r = Rng(7 + k)
    for i, y in enumerate((16, 23, 31, 38)):
        x0 = 1 + r.uniform(0, 4)
        c.line(x0, y + k % 2, x0 + 7 + r.uniform(0, 5), y + k % 2, stroke=WHITE, sw=1.6, op=0.75)


def slide_dust(c, k, layer):
    if layer != 'front':
        return
    for i in range(3):
        ph = (k / 3.0 + i / 3.0) % 1.0
        y = 44 - ph * 26
        c.circle(12.5 + 2.5 * ph, y, 1.2 + 2.2 * ph, fill='#dfe6ff', stroke=INK, sw=0.8, op=1 - ph * 0.8)
    # sparks where the hand grips
    c.polyline([(13.5, 12 + k), (11, 10 + k), (12.5, 9 + k)], stroke='#fff3a0', sw=1.1)


def swim_bubbles(c, k, layer):
    if layer != 'front':
        return
    for i in range(2):
        ph = ((k / 6.0) + i * 0.5) % 1.0
        c.circle(33 + 4 * ph + 2 * i, 10 - 7 * ph, 1.0 + 0.8 * i, stroke=WHITE, sw=0.8, op=1 - ph * 0.7)


def float_sparks(c, k, layer):
    if layer != 'back':
        return
    for i in range(4):
        a = math.radians(k * 22 + i * 90)
        c.star(24 + 19 * math.cos(a), 24 + 19 * math.sin(a), 2.6, 1.0, n=4, fill='#c6f6ff', op=0.9)


def hero_sprites():
    out = []
    pairs = [
        ('sprtPlayerWalkRight', 'sprtPlayerWalkLeft', 8, lambda k: run_pose(k / 8.0), None,
         'the hero running on the ground; 8-frame run cycle, feet down on frames 0 and 4', 0),
        ('sprtJumpUR', 'sprtJumpUL', 2, lambda k: jump_up_pose(k), None,
         'the hero rising in a jump; 2 frames of scarf flutter', 0),
        ('sprtJumpDR', 'sprtJumpDL', 2, lambda k: jump_down_pose(k), None,
         'the hero falling; 2 frames, arms flailing', 0),
        ('sprtPlayerSlideR', 'sprtPlayerSlideL', 3, slide_pose, slide_dust,
         'sliding down a slide wall (wall behind the hero); 3 frames of dust', 0),
        ('sprtPlayerJFR', 'sprtPlayerJFL', 2, dash_pose, speed_lines,
         'the dash off a slide wall; 2 frames with speed lines', 0),
        ('sprtPlayerSwimRight', 'sprtPlayerSwimLeft', 6, lambda k: swim_pose(k / 6.0), swim_bubbles,
         'world-3 swimming; 6-frame stroke', 35),
    ]
    for rn, ln, n, fn, extra, comment, rot in pairs:
        out.append(hero_sprite(rn, n, fn, comment + ', facing right', extra, rot=rot))
        out.append(hero_sprite(ln, n, fn, comment + ', facing left (mirror)', extra, left=True, rot=rot))
    out.append(hero_sprite('sprtPlayerGravity', 4, lambda k: float_pose(k / 4.0),
                           'world-2 float in the magnet field; 4 frames, drawn rotated about the centre',
                           float_sparks))
    return out


# ---------------------------------------------------------------- deaths

def death_sprites():
    out = []
    D = 96

    # 1: POW - a comic burst, the hero pops into pieces
    s = Sprite('sprtDeath1', D, D, 12, origin=(48, 48), comment='death "pow": comic burst, the hero pops; '
               '12 frames, hidden after frame 11', group='hero')
    for k in range(12):
        c = s.frame(k)
        if k <= 2:
            with c.at(24, 24):
                with c.at(0, 0, sx=1 + 0.12 * k, sy=1 - 0.12 * k, pivot=(24, 40)):
                    draw_hero(c, Pose(eyes='x', mouth='open', legs=[(-30, 10), (30, 10)],
                                      arms=[(-150, 0), (150, 0)], scarf_dir=250, tuft=40))
        if 2 <= k <= 9:
            g = ease((k - 2) / 3.0)
            fade = 1 - max(0, (k - 7) / 3.0)
            c.star(48, 46, 10 + 30 * g, 6 + 17 * g, n=11, rot=-90 + k * 4, fill='#ffe34a', stroke=INK,
                   sw=2.2, op=fade)
            c.star(48, 46, 6 + 20 * g, 4 + 11 * g, n=11, rot=-80 + k * 4, fill='#ffffff', op=fade * 0.9)
            if k >= 3:
                with c.at(0, 0, rot=-8, pivot=(48, 48)):
                    draw_text(c, 'POW', 48, 53, 13 * min(1, g + 0.3), fill='#f0503f', outline=INK, pen=3.0, edge=1.5)
        if k >= 3:
            f = (k - 3) / 8.0
            r = Rng(11)
            for i in range(7):
                a = math.radians(i * 51 + 10)
                dist = 10 + 34 * ease(f)
                x, y = 48 + dist * math.cos(a), 46 + dist * math.sin(a) + 18 * f * f
                op = 1 - f * 0.9
                col = [HERO, SCARF, HERO, SHOE, HERO_SH, SCARF, HERO][i]
                with c.at(x, y, rot=k * 40 + i * 30):
                    c.blob([(-3, -2), (3, -3), (3.5, 2), (-2.5, 3)], fill=col, stroke=INK, sw=1.2, op=op)
    out.append(s)

    # 2: OUCH - squashed flat, a little ghost floats up, stars circle
    s = Sprite('sprtDeath2', D, D, 12, origin=(48, 48), comment='death "ouch": squashed flat, the ghost '
               'floats up; 12 frames', group='hero')
    for k in range(12):
        c = s.frame(k)
        sq = ease(k / 3.0)
        with c.at(24, 24):
            with c.at(0, 0, sx=1 + 0.45 * sq, sy=1 - 0.62 * sq, pivot=(24, 46)):
                draw_hero(c, Pose(eyes='x', mouth='wavy', legs=[(-80 * sq, 0), (80 * sq, 0)],
                                  arms=[(-100, 0), (100, 0)], scarf_dir=180, tuft=60 * sq))
        if k >= 2:
            f = (k - 2) / 9.0
            gy = 52 - 42 * ease(f)
            op = 0.85 * (1 - max(0, f - 0.6) / 0.4)
            gx = 48 + 4 * math.sin(f * 8)
            c.blob([(gx - 7, gy + 6), (gx - 8, gy - 4), (gx, gy - 10), (gx + 8, gy - 4), (gx + 7, gy + 6),
                    (gx + 3, gy + 3), (gx, gy + 7), (gx - 3, gy + 3)], fill='#ffffff', stroke=INK, sw=1.4, op=op)
            c.circle(gx - 2.5, gy - 3, 1.3, fill=INK, op=op)
            c.circle(gx + 2.5, gy - 3, 1.3, fill=INK, op=op)
            c.ellipse(gx, gy - 13, 5, 1.6, stroke='#ffd84a', sw=1.4, op=op)
        for i in range(3):
            a = math.radians(k * 30 + i * 120)
            c.star(48 + 16 * math.cos(a), 58 + 5 * math.sin(a), 3.4, 1.4, fill='#ffe34a', stroke=INK, sw=0.9,
                   op=1 - k / 14.0)
        if 1 <= k <= 8:
            draw_text(c, 'OUCH!', 48, 84, 9, fill='#ffffff', outline=INK, pen=2.2, edge=1.2)
    out.append(s)

    # 3: BAM - zapped: x-ray flashes, then a puff of smoke
    s = Sprite('sprtDeath3', D, D, 12, origin=(48, 48), comment='death "bam": zapped, x-ray flash and a '
               'puff of smoke; 12 frames', group='hero')
    for k in range(12):
        c = s.frame(k)
        if k < 6:
            with c.at(24, 24):
                if k % 2 == 0:
                    draw_hero(c, Pose(eyes='spiral', mouth='grit', legs=[(-25, 0), (25, 0)],
                                      arms=[(-130, 0), (130, 0)], scarf_dir=90, tuft=0))
                else:
                    draw_hero(c, Pose(flat=INK, legs=[(-25, 0), (25, 0)], arms=[(-130, 0), (130, 0)]))
                    # bones
                    c.circle(25, 16, 5.2, fill=WHITE)
                    c.circle(23, 15.5, 1.5, fill=INK)
                    c.circle(28, 15.5, 1.5, fill=INK)
                    for yy in (24, 27, 30):
                        c.line(19, yy, 31, yy, stroke=WHITE, sw=1.4)
                    c.line(25, 21, 25, 35, stroke=WHITE, sw=1.6)
                    for sx_ in (-1, 1):
                        c.polyline([(25 + 3 * sx_, 35), (25 + 5 * sx_, 45)], stroke=WHITE, sw=1.8)
                        c.polyline([(25 + 6 * sx_, 24), (25 + 13 * sx_, 16)], stroke=WHITE, sw=1.6)
            r = Rng(30 + k)
            for i in range(4):
                a = math.radians(i * 90 + 45 + k * 17)
                x0, y0 = 48 + 14 * math.cos(a), 46 + 16 * math.sin(a)
                pts = [(x0, y0)]
                for j in range(3):
                    pts.append((pts[-1][0] + 5 * math.cos(a) + r.uniform(-3, 3),
                                pts[-1][1] + 5 * math.sin(a) + r.uniform(-3, 3)))
                c.polyline(pts, stroke=INK, sw=3.4)
                c.polyline(pts, stroke='#fff36a', sw=1.6)
        if k >= 4:
            f = (k - 4) / 7.0
            op = 1 - max(0, (f - 0.5) / 0.5)
            for i in range(6):
                a = math.radians(i * 60 + 20)
                rr = 6 + 14 * ease(f)
                c.circle(48 + rr * math.cos(a), 44 + rr * math.sin(a) * 0.8 - 8 * f, 7 + 5 * (1 - f),
                         fill='#8b8fb0', stroke=INK, sw=1.4, op=op)
            c.circle(48, 40 - 8 * f, 9 + 4 * (1 - f), fill='#b9bdd8', op=op)
            if k >= 6:
                c.ellipse(48, 60, 8, 3, fill=INK, op=op)
                draw_text(c, 'BAM!', 48, 82, 10, fill='#fff36a', outline=INK, pen=2.4, edge=1.2,
                          shadow=None)
    out.append(s)
    return out


def mascot():
    """objTarnelChar on the main menu: the hero big, waving, looping."""
    W, H = 260, 300
    s = Sprite('sprtTarnelChar', W, H, 24, origin=(130, 40),
               comment='main-menu mascot objTarnelChar; 24-frame idle loop: breathes, waves, blinks',
               group='menus')
    for k in range(24):
        c = s.frame(k)
        t = k / 24.0
        ph = 2 * math.pi * t
        wave = math.sin(ph * 2)
        p = Pose(by=0.6 * math.sin(ph), legs=[(-8, 0), (10, 4)],
                 arms=[(-30 + 4 * math.sin(ph), 25), (88 + 6 * wave, -35 - 25 * wave)], reach=1.45,
                 scarf_dir=185 + 12 * math.sin(ph), scarf_phase=ph * 2, scarf_len=14,
                 look=(0.5, 0.1), mouth='grin', blink=1.0 if k in (17, 18) else 0.0,
                 tuft=8 * math.sin(ph * 2))
        sc = 5.2
        # ground shadow
        c.ellipse(130, 288, 70, 9, fill=INK, op=0.35)
        with c.at(130 - 24 * sc, 290 - 46 * sc, sx=sc):
            draw_hero(c, p)
    return s


def make():
    return hero_sprites() + death_sprites() + [mascot()]
