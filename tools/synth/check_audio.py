#!/usr/bin/env python3
"""Check the game's sounds and music tracks.

    python3 tools/synth/check_audio.py ASSETS_DIR

Every sound the game plays must be assets/sounds/NAME.wav (16-bit PCM) and
every music track assets/music/NAME.ogg. Each must decode, last a sane time
(effects 0.05-3 s, tracks at least 45 s) and have a sane level (audible, not
clipping). A music track must also loop without a click: its last samples must
lead smoothly into its first. Prints one line per failure and a summary line;
exits 1 when anything failed.
"""

import array
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

SOUNDS = [
    "playerjump", "sndClick", "sndDiamantes", "sndPortal", "sndLevelComplete",
    "sndPow", "sndOuch", "sndBam", "sndTrampolim", "sndAchievement",
    "sndSwitchElec", "sndElecon",
    "sndSwitchLaser", "sndSwitchPorta", "sndSwitchGravidade",
    "sndSwitchSimples", "sndSwitchAgua", "sndSeta", "sndIndio", "sndIndioMorte",
    "sndRockCrash",
    "sndCanon", "sndCanhao", "sndMacaco", "sndBallon", "sndFire",
    "sndMagicoFugir", "sndMagicoRir", "sndMagicoRir2",
]
TRACKS = ["sndMusicMenu", "sndMusicM1", "sndMusicM2", "sndMusicM3", "sndMusicM4"]

SOUND_MIN, SOUND_MAX = 0.05, 3.0
TRACK_MIN = 45.0
CLIP = 0.999        # a peak at or above this is clipping
SILENT_DB = -40.0   # a peak below this cannot be heard over the music


class Audio:
    def __init__(self, rate, channels, frames, samples=None):
        self.rate, self.channels, self.frames, self.samples = rate, channels, frames, samples

    @property
    def seconds(self):
        return self.frames / float(self.rate)


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError("not 16-bit PCM")
        data = array.array("h", w.readframes(w.getnframes()))
        if sys.byteorder == "big":
            data.byteswap()
        return Audio(w.getframerate(), w.getnchannels(), w.getnframes(),
                     [v / 32768.0 for v in data])


def ogg_granule(path):
    """Rate, channels and length in frames from the Ogg Vorbis headers alone."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"OggS":
        raise ValueError("not an Ogg file")
    i = data.find(b"\x01vorbis")
    if i < 0:
        raise ValueError("no Vorbis stream")
    channels = data[i + 11]
    rate = struct.unpack("<I", data[i + 12:i + 16])[0]
    last = data.rfind(b"OggS")
    granule = struct.unpack("<q", data[last + 6:last + 14])[0]
    if rate <= 0 or granule <= 0:
        raise ValueError("empty Vorbis stream")
    return rate, channels, granule


def read_ogg(path):
    rate, channels, frames = ogg_granule(path)
    if not shutil.which("sox"):
        return Audio(rate, channels, frames)  # length only; no decoder here
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "x.wav")
        subprocess.run(["sox", path, "-b", "16", wav], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        return read_wav(wav)


def peak_db(a):
    peak = max((abs(v) for v in a.samples), default=0.0)
    return peak, (20.0 * math.log10(peak) if peak > 0 else -999.0)


def seam_step(a):
    """How much worse the step from the last frame to the first is than the
    steps the track itself takes around its loop point (10 ms each side).
    Above 0 means a jump the music does not make by itself: a click."""
    c = a.channels
    s = a.samples
    win = min(a.frames // 2, a.rate // 100) * c
    worst = 0.0
    for ch in range(c):
        seam = abs(s[ch] - s[-c + ch])
        local = 0.0
        for side in (s[-win + ch::c], s[ch:win:c]):  # each side alone, not the seam
            for i in range(len(side) - 1):
                local = max(local, abs(side[i + 1] - side[i]))
        worst = max(worst, seam - (1.5 * local + 0.005))
    return worst


def check_file(path, kind):
    """Return a list of problems with one file (empty when it is fine)."""
    if not os.path.isfile(path):
        return ["missing"]
    try:
        a = read_wav(path) if path.endswith(".wav") else read_ogg(path)
    except Exception as e:  # any decode failure is a failed check
        return ["does not decode: %s" % e]
    problems = []
    if a.rate != 44100:
        problems.append("sample rate %d, not 44100" % a.rate)
    lo, hi = (SOUND_MIN, SOUND_MAX) if kind == "sound" else (TRACK_MIN, None)
    if a.seconds < lo or (hi and a.seconds > hi):
        problems.append("length %.2f s outside %s" % (a.seconds, (lo, hi)))
    if a.samples is None:
        # no decoder: a silent Vorbis stream packs into almost nothing
        kbps = os.path.getsize(path) * 8 / 1000.0 / max(a.seconds, 1e-3)
        if kbps < 16:
            problems.append("only %.1f kbps: silent?" % kbps)
        return problems
    if not a.samples:
        return problems + ["no samples"]
    peak, db = peak_db(a)
    if peak >= CLIP:
        problems.append("clips (peak %.3f)" % peak)
    if db < SILENT_DB:
        problems.append("silent (peak %.1f dBFS)" % db)
    if kind == "track" and seam_step(a) > 0:
        problems.append("clicks at the loop point (%.3f over its own steps)" % seam_step(a))
    return problems


def check(assets):
    results = []
    for name in SOUNDS:
        path = os.path.join(assets, "sounds", name + ".wav")
        results.append((path, check_file(path, "sound")))
    for name in TRACKS:
        path = os.path.join(assets, "music", name + ".ogg")
        results.append((path, check_file(path, "track")))
    return results


def main(argv):
    if len(argv) != 2:
        print("usage: check_audio.py ASSETS_DIR", file=sys.stderr)
        return 2
    results = check(argv[1])
    failed = 0
    for path, problems in results:
        if problems:
            failed += 1
            print("FAIL %s: %s" % (path, "; ".join(problems)))
    print("%d passed, %d failed" % (len(results) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
