"""The asset check must pass the game's own art and reject each kind of fault.

run: python3 -m unittest discover -s tools/art
"""

import io
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_assets  # noqa: E402

REPO_ASSETS = os.path.join(HERE, '..', '..', 'assets')

GOOD_INI = """\
; a two-frame test strip
[sprtThing]
frames = 2
width = 10
height = 8
xorigin = 5      ; centre
yorigin = 4
bbox = 1,1,9,7
mask = ellipse
"""

GOOD_SVG = ('<svg xmlns="http://www.w3.org/2000/svg" width="20" height="8" viewBox="0 0 20 8">'
            '<rect x="1" y="1" width="8" height="6" fill="#ff0000"/>'
            '<path d="M11 1L19 1L19 7Z" fill="#00ff00" stroke="#000000" stroke-width="1"/>'
            '</svg>')


def run(assets):
    out = io.StringIO()
    with redirect_stdout(out):
        rc = check_assets.main(['check_assets.py', assets])
    return rc, out.getvalue()


class Sample:
    """A temporary assets dir with one good sprite, to break on purpose."""

    def __init__(self, ini=GOOD_INI, svgs=None):
        self.dir = tempfile.mkdtemp()
        os.mkdir(os.path.join(self.dir, 'sprites'))
        self.write('sprites.ini', ini)
        for name, text in (svgs if svgs is not None else {'sprtThing': GOOD_SVG}).items():
            self.write(name + '.svg', text)

    def write(self, fname, text):
        with open(os.path.join(self.dir, 'sprites', fname), 'w') as f:
            f.write(text)

    def close(self):
        shutil.rmtree(self.dir)


def svg_with(shape, size='width="20" height="8" viewBox="0 0 20 8"'):
    return '<svg xmlns="http://www.w3.org/2000/svg" %s>%s</svg>' % (size, shape)


BROKEN = [
    # (what, ini, svgs, word expected in the message)
    ('missing svg', GOOD_INI, {}, 'missing SVG'),
    ('orphan svg', GOOD_INI, {'sprtThing': GOOD_SVG, 'sprtStray': GOOD_SVG}, 'without a section'),
    ('width not frames*width', GOOD_INI,
     {'sprtThing': svg_with('<rect width="5" height="5"/>', 'width="10" height="8" viewBox="0 0 10 8"')}, 'width'),
    ('viewBox wrong', GOOD_INI,
     {'sprtThing': svg_with('<rect width="5" height="5"/>', 'width="20" height="8" viewBox="0 0 10 8"')}, 'viewBox'),
    ('text element', GOOD_INI, {'sprtThing': svg_with('<text x="1" y="5">7</text>')}, '<text>'),
    ('use element', GOOD_INI, {'sprtThing': svg_with('<use href="#a"/>')}, '<use>'),
    ('defs and gradient', GOOD_INI,
     {'sprtThing': svg_with('<defs><linearGradient id="g"/></defs><rect width="5" height="5" fill="url(#g)"/>')},
     '<defs>'),
    ('url paint', GOOD_INI, {'sprtThing': svg_with('<rect width="5" height="5" fill="url(#g)"/>')}, 'url'),
    ('filter attribute', GOOD_INI, {'sprtThing': svg_with('<rect width="5" height="5" filter="blur"/>')}, 'filter'),
    ('css style element', GOOD_INI, {'sprtThing': svg_with('<style>rect{fill:red}</style>')}, '<style>'),
    ('image element', GOOD_INI, {'sprtThing': svg_with('<image href="a.png"/>')}, '<image>'),
    ('group with transform', GOOD_INI,
     {'sprtThing': svg_with('<g transform="scale(2)"><rect width="5" height="5"/></g>')}, '<g>'),
    ('style with filter', GOOD_INI,
     {'sprtThing': svg_with('<rect width="5" height="5" style="fill:#fff;filter:blur(2px)"/>')}, 'filter'),
    ('shape across frames', GOOD_INI, {'sprtThing': svg_with('<rect x="6" y="1" width="8" height="3"/>')}, 'edge'),
    ('path across frames', GOOD_INI, {'sprtThing': svg_with('<path d="M2 2l6 0l6 3z"/>')}, 'edge'),
    ('origin outside', GOOD_INI.replace('xorigin = 5 ', 'xorigin = 11'), {'sprtThing': GOOD_SVG}, 'origin'),
    ('bbox outside', GOOD_INI.replace('bbox = 1,1,9,7', 'bbox = 1,1,9,9'), {'sprtThing': GOOD_SVG}, 'bbox'),
    ('bad mask', GOOD_INI.replace('mask = ellipse', 'mask = circle'), {'sprtThing': GOOD_SVG}, 'mask'),
    ('unknown key', GOOD_INI + 'xorign = 3\n', {'sprtThing': GOOD_SVG}, 'unknown key'),
    ('not xml', GOOD_INI, {'sprtThing': '<svg'}, 'XML'),
]


class CheckAssetsTest(unittest.TestCase):
    def test_good_sample_passes(self):
        s = Sample()
        try:
            rc, out = run(s.dir)
            self.assertEqual(rc, 0, out)
            self.assertIn('1 passed, 0 failed', out)
        finally:
            s.close()

    def test_broken_samples_fail_naming_the_file(self):
        for what, ini, svgs, word in BROKEN:
            with self.subTest(what):
                s = Sample(ini, svgs)
                try:
                    rc, out = run(s.dir)
                    self.assertEqual(rc, 1, out)
                    self.assertIn(word, out)
                    self.assertIn('FAIL', out)
                    self.assertRegex(out, r'(sprtThing|sprtStray)')
                finally:
                    s.close()

    def test_game_assets_pass(self):
        if not os.path.exists(os.path.join(REPO_ASSETS, 'sprites', 'sprites.ini')):
            self.skipTest('no sprites yet')
        rc, out = run(REPO_ASSETS)
        self.assertEqual(rc, 0, out)
        self.assertRegex(out, r'\b\d+ passed, 0 failed')


if __name__ == '__main__':
    unittest.main()
