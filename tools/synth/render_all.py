#!/usr/bin/env python3
"""Render every sound and music description of the game.

    python3 tools/synth/render_all.py [--assets DIR] [NAME ...]

Sounds go to assets/sounds/NAME.wav (mono). Music goes through a temporary
stereo WAV and `oggenc` (Debian package vorbis-tools) to assets/music/NAME.ogg.
The rendered files are committed, so building the game needs none of this.
"""

import argparse
import glob
import multiprocessing
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import synth  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MUSIC_QUALITY = "2"  # about 96 kbps for our stereo tracks


def job(args):
    src, out_dir = args
    name = os.path.splitext(os.path.basename(src))[0]
    song = synth.Song(src)
    if song.kind == "music":
        if not shutil.which("oggenc"):
            raise SystemExit("oggenc not found: apt-get install vorbis-tools")
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, name + ".wav")
            synth.render_file(src, wav)
            out = os.path.join(out_dir, name + ".ogg")
            subprocess.run(["oggenc", "-Q", "-q", MUSIC_QUALITY, "--serial", "1",
                            "-o", out, wav], check=True)
    else:
        out = os.path.join(out_dir, name + ".wav")
        synth.render_file(src, out)
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("names", nargs="*")
    a = ap.parse_args()
    jobs = []
    for group in ("sounds", "music"):
        for src in sorted(glob.glob(os.path.join(a.assets, group, "src", "*.txt"))):
            name = os.path.splitext(os.path.basename(src))[0]
            if not a.names or name in a.names:
                jobs.append((src, os.path.join(a.assets, group)))
    # long tracks first so the pool stays busy
    jobs.sort(key=lambda j: "music" not in j[1])
    with multiprocessing.Pool(min(len(jobs), os.cpu_count() or 2) or 1) as pool:
        for out in pool.imap_unordered(job, jobs):
            print(os.path.relpath(out, a.assets))


if __name__ == "__main__":
    main()
