"""Small deterministic synthesiser; sox turns its WAV output into low-bitrate mono MP3."""
import math
import os
import struct
import subprocess
import tempfile
import wave

RATE = 22050


class Track:
    """A mono buffer; loop=True wraps tails past the end to the start so the file loops."""

    def __init__(self, seconds, loop=False):
        self.n = int(seconds * RATE)
        self.buf = [0.0] * self.n
        self.loop = loop

    def add(self, start, samples, gain=1.0):
        i0 = int(start * RATE)
        n = self.n
        buf = self.buf
        for k, s in enumerate(samples):
            i = i0 + k
            if i >= n:
                if not self.loop:
                    break
                i %= n
            buf[i] += s * gain

    def normalise(self, peak=0.89):
        m = max(1e-9, max(abs(s) for s in self.buf))
        g = peak / m
        self.buf = [s * g for s in self.buf]

    def write_mp3(self, path, bitrate):
        self.normalise()
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with tempfile.TemporaryDirectory() as tmp:
            wav_path = os.path.join(tmp, "in.wav")
            with wave.open(wav_path, "wb") as w:
                w.setnchannels(1)
                w.setsampwidth(2)
                w.setframerate(RATE)
                w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767))
                                       for s in self.buf))
            subprocess.run(["sox", "-R", "-V1", wav_path, "-C", str(bitrate), path], check=True)


def envelope(n, attack, release, hold_level=1.0, decay=0.0):
    """Attack-(decay)-release envelope over n samples, times in seconds."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    env = []
    for i in range(n):
        if i < a:
            v = i / a
        elif i > n - r:
            v = max(0.0, (n - i) / r) * hold_level
        else:
            v = hold_level
        if decay > 0:
            v *= math.exp(-decay * i / RATE)
        env.append(v)
    return env


def osc(kind, phase):
    p = phase % 1.0
    if kind == "sine":
        return math.sin(2 * math.pi * p)
    if kind == "square":
        return 1.0 if p < 0.5 else -1.0
    if kind == "pulse":
        return 1.0 if p < 0.25 else -1.0
    if kind == "saw":
        return 2 * p - 1
    if kind == "tri":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    raise ValueError(kind)


def tone(freq, seconds, kind="sine", attack=0.005, release=0.05, decay=0.0, freq_end=None,
         vibrato=0.0):
    n = int(seconds * RATE)
    env = envelope(n, attack, release, decay=decay)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq if freq_end is None else freq * (freq_end / freq) ** (i / max(1, n - 1))
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * 6 * i / RATE)
        phase += f / RATE
        out.append(osc(kind, phase) * env[i])
    return out


class Noise:
    """Linear congruential noise: the same bytes on every run."""

    def __init__(self, seed):
        self.state = seed & 0x7FFFFFFF

    def next(self):
        self.state = (1103515245 * self.state + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def noise(seconds, seed, attack=0.002, release=0.1, decay=0.0, lowpass=1.0):
    """Noise burst; lowpass in (0, 1], smaller is darker."""
    n = int(seconds * RATE)
    env = envelope(n, attack, release, decay=decay)
    gen = Noise(seed)
    out = []
    y = 0.0
    for i in range(n):
        y += lowpass * (gen.next() - y)
        out.append(y * env[i])
    return out


def note(name):
    """'A4' -> Hz; names use sharps."""
    names = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
    pitch, octave = name[:-1], int(name[-1])
    semis = names.index(pitch) + 12 * (octave + 1) - 69
    return 440.0 * 2 ** (semis / 12)
