#!/usr/bin/env python3
"""tarnel's little synthesizer.

Renders the text descriptions in assets/sounds/src and assets/music/src into
16-bit PCM WAV at 44100 Hz. Only the standard library is used, and every
random choice comes from a generator seeded from the description, so the same
text always gives the same samples.

A description is a list of lines; `#` at the start of a line or after a space
starts a comment (so `f#4` is still a note).

    kind music|sound         music loops (tails wrap to the start), stereo
    tempo 120                beats per minute
    meter 4                  beats per bar
    tail 3                   seconds rendered after the end for release/echo
    level -14                target RMS in dBFS before the limiter (for a sound:
                             the RMS of its loudest 100 ms)
    peak -3                  final peak in dBFS
    instrument NAME key=value ...
    pattern NAME INSTRUMENT STEP [swing=0.2] [vel=0.8] [oct=0]
    | tokens ...             (continuation lines of the pattern above)
    chain NAME : PATTERN*3 PATTERN ...   one pattern made of others, one after another
    section NAME [bars=N] : PATTERN PATTERN ...   (shorter patterns repeat)
    song SECTION SECTION ...
    voice INSTRUMENT at=SECONDS dur=SECONDS note=c5|freq=440 [vel=1] [key=value ...]

Pattern tokens, one per STEP (1/4, 1/8, 1/16, 1/8t, 3/16 ... of a whole note):
    c5 f#4 eb3     a note          x X o   a hit at the instrument's freq
    C:4 Am:3 G7:3  a chord         e4+g4+c5  notes together
    .              a rest          -       holds the previous note one step
    suffix ! louder, ? softer;     bar lines | inside a row are ignored.

Instrument keys (times in seconds, levels 0..1):
    wave     sine tri saw square pulse(duty, pwm=rate:depth) noise
             fm (fm=ratio:index[:index decay[:floor]]) pluck (pluck=damping, bright)
             partials (partials=ratio:amp:decay,...) organ (harm=amp:amp:...)
    a d s r hold   envelope: attack, decay to s (time to fall 60 dB), release
    vol pan vel curve (velcurve), oct, freq (pitch of x/X/o hits), len (fixed length)
    bend/bendt/bendd  linear slide in semitones; drop/dropt  falling pitch (drums)
    vib=rate:semitones vibdelay, glide (slide from the previous note), uni/detune
    filter=lp|bp|hp cut cutto q fenv fdec, hp (one-pole), formant=a|e|i|o|u[:vowel]
    drive crush noisemix ring trem=rate:depth
    echo=time[b]:feedback:mix pingpong rev (reverb send) duck=amount:time duckby
    arp=up|down|updown arprate arpoct; layers=a,b (sum of other instruments);
    like=other (start from another instrument); human (timing/velocity jitter)
"""

import array
import math
import os
import random
import re
import sys
import wave
import zlib

SR = 44100
TWO_PI = 2.0 * math.pi

NOTE_OFFSETS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "sus4": (0, 5, 7), "sus2": (0, 2, 7),
    "dim": (0, 3, 6), "aug": (0, 4, 8), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
    "add9": (0, 4, 7, 14), "5": (0, 7, 12),
}
VOWELS = {  # formant frequencies and gains of a cartoon voice
    "a": ((800, 1.0), (1200, 0.5), (2800, 0.2)),
    "e": ((480, 1.0), (1900, 0.45), (2600, 0.2)),
    "i": ((320, 1.0), (2300, 0.35), (3100, 0.2)),
    "o": ((500, 1.0), (850, 0.55), (2700, 0.15)),
    "u": ((330, 1.0), (700, 0.4), (2500, 0.1)),
}

DEFAULTS = {
    "wave": "sine", "duty": 0.5, "a": 0.005, "d": 0.2, "s": 1.0, "r": 0.08,
    "hold": 0.0, "vol": 0.5, "pan": 0.0, "freq": 0.0, "oct": 0,
    "bend": 0.0, "bendt": 0.1, "bendd": 0.0, "drop": 0.0, "dropt": 0.05,
    "vib": "", "vibdelay": 0.0, "uni": 1, "detune": 0.0,
    "filter": "", "cut": 20000.0, "cutto": 0.0, "q": 0.7, "fenv": 0.0, "fdec": 0.2,
    "hp": 0.0, "drive": 0.0, "trem": "", "formant": "", "fm": "", "partials": "",
    "harm": "", "pluck": 0.0, "bright": 0.5, "crush": 0, "noisemix": 0.0,
    "echo": "", "pingpong": 0, "rev": 0.0, "duck": "", "duckby": "kick",
    "arp": "", "arprate": "1/16", "arpoct": 1, "layers": "", "human": 0.0,
    "pwm": "", "ring": 0.0, "len": 0.0, "velcurve": 1.0, "glide": 0.0,
}
NUMERIC = {k for k, v in DEFAULTS.items() if isinstance(v, (int, float))}


COMMENT = re.compile(r"(^|\s)#.*")  # '#' after a space; 'f#4' stays a note


class DescriptionError(Exception):
    pass


def seed_of(*parts):
    return zlib.crc32("/".join(str(p) for p in parts).encode())


def parse_note(tok):
    """'c#5' -> midi number; None when tok is not a note."""
    t = tok.lower()
    if not t or t[0] not in NOTE_OFFSETS:
        return None
    i, semi = 1, NOTE_OFFSETS[t[0]]
    while i < len(t) and t[i] in "#b":
        semi += 1 if t[i] == "#" else -1
        i += 1
    rest = t[i:]
    try:
        octave = int(rest)
    except ValueError:
        return None
    return 12 * (octave + 1) + semi


def parse_chord(tok):
    """'Am:4' -> list of midi numbers; 'C/E:4' puts E in the bass."""
    if ":" not in tok or not tok[0].isupper():
        return None
    name, octs = tok.split(":", 1)
    bass = None
    if "/" in name:
        name, bass = name.split("/", 1)
    root = NOTE_OFFSETS.get(name[0].lower())
    if root is None:
        return None
    i = 1
    while i < len(name) and name[i] in "#b":
        root += 1 if name[i] == "#" else -1
        i += 1
    quality = name[i:]
    if quality not in CHORDS:
        raise DescriptionError("unknown chord " + tok)
    base = 12 * (int(octs) + 1) + root
    notes = [base + x for x in CHORDS[quality]]
    if bass:
        b = NOTE_OFFSETS[bass[0].lower()] + sum(1 if c == "#" else -1 for c in bass[1:])
        bn = 12 * (int(octs) + 1) + b
        while bn >= notes[0]:
            bn -= 12
        notes = [bn] + notes
    return notes


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def parse_step(s):
    """'1/16' -> beats (quarter = 1). '1/8t' is a triplet eighth."""
    trip = s.endswith("t")
    if trip:
        s = s[:-1]
    num, den = s.split("/") if "/" in s else (s, "1")
    beats = 4.0 * float(num) / float(den)
    return beats * 2.0 / 3.0 if trip else beats


class Instrument:
    def __init__(self, name, params, library):
        self.name = name
        p = dict(DEFAULTS)
        base = params.get("like")
        if base:
            if base not in library:
                raise DescriptionError("instrument %s is like unknown %s" % (name, base))
            p.update(library[base].p)
        for k, v in params.items():
            if k == "like":
                continue
            if k not in DEFAULTS:
                raise DescriptionError("instrument %s: unknown key %s" % (name, k))
            p[k] = float(v) if k in NUMERIC and not isinstance(v, float) else v
        for k in ("uni", "crush", "oct", "pingpong", "arpoct"):
            p[k] = int(p[k])
        self.p = p
        self.layers = [library[x] for x in p["layers"].split(",") if x] if p["layers"] else []

    def derived(self, overrides, library):
        params = {"like": self.name}
        params.update(overrides)
        return Instrument(self.name, params, library)


# ---------------------------------------------------------------- oscillators

def _blep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def freq_track(p, f0, n, gate_n):
    """Per-sample frequency of a note, or a constant when nothing moves it."""
    bend, drop, vib = p["bend"], p["drop"], p["vib"]
    glide = p["glide"]
    if not bend and not drop and not vib and not glide:
        return None
    out = [f0] * n
    bendt = max(1, int(p["bendt"] * SR))
    bendd = int(p["bendd"] * SR)
    tau = max(1.0, p["dropt"] * SR)
    if vib:
        vr, vd = (float(x) for x in vib.split(":"))
        vdel = int(p["vibdelay"] * SR)
    else:
        vr = vd = 0.0
        vdel = 0
    g_from = p.get("_glide_from")
    gl_n = max(1, int(glide * SR))
    for i in range(n):
        semi = 0.0
        if bend:
            if i > bendd:
                k = (i - bendd) / bendt
                semi += bend * (k if k < 1.0 else 1.0)
        if drop:
            semi += drop * math.exp(-i / tau)
        if vd and i > vdel:
            ramp = min(1.0, (i - vdel) / (0.15 * SR))
            semi += vd * ramp * math.sin(TWO_PI * vr * i / SR)
        if glide and g_from and i < gl_n:
            semi += g_from * (1.0 - i / gl_n)
        out[i] = f0 * 2.0 ** (semi / 12.0)
    return out


def osc(p, f0, n, fr, rng):
    w = p["wave"]
    inv = 1.0 / SR
    out = [0.0] * n
    if w == "noise":
        rnd = rng.random
        return [2.0 * rnd() - 1.0 for _ in range(n)]
    if w == "pluck":
        return pluck(p, f0, n, rng)
    if w in ("partials", "organ"):
        return additive(p, f0, n, fr)
    if w == "fm":
        return fm(p, f0, n, fr)
    ph = rng.random() if p["uni"] > 1 else 0.0
    duty = p["duty"]
    pwm = p["pwm"]
    if pwm:
        pr, pd = (float(x) for x in pwm.split(":"))
    sin = math.sin
    for i in range(n):
        f = fr[i] if fr else f0
        dt = f * inv
        ph += dt
        if ph >= 1.0:
            ph -= int(ph)
        if w == "sine":
            out[i] = sin(TWO_PI * ph)
        elif w == "tri":
            out[i] = 4.0 * abs(ph - 0.5) - 1.0
        elif w == "saw":
            out[i] = 2.0 * ph - 1.0 - _blep(ph, dt)
        else:  # square / pulse
            d = duty
            if pwm:
                d = duty + pd * sin(TWO_PI * pr * i * inv)
            v = 1.0 if ph < d else -1.0
            v += _blep(ph, dt)
            t2 = ph - d
            if t2 < 0.0:
                t2 += 1.0
            v -= _blep(t2, dt)
            out[i] = v - (d + d - 1.0)  # no DC, whatever the duty
    return out


def additive(p, f0, n, fr):
    desc = p["partials"] or p["harm"]
    parts = []
    if p["partials"]:
        for item in desc.split(","):
            bits = [float(x) for x in item.split(":")]
            ratio, amp = bits[0], bits[1]
            decay = bits[2] if len(bits) > 2 else 0.0
            parts.append((ratio, amp, decay))
    else:
        for k, amp in enumerate(desc.split(":")):
            if float(amp):
                parts.append((k + 1.0, float(amp), 0.0))
    out = [0.0] * n
    sin = math.sin
    for ratio, amp, decay in parts:
        if f0 * ratio > SR * 0.45:
            continue
        mul = math.exp(-6.9 / (decay * SR)) if decay > 0 else 1.0
        a = amp
        ph = 0.0
        inc = ratio / SR
        for i in range(n):
            f = fr[i] if fr else f0
            ph += f * inc
            out[i] += a * sin(TWO_PI * ph)
            a *= mul
    return out


def fm(p, f0, n, fr):
    bits = [float(x) for x in p["fm"].split(":")]
    ratio, index = bits[0], bits[1]
    idec = bits[2] if len(bits) > 2 else 0.0
    mul = math.exp(-6.9 / (idec * SR)) if idec > 0 else 1.0
    floor = bits[3] if len(bits) > 3 else 0.0
    out = [0.0] * n
    pc = pm = 0.0
    idx = index - floor
    sin = math.sin
    for i in range(n):
        f = (fr[i] if fr else f0) / SR
        pc += f
        pm += f * ratio
        out[i] = sin(TWO_PI * pc + (floor + idx) * sin(TWO_PI * pm))
        idx *= mul
    return out


def pluck(p, f0, n, rng):
    """Karplus-Strong string with an allpass for exact tuning."""
    period = SR / f0
    L = max(2, int(period - 0.5))
    frac = period - 0.5 - L
    c = (1.0 - frac) / (1.0 + frac)
    bright = p["bright"]
    buf = [rng.random() * 2.0 - 1.0 for _ in range(L)]
    # soften the initial burst so bright settings do not hiss
    prev = 0.0
    for i in range(L):
        prev = prev + (1.0 - bright * 0.5) * (buf[i] - prev) if bright < 1.0 else buf[i]
        buf[i] = prev
    mean = sum(buf) / L
    buf = [b - mean for b in buf]
    damp = p["pluck"] or 0.996
    out = [0.0] * n
    idx = 0
    last = 0.0
    ax = ay = 0.0
    for i in range(n):
        y = buf[idx]
        avg = damp * (0.5 * (y + last))
        last = y
        ap = c * avg + ax - c * ay
        ax, ay = avg, ap
        buf[idx] = ap
        out[i] = y
        idx += 1
        if idx == L:
            idx = 0
    return out


# ------------------------------------------------------------------- filters

def svf(x, mode, cut_fn, q):
    """Zero-delay state-variable filter; cut_fn(i) gives the cutoff in Hz."""
    k = 1.0 / max(0.1, q)
    ic1 = ic2 = 0.0
    out = [0.0] * len(x)
    g = a1 = a2 = a3 = 0.0
    tan = math.tan
    for i, v0 in enumerate(x):
        if (i & 15) == 0:
            fc = cut_fn(i)
            fc = 20.0 if fc < 20.0 else (SR * 0.45 if fc > SR * 0.45 else fc)
            g = tan(math.pi * fc / SR)
            a1 = 1.0 / (1.0 + g * (g + k))
            a2 = g * a1
            a3 = g * a2
        v3 = v0 - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "lp":
            out[i] = v2
        elif mode == "bp":
            out[i] = v1 * k
        else:
            out[i] = v0 - k * v1 - v2
    return out


def highpass1(x, fc):
    a = math.exp(-TWO_PI * fc / SR)
    y = 0.0
    px = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y = a * (y + v - px)
        px = v
        out[i] = y
    return out


def formant(x, desc, n):
    names = desc.split(":")
    v0 = VOWELS[names[0]]
    v1 = VOWELS[names[-1]]
    out = [0.0] * n
    for j in range(3):
        fa, ga = v0[j]
        fb, gb = v1[j]
        cut = (lambda i, fa=fa, fb=fb: fa * (fb / fa) ** (i / n))
        band = svf(x, "bp", cut, 8.0)
        for i in range(n):
            out[i] += band[i] * (ga + (gb - ga) * i / n)
    return out


# --------------------------------------------------------------------- notes

def note_length(p, gate):
    """Samples a note sounds for: gate plus release, or its natural decay."""
    a, d, s, r = p["a"], p["d"], p["s"], p["r"]
    if p["len"]:
        return int(p["len"] * SR)
    if p["wave"] == "pluck" or (s <= 0.0001):
        ring = a + p["hold"] + d
        if p["wave"] == "pluck":
            ring = max(ring, 1.0)
        return int(min(gate + r, ring) * SR) if s > 0.0001 else int(ring * SR)
    return int((gate + r) * SR)


def envelope(p, n, gate_n):
    a_n = max(1, int(p["a"] * SR))
    h_n = int(p["hold"] * SR)
    dmul = math.exp(-6.9 / max(1.0, p["d"] * SR))
    rmul = math.exp(-6.9 / max(1.0, p["r"] * SR))
    s = p["s"]
    env = [0.0] * n
    lvl = 0.0
    for i in range(n):
        if i < a_n:
            lvl = (i + 1) / a_n
        elif i < a_n + h_n:
            lvl = 1.0
        elif i < gate_n or s <= 0.0001:
            lvl = s + (lvl - s) * dmul
        else:
            lvl *= rmul
        env[i] = lvl
    # a short fade at the very end keeps every note free of clicks
    fade = min(n, 64)
    for j in range(fade):
        env[n - 1 - j] *= j / fade
    return env


def render_note(inst, freq, dur, vel, rng):
    if inst.layers:
        parts = [render_note(layer, freq, dur, vel, rng) for layer in inst.layers]
        n = max(len(x) for x in parts)
        out = [0.0] * n
        scale = inst.p["vol"] / DEFAULTS["vol"]  # vol 0.5 leaves the layers as they are
        for x in parts:
            for i, v in enumerate(x):
                out[i] += v * scale
        return out
    p = inst.p
    if p["freq"] and not freq:
        freq = p["freq"]
    freq = freq or 220.0
    freq *= 2.0 ** p["oct"]
    gate_n = max(1, int(dur * SR))
    n = max(64, note_length(p, dur))
    fr = freq_track(p, freq, n, gate_n)
    if p["uni"] > 1:
        x = [0.0] * n
        u = p["uni"]
        for k in range(u):
            cents = p["detune"] * (2.0 * k / (u - 1) - 1.0)
            m = 2.0 ** (cents / 1200.0)
            fr_k = [f * m for f in fr] if fr else None
            y = osc(p, freq * m, n, fr_k, rng)
            for i in range(n):
                x[i] += y[i] / u
    else:
        x = osc(p, freq, n, fr, rng)
    if p["noisemix"]:
        nm = p["noisemix"]
        rnd = rng.random
        x = [v * (1.0 - nm) + nm * (2.0 * rnd() - 1.0) for v in x]
    if p["ring"]:
        rf = p["ring"]
        x = [v * math.sin(TWO_PI * rf * i / SR) for i, v in enumerate(x)]
    if p["formant"]:
        x = formant(x, p["formant"], n)
    if p["filter"]:
        cut, cutto, fenv = p["cut"], p["cutto"], p["fenv"]
        ftau = max(1.0, p["fdec"] * SR / 6.9)
        span = float(max(1, n))
        if cutto:
            ratio = cutto / cut
            cf = (lambda i: cut * ratio ** (i / span) + fenv * math.exp(-i / ftau))
        else:
            cf = (lambda i: cut + fenv * math.exp(-i / ftau))
        x = svf(x, p["filter"], cf, p["q"])
    if p["hp"]:
        x = highpass1(x, p["hp"])
    if p["drive"]:
        dr = 1.0 + p["drive"]
        norm = 1.0 / math.tanh(dr)
        x = [math.tanh(v * dr) * norm for v in x]
    if p["crush"]:
        steps = float(p["crush"])
        x = [round(v * steps) / steps for v in x]
    env = envelope(p, n, gate_n)
    amp = p["vol"] * vel ** p["velcurve"]
    if p["trem"]:
        tr, td = (float(v) for v in p["trem"].split(":"))
        return [x[i] * env[i] * amp * (1.0 - td * 0.5 * (1.0 - math.cos(TWO_PI * tr * i / SR)))
                for i in range(n)]
    return [x[i] * env[i] * amp for i in range(n)]


# -------------------------------------------------------------------- parser

class Song:
    def __init__(self, path):
        self.path = path
        self.name = os.path.splitext(os.path.basename(path))[0]
        self.kind = "sound"
        self.tempo = 120.0
        self.meter = 4
        self.tail = 1.0
        self.level = -17.0
        self.peak = -3.0
        self.instruments = {}
        self.patterns = {}
        self.sections = {}
        self.order = []
        self.voices = []
        with open(path, encoding="utf-8") as f:
            self.parse(f.read())

    def kv(self, words):
        out = {}
        for w in words:
            if "=" not in w:
                raise DescriptionError("%s: expected key=value, got %r" % (self.path, w))
            k, v = w.split("=", 1)
            out[k] = v
        return out

    def parse(self, text):
        current = None
        for lineno, raw in enumerate(text.splitlines(), 1):
            line = COMMENT.sub("", raw).strip()
            if not line:
                continue
            try:
                if line.startswith("|"):
                    if current is None:
                        raise DescriptionError("pattern row outside a pattern")
                    current["tokens"] += [t for t in line.split() if t != "|"]
                    continue
                current = None
                words = line.split()
                cmd, args = words[0], words[1:]
                if cmd == "kind":
                    self.kind = args[0]
                elif cmd in ("tempo", "tail", "level", "peak"):
                    setattr(self, cmd, float(args[0]))
                elif cmd == "meter":
                    self.meter = int(args[0])
                elif cmd == "instrument":
                    self.instruments[args[0]] = Instrument(args[0], self.kv(args[1:]),
                                                           self.instruments)
                elif cmd == "pattern":
                    name, inst, step = args[0], args[1], args[2]
                    if inst not in self.instruments:
                        raise DescriptionError("unknown instrument " + inst)
                    opts = self.kv(args[3:])
                    current = {"inst": inst, "step": parse_step(step), "tokens": [],
                               "swing": float(opts.get("swing", 0)),
                               "vel": float(opts.get("vel", 0.8)),
                               "shift": int(opts.get("shift", 0))}
                    self.patterns[name] = current
                elif cmd == "chain":
                    head, _, body = line.partition(":")
                    name = head.split()[1]
                    parts = []
                    for item in body.split():
                        pn, _, times = item.partition("*")
                        if pn not in self.patterns:
                            raise DescriptionError("unknown pattern " + pn)
                        parts += [self.patterns[pn]] * int(times or 1)
                    if len({(p["inst"], p["step"]) for p in parts}) != 1:
                        raise DescriptionError("a chain joins patterns of one instrument and step")
                    chained = dict(parts[0])
                    chained["tokens"] = [t for p in parts for t in p["tokens"]]
                    self.patterns[name] = chained
                elif cmd == "section":
                    head, _, body = line.partition(":")
                    hw = head.split()
                    opts = self.kv(hw[2:])
                    self.sections[hw[1]] = {"bars": float(opts.get("bars", 0)),
                                            "patterns": body.split()}
                elif cmd == "song":
                    self.order += args
                elif cmd == "voice":
                    inst = args[0]
                    if inst not in self.instruments:
                        raise DescriptionError("unknown instrument " + inst)
                    self.voices.append((inst, self.kv(args[1:])))
                else:
                    raise DescriptionError("unknown command " + cmd)
            except DescriptionError as e:
                raise DescriptionError("%s:%d: %s" % (self.path, lineno, e))
            except (ValueError, IndexError, KeyError) as e:
                raise DescriptionError("%s:%d: cannot read %r (%s)" % (self.path, lineno, raw, e))

    # ------------------------------------------------------------- events

    def pattern_events(self, pat, beat0, beats_total):
        """Events of one pattern repeated to fill beats_total from beat0."""
        toks = pat["tokens"]
        step = pat["step"]
        plen = step * len(toks)
        if plen <= 0:
            return []
        notes = []  # (beat, steps, midi list or None for a hit, vel)
        for i, t in enumerate(toks):
            if t == ".":
                continue
            if t == "-":
                if notes and notes[-1][4] == i - notes[-1][1]:
                    b, s, m, v, _ = notes[-1]
                    notes[-1] = (b, s + 1, m, v, i - s)
                continue
            vel = pat["vel"]
            while t and t[-1] in "!?":
                vel = min(1.0, vel * 1.25) if t[-1] == "!" else vel * 0.55
                t = t[:-1]
            if t in ("x", "X", "o"):
                midi = None
                vel = {"x": vel, "X": min(1.0, vel * 1.25), "o": vel * 0.5}[t]
            elif "+" in t:
                midi = [parse_note(x) for x in t.split("+")]
                if None in midi:
                    raise DescriptionError("bad notes " + t)
            else:
                m = parse_note(t)
                midi = [m] if m is not None else parse_chord(t)
                if midi is None:
                    raise DescriptionError("bad token %r" % t)
            notes.append((i, 1, midi, vel, i))
        out = []
        reps = int(math.ceil(beats_total / plen - 1e-9))
        for r in range(reps):
            for i, steps, midi, vel, _ in notes:
                b = r * plen + i * step
                if b >= beats_total - 1e-9:
                    continue
                if pat["swing"] and i % 2 == 1:
                    b += pat["swing"] * step
                dur = steps * step
                if midi:
                    midi = [m + 12 * pat["shift"] for m in midi]
                out.append((beat0 + b, dur, midi, vel))
        return out

    def events(self):
        """All note events as (seconds, seconds, hz or 0, vel, instrument name)."""
        spb = 60.0 / self.tempo
        evs = []
        beat = 0.0
        for sname in self.order:
            sec = self.sections.get(sname)
            if sec is None:
                raise DescriptionError("%s: unknown section %s" % (self.path, sname))
            pats = []
            for pn in sec["patterns"]:
                if pn not in self.patterns:
                    raise DescriptionError("%s: section %s uses unknown pattern %s"
                                           % (self.path, sname, pn))
                pats.append(self.patterns[pn])
            beats = sec["bars"] * self.meter or max(p["step"] * len(p["tokens"]) for p in pats)
            for pn, pat in zip(sec["patterns"], pats):
                inst = self.instruments[pat["inst"]]
                try:
                    pevs = self.pattern_events(pat, beat, beats)
                except DescriptionError as e:
                    raise DescriptionError("%s: pattern %s: %s" % (self.path, pn, e))
                for b, d, midi, vel in pevs:
                    if midi and inst.p["arp"]:
                        evs += self.arpeggiate(inst, b, d, midi, vel, spb)
                    elif midi:
                        for m in midi:
                            evs.append((b * spb, d * spb, midi_hz(m), vel, pat["inst"]))
                    else:
                        evs.append((b * spb, d * spb, 0.0, vel, pat["inst"]))
            beat += beats
        self.length_beats = beat
        self.length = beat * spb
        return evs

    def arpeggiate(self, inst, b, d, midi, vel, spb):
        rate = parse_step(inst.p["arprate"])
        seq = sorted(midi)
        seq = [m + 12 * o for o in range(inst.p["arpoct"]) for m in seq]
        mode = inst.p["arp"]
        if mode == "updown" and len(seq) > 2:
            seq = seq + seq[-2:0:-1]
        elif mode == "down":
            seq = seq[::-1]
        out = []
        k = 0
        t = 0.0
        while t < d - 1e-9:
            out.append(((b + t) * spb, min(rate, d - t) * spb, midi_hz(seq[k % len(seq)]),
                        vel, inst.name))
            k += 1
            t += rate
        return out


# --------------------------------------------------------------------- mixer

def parse_time(v, spb):
    return float(v[:-1]) * spb if v.endswith("b") else float(v)


class Reverb:
    """A small Schroeder room: four combs, then allpasses per side."""

    def __init__(self, decay=0.84, damp=0.3):
        self.combs = [1557, 1617, 1491, 1422]
        self.decay = decay
        self.damp = damp

    def process(self, x):
        n = len(x)
        acc = [0.0] * n
        for L in self.combs:
            buf = [0.0] * L
            idx = 0
            lp = 0.0
            fb = self.decay
            dm = self.damp
            for i in range(n):
                y = buf[idx]
                lp = y + dm * (lp - y)
                buf[idx] = x[i] + fb * lp
                acc[i] += y
                idx += 1
                if idx == L:
                    idx = 0
        outs = []
        for lens in ((556, 441, 341), (579, 457, 353)):
            y = acc
            for L in lens:
                buf = [0.0] * L
                idx = 0
                z = [0.0] * n
                for i in range(n):
                    b = buf[idx]
                    v = y[i]
                    z[i] = b - 0.5 * v
                    buf[idx] = v + 0.5 * b
                    idx += 1
                    if idx == L:
                        idx = 0
                y = z
            outs.append([v * 0.25 for v in y])
        return outs


def render(song):
    evs = song.events()
    spb = 60.0 / song.tempo
    voice_end = 0.0
    for inst, kv in song.voices:
        voice_end = max(voice_end, float(kv.get("at", 0)) + float(kv.get("dur", 0.1)))
    if not song.order:
        song.length = voice_end
    music = song.kind == "music"
    total = int((max(song.length, voice_end) + song.tail) * SR) + 1
    L = [0.0] * total
    R = [0.0] * total
    send = [0.0] * total
    by_inst = {}
    for e in evs:
        by_inst.setdefault(e[4], []).append(e)
    kick_times = {}
    for name, lst in by_inst.items():
        kick_times[name] = sorted(e[0] for e in lst)
    stems = []
    for name in sorted(by_inst):
        inst = song.instruments[name]
        rng = random.Random(seed_of(song.name, name))
        stem = [0.0] * total
        prev_m = None
        for t0, dur, hz, vel, _ in sorted(by_inst[name]):
            if inst.p["human"]:
                t0 += rng.uniform(0, inst.p["human"])
                vel *= 1.0 - rng.uniform(0, 0.25)
            note_inst = inst
            if inst.p["glide"] and prev_m and hz:
                note_inst = inst.derived({}, song.instruments)
                note_inst.p["_glide_from"] = 12.0 * math.log2(prev_m / hz)
            prev_m = hz or prev_m
            x = render_note(note_inst, hz, dur, vel, rng)
            s0 = int(t0 * SR)
            end = min(total, s0 + len(x))
            for i in range(s0, end):
                stem[i] += x[i - s0]
        stems.append((inst, stem))
    for name, kv in song.voices:
        base = song.instruments[name]
        over = {k: v for k, v in kv.items() if k not in ("at", "dur", "note", "vel")}
        inst = base.derived(over, song.instruments) if over else base
        rng = random.Random(seed_of(song.name, name, kv.get("at", 0), kv.get("note", "")))
        hz = 0.0
        if "note" in kv:
            hz = midi_hz(parse_note(kv["note"]))
        x = render_note(inst, hz, float(kv.get("dur", 0.1)), float(kv.get("vel", 1.0)), rng)
        s0 = int(float(kv.get("at", 0)) * SR)
        stem = [0.0] * total
        for i in range(len(x)):
            if s0 + i < total:
                stem[s0 + i] = x[i]
        stems.append((inst, stem))
    report = os.environ.get("SYNTH_STEMS")
    for inst, stem in stems:
        p = inst.p
        if report:
            r = math.sqrt(sum(v * v for v in stem) / total) or 1e-9
            print("  stem %-10s rms %6.1f dB  peak %.2f" % (inst.name, 20 * math.log10(r),
                                                           max(abs(v) for v in stem)))
        if p["duck"]:
            amt, rel = (float(v) for v in p["duck"].split(":"))
            hits = kick_times.get(p["duckby"], [])
            if hits:
                period = song.length if music else None
                tau = rel * SR / 4.0
                gain = [1.0] * total
                for h in hits:
                    s0 = int(h * SR)
                    for k in range(int(rel * SR)):
                        i = s0 + k
                        if period:
                            i %= int(period * SR)
                        if i < total:
                            g = 1.0 - amt * math.exp(-k / tau)
                            if g < gain[i]:
                                gain[i] = g
                stem = [a * b for a, b in zip(stem, gain)]
        pan = p["pan"]
        gl = math.cos((pan + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        gr = math.sin((pan + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        sl = [v * gl for v in stem]
        sr_ = [v * gr for v in stem]
        if p["echo"]:
            bits = p["echo"].split(":")
            dly = max(1, int(parse_time(bits[0], spb) * SR))
            fb = float(bits[1])
            mix = float(bits[2])
            el, er = [0.0] * total, [0.0] * total
            if p["pingpong"]:
                mono = [0.5 * (a + b) for a, b in zip(sl, sr_)]
                for i in range(dly, total):
                    el[i] = fb * (mono[i - dly] + er[i - dly])
                    er[i] = fb * el[i - dly]
            else:
                for i in range(dly, total):
                    el[i] = fb * (sl[i - dly] + el[i - dly])
                    er[i] = fb * (sr_[i - dly] + er[i - dly])
            sl = [a + mix * b for a, b in zip(sl, el)]
            sr_ = [a + mix * b for a, b in zip(sr_, er)]
        for i in range(total):
            L[i] += sl[i]
            R[i] += sr_[i]
        if p["rev"]:
            rv = p["rev"]
            for i in range(total):
                send[i] += stem[i] * rv
    if any(send):
        rl, rr = Reverb().process(send)
        for i in range(total):
            L[i] += rl[i]
            R[i] += rr[i]
    if music:
        n = int(round(song.length * SR))
        for i in range(n, total):
            L[i - n] += L[i]
            R[i - n] += R[i]
        L, R = L[:n], R[:n]
    else:
        # trim trailing silence of a one-shot sound
        last = total - 1
        floor = 0.0005 * max(max(abs(v) for v in L), max(abs(v) for v in R))
        while last > 0 and abs(L[last]) < floor and abs(R[last]) < floor:
            last -= 1
        n = max(int(0.05 * SR), last + 1)
        L, R = L[:n], R[:n]
        fade = min(n, int(0.004 * SR))
        for j in range(fade):
            L[n - 1 - j] *= j / fade
            R[n - 1 - j] *= j / fade
    return master(song, L, R)


def loudest_window(L, R, win=0.1):
    """RMS of the loudest 100 ms: how loud a short effect feels."""
    w = max(1, min(len(L), int(win * SR)))
    sq = [0.5 * (a * a + b * b) for a, b in zip(L, R)]
    acc = sum(sq[:w])
    best = acc
    for i in range(w, len(sq)):
        acc += sq[i] - sq[i - w]
        if acc > best:
            best = acc
    return math.sqrt(max(best, 0.0) / w) or 1e-9


def master(song, L, R):
    """RMS to the target level, a soft limiter, then peak to the target."""
    n = len(L)
    if song.kind == "sound":
        rms = loudest_window(L, R)
    else:
        rms = math.sqrt(sum(a * a + b * b for a, b in zip(L, R)) / (2.0 * n)) or 1e-9
    gain = 10 ** (song.level / 20.0) / rms
    peak = max(max(abs(v) for v in L), max(abs(v) for v in R)) * gain
    limit = 10 ** (song.peak / 20.0)
    if song.kind == "sound" and peak > limit:
        gain *= limit / peak  # short effects keep their transients unsquashed
    t = 0.7
    def lim(v):
        v *= gain
        a = abs(v)
        if a <= t:
            return v
        s = t + (1.0 - t) * math.tanh((a - t) / (1.0 - t))
        return s if v > 0 else -s
    L = [lim(v) for v in L]
    R = [lim(v) for v in R]
    peak = max(max(abs(v) for v in L), max(abs(v) for v in R)) or 1.0
    k = limit / peak
    return [v * k for v in L], [v * k for v in R]


def write_wav(path, L, R, stereo):
    frames = array.array("h")
    if stereo:
        for a, b in zip(L, R):
            frames.append(int(round(max(-1.0, min(1.0, a)) * 32767)))
            frames.append(int(round(max(-1.0, min(1.0, b)) * 32767)))
    else:
        for a, b in zip(L, R):
            frames.append(int(round(max(-1.0, min(1.0, 0.5 * (a + b))) * 32767)))
    if sys.byteorder == "big":
        frames.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(2 if stereo else 1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(frames.tobytes())


def render_file(src, out_wav, stereo=None):
    song = Song(src)
    L, R = render(song)
    if stereo is None:
        stereo = song.kind == "music"
    write_wav(out_wav, L, R, stereo)
    return song


def main(argv):
    if len(argv) != 3:
        print("usage: synth.py DESCRIPTION.txt OUT.wav", file=sys.stderr)
        return 2
    try:
        render_file(argv[1], argv[2])
    except DescriptionError as e:
        print(e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
