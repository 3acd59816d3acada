#!/usr/bin/env python3
"""Tests of the synthesizer and of the audio check.

    python3 -m unittest discover -s tools/synth -p 'test_*.py'
"""

import array
import glob
import math
import os
import shutil
import sys
import tempfile
import unittest
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")
sys.path.insert(0, HERE)
import check_audio  # noqa: E402
import synth  # noqa: E402


def write_wav(path, samples, rate=44100, channels=1):
    data = array.array("h", [int(max(-1.0, min(1.0, v)) * 32767) for v in samples])
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def tone(seconds, amp=0.5, hz=440.0):
    return [amp * math.sin(2 * math.pi * hz * i / 44100) for i in range(int(seconds * 44100))]


def read_wav(path):
    with wave.open(path) as w:
        return w.getnchannels(), array.array("h", w.readframes(w.getnframes()))


def describe(tmp, text):
    path = os.path.join(tmp, "t.txt")
    with open(path, "w") as f:
        f.write(text)
    return synth.Song(path)


class CheckAudioTest(unittest.TestCase):
    """The check must pass the real assets and catch each kind of broken file."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.assets = os.path.join(cls.tmp, "assets")
        os.makedirs(os.path.join(cls.assets, "sounds"))
        os.makedirs(os.path.join(cls.assets, "music"))
        for name in check_audio.SOUNDS:
            shutil.copy(os.path.join(ASSETS, "sounds", name + ".wav"),
                        os.path.join(cls.assets, "sounds"))
        for name in check_audio.TRACKS:
            src = os.path.join(ASSETS, "music", name + ".ogg")
            if os.path.exists(src):
                shutil.copy(src, os.path.join(cls.assets, "music"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def problems_of(self, name):
        path = os.path.join(self.assets, "sounds", name + ".wav")
        return dict(check_audio.check(self.assets))[path]

    def test_the_game_sounds_pass(self):
        for path, problems in check_audio.check(self.assets):
            if "/sounds/" in path:
                self.assertEqual(problems, [], path)

    def test_the_game_tracks_pass(self):
        present = [n for n in check_audio.TRACKS
                   if os.path.exists(os.path.join(ASSETS, "music", n + ".ogg"))]
        for name in present:
            path = os.path.join(self.assets, "music", name + ".ogg")
            self.assertEqual(check_audio.check_file(path, "track"), [], path)

    def test_broken_sounds_fail(self):
        cases = [
            ("missing", None, "missing"),
            ("silent", [0.0] * 22050, "silent"),
            ("nearly silent", tone(0.5, amp=0.004), "silent"),
            ("clipping", tone(0.5, amp=1.5), "clips"),
            ("too short", tone(0.02), "length"),
            ("too long", tone(3.5), "length"),
            ("not audio", b"this is not a wav file", "does not decode"),
        ]
        path = os.path.join(self.assets, "sounds", "sndClick.wav")
        keep = path + ".keep"
        shutil.copy(path, keep)
        try:
            for label, content, expected in cases:
                with self.subTest(label):
                    if os.path.exists(path):
                        os.remove(path)
                    if isinstance(content, bytes):
                        with open(path, "wb") as f:
                            f.write(content)
                    elif content is not None:
                        write_wav(path, content)
                    problems = self.problems_of("sndClick")
                    self.assertTrue(any(expected in p for p in problems), problems)
        finally:
            shutil.copy(keep, path)
            os.remove(keep)

    def test_script_exits_1_and_reports_a_failure(self):
        broken = os.path.join(self.tmp, "broken")
        shutil.copytree(self.assets, broken)
        write_wav(os.path.join(broken, "sounds", "sndPow.wav"), [0.0] * 22050)
        os.remove(os.path.join(broken, "sounds", "sndBam.wav"))
        import subprocess
        run = subprocess.run([sys.executable, os.path.join(HERE, "check_audio.py"), broken],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertIn("sndPow.wav: silent", run.stdout)
        self.assertIn("sndBam.wav: missing", run.stdout)
        self.assertRegex(run.stdout.splitlines()[-1], r"^\d+ passed, [1-9]\d* failed$")

    def test_a_click_at_the_loop_point_fails_and_a_smooth_loop_passes(self):
        n = 400 * 5100  # 46 s of whole cycles
        hz = 44100 / 400.0  # a whole number of cycles: the loop is seamless
        smooth = [0.5 * math.sin(2 * math.pi * hz * i / 44100) for i in range(n)]
        path = os.path.join(self.tmp, "loop.wav")
        write_wav(path, smooth)
        self.assertEqual(check_audio.check_file(path, "track"), [])
        write_wav(path, smooth[:-100])  # cut at a crest: the end jumps back to 0

        self.assertTrue(any("loop point" in p for p in check_audio.check_file(path, "track")))

    def test_without_a_decoder_tracks_are_judged_by_their_headers(self):
        """With no sox the check still reads each track's length, and still
        rejects a silent one (silence packs into almost no bits)."""
        real_which = check_audio.shutil.which
        check_audio.shutil.which = lambda name: None
        try:
            for name in check_audio.TRACKS:
                path = os.path.join(ASSETS, "music", name + ".ogg")
                if os.path.exists(path):
                    self.assertEqual(check_audio.check_file(path, "track"), [], path)
            if real_which("oggenc"):
                import subprocess
                wav = os.path.join(self.tmp, "quiet.wav")
                write_wav(wav, [0.0] * (46 * 44100), channels=1)
                ogg = os.path.join(self.tmp, "quiet.ogg")
                subprocess.run(["oggenc", "-Q", "-q", "2", "-o", ogg, wav], check=True)
                problems = check_audio.check_file(ogg, "track")
                self.assertTrue(any("silent" in p for p in problems), problems)
        finally:
            check_audio.shutil.which = real_which

    def test_ogg_length_from_headers(self):
        for name in check_audio.TRACKS:
            path = os.path.join(ASSETS, "music", name + ".ogg")
            if os.path.exists(path):
                rate, channels, frames = check_audio.ogg_granule(path)
                self.assertEqual(rate, 44100)
                self.assertGreaterEqual(frames / rate, 45.0)


class SynthTest(unittest.TestCase):
    def test_note_and_chord_names(self):
        cases = [("a4", [69]), ("c4", [60]), ("c#5", [73]), ("bb3", [58]), ("b3", [59]),
                 ("eb2", [39]), ("Am:4", [69, 72, 76]), ("C:4", [60, 64, 67]),
                 ("G7:3", [55, 59, 62, 65]), ("C/E:4", [52, 60, 64, 67])]
        for tok, midi in cases:
            with self.subTest(tok):
                got = synth.parse_note(tok)
                self.assertEqual([got] if got is not None else synth.parse_chord(tok), midi)

    def test_holds_rests_and_repeats(self):
        with tempfile.TemporaryDirectory() as tmp:
            s = describe(tmp, "tempo 60\ninstrument i wave=sine\n"
                              "pattern p i 1/4\n| c4 - - . e4 .\n"
                              "section s bars=3 : p\nsong s\n")
            evs = [(round(t, 6), round(d, 6), round(hz, 2)) for t, d, hz, v, i in s.events()]
            self.assertEqual(evs, [(0.0, 3.0, 261.63), (4.0, 1.0, 329.63),
                                   (6.0, 3.0, 261.63), (10.0, 1.0, 329.63)])
            self.assertAlmostEqual(s.length, 12.0)

    def test_music_tail_wraps_to_the_start(self):
        """A note ringing past the end of a loop must sound at its start, so
        the loop point has no click and no gap."""
        with tempfile.TemporaryDirectory() as tmp:
            s = describe(tmp, "kind music\ntempo 120\ntail 2\n"
                              "instrument pad wave=sine a=0.01 s=1 r=1.5\n"
                              "pattern p pad 1/4\n| . . . a3\n"
                              "section s : p\nsong s\n")
            L, R = synth.render(s)
            self.assertEqual(len(L), int(2.0 * 44100))
            self.assertGreater(max(abs(v) for v in L[:2000]), 0.05)
            self.assertLess(abs(L[0] - L[-1]), 1.5 * abs(L[-1] - L[-2]) + 0.005)

    def test_committed_sounds_match_their_descriptions(self):
        srcs = sorted(glob.glob(os.path.join(ASSETS, "sounds", "src", "*.txt")))
        self.assertEqual(sorted(os.path.basename(x)[:-4] for x in srcs),
                         sorted(check_audio.SOUNDS))
        with tempfile.TemporaryDirectory() as tmp:
            for src in srcs:
                name = os.path.basename(src)[:-4]
                with self.subTest(name):
                    out = os.path.join(tmp, name + ".wav")
                    synth.render_file(src, out)
                    ch_a, a = read_wav(out)
                    ch_b, b = read_wav(os.path.join(ASSETS, "sounds", name + ".wav"))
                    self.assertEqual((ch_a, len(a)), (ch_b, len(b)))
                    self.assertLessEqual(max(abs(x - y) for x, y in zip(a, b)), 2)

    def test_bad_descriptions_name_the_line(self):
        cases = ["instrument i wave=sine colour=red\n",
                 "instrument i wave=sine\npattern p i 1/4\n| c4 zz\nsection s : p\nsong s\n",
                 "pattern p nobody 1/4\n"]
        with tempfile.TemporaryDirectory() as tmp:
            for text in cases:
                with self.subTest(text):
                    with self.assertRaises(synth.DescriptionError) as e:
                        s = describe(tmp, text)
                        s.events()
                    self.assertIn("t.txt", str(e.exception))


if __name__ == "__main__":
    unittest.main()
