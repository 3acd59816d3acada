"""Gems, the exit light and the portal."""

import math
from svgkit import Sprite, ease
from palette import INK, WHITE, GEM, GEM_SH, GEM_DEEP, GEM_HI
from art_hero import draw_hero, Pose


def gem(c, cx, cy, r, ow=1.6):
    """A round-cut gem seen from the front (it spins in play, so it is round)."""
    pts = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-90, 270, 45)]
    inner = [(cx + r * 0.5 * math.cos(math.radians(a)), cy + r * 0.5 * math.sin(math.radians(a)))
             for a in range(-90, 270, 45)]
    c.poly(pts, fill=GEM_SH)
    tones = [GEM_HI, GEM, GEM, GEM_SH, GEM_DEEP, GEM_DEEP, GEM_SH, GEM]
    for i in range(8):
        c.poly([pts[i], pts[(i + 1) % 8], inner[(i + 1) % 8], inner[i]], fill=tones[i])
    c.poly(inner, fill=GEM)
    c.poly([inner[7], inner[0], inner[1], (cx, cy)], fill=GEM_HI, op=0.8)
    c.poly(pts, stroke=INK, sw=ow)
    c.poly(inner, stroke=GEM_DEEP, sw=ow * 0.45, op=0.7)
    c.star(cx - r * 0.35, cy - r * 0.45, r * 0.32, r * 0.08, n=4, rot=0, fill=WHITE)


def make():
    out = []
    s = Sprite('sprtGem', 32, 32, 1, origin=(16, 16), bbox=(5, 5, 27, 27), mask='ellipse', group='items',
               comment='objGem: the gem, drawn turning in play; centred, 1 frame')
    gem(s.frame(0), 16, 16, 12.5, ow=2)
    out.append(s)

    # exit light: a crackling ball of light that pulses, 8 frames at speed 0.5
    s = Sprite('sprtLightR', 64, 64, 8, origin=(32, 32), bbox=(18, 16, 46, 48), group='items',
               comment='objLightR: the exit light; 8-frame pulse (played at 0.5), centred')
    for k in range(8):
        c = s.frame(k)
        ph = 2 * math.pi * k / 8
        pulse = 0.5 + 0.5 * math.sin(ph)
        for i, (rr, op) in enumerate(((29, 0.12), (24, 0.18), (19, 0.28))):
            c.circle(32, 32, rr - 2 + 2 * pulse, fill='#fff3a0', op=op)
        for i in range(8):
            a = math.radians(i * 45 + k * 5.625)
            r0, r1 = 15, 22 + 5 * (pulse if i % 2 == 0 else 1 - pulse)
            c.line(32 + r0 * math.cos(a), 32 + r0 * math.sin(a), 32 + r1 * math.cos(a), 32 + r1 * math.sin(a),
                   stroke='#fff7c8', sw=2.2, op=0.9)
        c.circle(32, 32, 13.5, fill='#ffd84a', stroke=INK, sw=2)
        c.circle(32, 32, 10.5, fill='#fff3a0')
        c.circle(32, 32, 6.5 + 1.2 * pulse, fill=WHITE)
        # little filament spark orbiting
        a = math.radians(k * 45)
        c.star(32 + 9 * math.cos(a), 32 + 9 * math.sin(a), 3, 1, n=4, fill='#ffb63a')
        c.circle(28, 27, 2.6, fill=WHITE, op=0.9)
    out.append(s)

    # portal: swirl opens, the hero spins in, flash; frame 12 ends the level
    N = 14
    s = Sprite('sprtPortal', 96, 96, N, origin=(48, 48), group='items',
               comment='objEntradaPortal: the portal; 14 frames at speed 1, the finish panel comes on frame 12')
    for k in range(N):
        c = s.frame(k)
        g = ease(min(1.0, k / 5.0))
        R = 8 + 34 * g
        c.circle(48, 48, R + 3, fill='#7b4dff', op=0.25)
        c.circle(48, 48, R, fill='#2a1d6b', stroke=INK, sw=2.4)
        for arm in range(4):
            pts = []
            for j in range(14):
                u = j / 13.0
                ang = math.radians(arm * 90 + k * 34 + u * 300)
                rr = R * (1 - u) * 0.95
                pts.append((48 + rr * math.cos(ang), 48 + rr * math.sin(ang)))
            c.polyline(pts, stroke=['#46e0ff', '#b58cff', '#46e0ff', '#ff8cf0'][arm], sw=3.2 * g + 0.8, op=0.9)
        c.circle(48, 48, R * 0.22, fill=WHITE, op=0.9)
        if 1 <= k <= 10:
            f = (k - 1) / 9.0
            sc = 1 - 0.9 * ease(f)
            with c.at(48 - 24 * sc, 48 - 24 * sc, sx=sc):
                with c.at(0, 0, rot=f * 540, pivot=(24, 24)):
                    draw_hero(c, Pose(eyes='happy', mouth='grin', legs=[(-20, 20), (30, 40)],
                                      arms=[(-140, 0), (150, 0)], scarf_dir=200))
        if k >= 10:
            f = (k - 10) / 3.0
            c.circle(48, 48, 10 + 30 * f, fill=WHITE, op=0.85 - 0.2 * f)
            c.star(48, 48, 20 + 24 * f, 6, n=8, fill='#fff7c8', op=0.9)
        for i in range(6):
            a = math.radians(i * 60 + k * 25)
            d = min(R + 5 - (k % 3) * 2, 42)
            if True:
                c.star(48 + d * math.cos(a), 48 + d * math.sin(a), 2.6, 1, n=4, fill='#e6dcff', op=0.9)
    out.append(s)
    return out
