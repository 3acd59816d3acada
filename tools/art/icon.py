#!/usr/bin/env python3
"""The desktop icon: the main menu's waving hero on a night-city tile.

usage: python3 tools/art/icon.py      (writes assets/icons/tarnel.svg)

Drawn from the same pose code as the menu mascot, so the icon changes with the hero.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
OUT = os.path.join(HERE, '..', '..', 'assets', 'icons', 'tarnel.svg')

import art_hero  # noqa: E402
from palette import WORLDS  # noqa: E402

SIZE = 256


def icon_svg():
    mascot = art_hero.mascot()
    frame = mascot.frame(3)  # mid-wave: the hand is up
    mood = WORLDS[1]
    body = '\n'.join(frame.out)
    # The mascot's frame is 260 x 300 at x 780 of its strip; fit it into the tile.
    fw, fh = mascot.w, mascot.h
    scale = 0.86 * SIZE / fh
    tx = SIZE / 2 - (3 * fw + fw / 2) * scale
    ty = SIZE * 0.08
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>\n'
            '<clipPath id="tile"><rect width="%d" height="%d" rx="44"/></clipPath></defs>\n'
            '<rect width="%d" height="%d" rx="44" fill="url(#sky)"/>\n'
            '<circle cx="%d" cy="%d" r="%d" fill="%s" opacity="0.9"/>\n'
            '<g clip-path="url(#tile)"><g transform="translate(%.2f %.2f) scale(%.4f)">\n%s\n</g></g>\n'
            '</svg>\n'
            % (SIZE, SIZE, SIZE, SIZE, mood['sky0'], mood['sky1'], SIZE, SIZE, SIZE, SIZE,
               SIZE * 0.24, SIZE * 0.22, SIZE * 0.11, mood['accent'], tx, ty, scale, body))


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, 'w') as f:
        f.write(icon_svg())


if __name__ == '__main__':
    main()
