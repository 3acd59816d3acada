#!/usr/bin/env python3
"""Draws a level's whole layout small, with the hero's path of each of its replays.

    python3 tools/levels/preview.py M1L5 [M1L6 ...] [OUT.png]

Each cell of the layout becomes an 8 x 8 square (a quarter of the room's scale): blocks
grey, wall-jump walls green, gems cyan, the exit light white, the hero's start red,
switches and barriers yellow (group 1) and blue (group 2), lasers and their switches red
(group 1) and lime (group 2). Every replay of the room in
assets/replays is played by build/tools/tarnel-check --trace and its path drawn, one
colour a replay (gems orange, budget magenta, nogems light green).
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import build_rooms  # noqa: E402

S = 8  # preview pixels a cell
COLOURS = {'#': (90, 96, 120), 'W': (60, 170, 90), 'D': (150, 200, 230), 'G': (60, 230, 240),
           'E': (255, 255, 255), 'P': (230, 50, 50), '1': (240, 220, 40), '2': (80, 140, 255),
           'z': (200, 180, 30), 'x': (50, 100, 220), 'l': (255, 60, 60),
           'k': (160, 255, 60), '4': (255, 120, 120), '5': (200, 255, 140)}
PATHS = {'gems': (255, 150, 30), 'budget': (230, 60, 230), 'nogems': (150, 255, 120)}
BACK = (18, 20, 40)


def png(path, w, h, pix):
    raw = b''.join(b'\0' + bytes(pix[y * w * 3:(y + 1) * w * 3]) for y in range(h))

    def chunk(kind, data):
        c = kind + data
        return struct.pack('>I', len(data)) + c + struct.pack('>I', zlib.crc32(c) & 0xffffffff)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 6)) + chunk(b'IEND', b''))


def render(name):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    _, rows = build_rooms.parse(os.path.join(root, 'assets', 'rooms', 'src', name + '.txt'))
    w, h = len(rows[0]) * S, len(rows) * S
    pix = bytearray(BACK * (w * h))

    def put(x, y, c):
        if 0 <= x < w and 0 <= y < h:
            pix[(y * w + x) * 3:(y * w + x) * 3 + 3] = bytes(c)
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            if ch in COLOURS:
                inset = 0 if ch in '#Wzx' else 2
                for y in range(r * S + inset, (r + 1) * S - inset):
                    for x in range(c * S + inset, (c + 1) * S - inset):
                        put(x, y, COLOURS[ch])
    rdir = os.path.join(root, 'assets', 'replays')
    for f in sorted(os.listdir(rdir)):
        if not f.startswith(name + '-') or not f.endswith('.replay'):
            continue
        goal = f[len(name) + 1:-7]
        with tempfile.NamedTemporaryFile('r', suffix='.path') as t:
            subprocess.run([os.path.join(root, 'build', 'tools', 'tarnel-check'), '--trace', t.name,
                            os.path.join(rdir, f)], check=False, capture_output=True)
            for line in t:
                _, x, y = line.split()
                put(round(float(x) * S / 32), round(float(y) * S / 32), PATHS.get(goal, (255, 255, 0)))
    return w, h, pix


def main(argv):
    # Several rooms go into one picture, one under another (OUT.png last, optional).
    names = [a for a in argv[1:] if not a.endswith('.png')]
    outs = [a for a in argv[1:] if a.endswith('.png')]
    out = outs[0] if outs else f'/tmp/preview-{"-".join(names)}.png'
    pics = [render(n) for n in names]
    w = max(p[0] for p in pics)
    rows = []
    for pw, ph, pix in pics:
        for y in range(ph):
            rows.append(bytes(pix[y * pw * 3:(y + 1) * pw * 3]) + bytes(BACK) * 0 + b'\x00' * (3 * (w - pw)))
        rows.append(b'\xff' * (3 * w))
    png(out, w, len(rows), bytearray(b''.join(rows)))
    print(out)


if __name__ == '__main__':
    main(sys.argv)
