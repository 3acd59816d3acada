"""The notice that saving has stopped working: a card that rises from the bottom
centre of the view, in the achievement banner's dress but with a red edge and a
crossed-out save box."""

from svgkit import Sprite
from palette import INK, WHITE, UI_DARK, UI_GOLD, UI_RED
from glyphs import draw_text


def save_box(c, cx, cy, r):
    """A save box (a chest with a lock plate), struck through in red."""
    c.rect(cx - r, cy - r * 0.55, r * 2, r * 1.45, r=r * 0.22, fill=UI_GOLD, stroke=INK, sw=2.2)
    c.path([('M', cx - r, cy - r * 0.45), ('Q', cx - r, cy - r * 1.15, cx, cy - r * 1.15),
            ('Q', cx + r, cy - r * 1.15, cx + r, cy - r * 0.45), ('Z',)], fill='#ffdd7a', stroke=INK, sw=2.2)
    c.rect(cx - r * 0.28, cy - r * 0.6, r * 0.56, r * 0.62, r=r * 0.12, fill=WHITE, stroke=INK, sw=1.8)
    a, b = (cx - r * 1.15, cy + r * 0.95), (cx + r * 1.15, cy - r * 1.2)
    c.line(a[0], a[1], b[0], b[1], stroke=INK, sw=7)
    c.line(a[0], a[1], b[0], b[1], stroke=UI_RED, sw=3.6)


def make():
    out = []
    s = Sprite('sprtSaveNotice', 460, 74, 2, origin=(230, 74), group='ui',
               comment='objSaveNotice: saving does not work; frame 0 progress, 1 settings; '
                       'stands on the view bottom centre (origin bottom middle)')
    for f, line in enumerate(('PROGRESS IS NOT BEING SAVED', 'SETTINGS ARE NOT BEING SAVED')):
        c = s.frame(f)
        c.path([('M', 6, 76), ('L', 6, 18), ('Q', 6, 4, 20, 4), ('L', 440, 4), ('Q', 454, 4, 454, 18),
                ('L', 454, 76), ('Z',)], fill=UI_DARK, stroke=INK, sw=3)
        c.path([('M', 12, 74), ('L', 12, 20), ('Q', 12, 10, 22, 10), ('L', 438, 10), ('Q', 448, 10, 448, 20),
                ('L', 448, 74)], stroke=UI_RED, sw=2)
        save_box(c, 46, 42, 15)
        draw_text(c, line, 258, 36, 14, fill=UI_RED, outline=INK, pen=3.0, edge=1.2)
        draw_text(c, 'IT LASTS ONLY UNTIL THE GAME ENDS', 258, 60, 11, fill=WHITE, outline=INK, pen=2.4,
                  edge=1.1)
    out.append(s)
    return out
