"""Every sound of the game: short effects and small loopable music, synthesised."""
from artlib.audio import RATE, Track, noise, note, tone

EFFECT_RATE = 40  # kbit/s, mono
MUSIC_RATE = 32


def _chime(t, start, freq, length=0.35, gain=0.5, kind="sine"):
    t.add(start, tone(freq, length, kind, attack=0.003, release=length * 0.8, decay=6), gain)
    t.add(start, tone(freq * 2, length * 0.6, "sine", attack=0.003, release=length * 0.5,
                      decay=9), gain * 0.3)


def _fanfare(t, notes, step, start=0.0, kind="square", gain=0.35):
    for i, n in enumerate(notes):
        t.add(start + i * step, tone(note(n), step * 1.6, kind, attack=0.005, release=step,
                                     decay=3), gain)
        t.add(start + i * step, tone(note(n) / 2, step * 1.6, "tri", release=step), gain * 0.6)


def effects():
    out = {}
    scale = ["C5", "D5", "E5", "G5", "A5", "C6", "D6"]
    for i, n in enumerate(scale, start=1):
        t = Track(0.4)
        _chime(t, 0, note(n), 0.35, 0.6)
        out["block%d.mp3" % i] = t

    t = Track(0.7)
    t.add(0, noise(0.6, 3, release=0.5, decay=5, lowpass=0.25), 0.9)
    t.add(0, tone(120, 0.5, "sine", freq_end=40, release=0.4), 0.9)
    out["bomb.mp3"] = t

    t = Track(1.3)
    t.add(0, noise(1.2, 5, release=1.0, decay=2.5, lowpass=0.12), 1.0)
    t.add(0, tone(90, 1.1, "sine", freq_end=28, release=0.9), 1.0)
    t.add(0.05, noise(0.3, 6, release=0.25, decay=8, lowpass=0.6), 0.5)
    out["nuclear.mp3"] = t

    t = Track(0.9)
    t.add(0, tone(300, 0.85, "saw", freq_end=900, vibrato=0.08, release=0.2), 0.35)
    t.add(0, tone(450, 0.85, "square", freq_end=1350, vibrato=0.08, release=0.2), 0.2)
    out["crazy.mp3"] = t

    t = Track(0.3)
    t.add(0, noise(0.25, 9, attack=0.05, release=0.15, lowpass=0.5), 0.5)
    t.add(0, tone(600, 0.2, "sine", freq_end=1400, release=0.1), 0.3)
    out["paint.mp3"] = t

    t = Track(0.9)
    for i, n in enumerate(["C5", "E5", "G5", "C6", "E6", "G6"]):
        _chime(t, i * 0.07, note(n), 0.4, 0.4)
    out["rainbow.mp3"] = t

    t = Track(0.6)
    t.add(0, tone(500, 0.5, "sine", freq_end=2000, release=0.2), 0.4)
    for i in range(6):
        _chime(t, 0.05 + i * 0.06, 1500 + i * 250, 0.2, 0.2)
    out["creat_rainbow.mp3"] = t

    t = Track(0.15)
    t.add(0, tone(1400, 0.12, "square", freq_end=500, release=0.08), 0.3)
    out["bullet.mp3"] = t

    t = Track(0.2)
    t.add(0, tone(180, 0.15, "sine", freq_end=70, release=0.1), 0.9)
    t.add(0, noise(0.1, 12, release=0.08, lowpass=0.4), 0.5)
    out["enemy_be_attacked.mp3"] = t

    t = Track(0.8)
    t.add(0, tone(700, 0.35, "tri", freq_end=150, release=0.2), 0.5)
    t.add(0.05, noise(0.3, 13, release=0.25, decay=6, lowpass=0.3), 0.5)
    _chime(t, 0.35, note("E6"), 0.4, 0.3)
    out["enemy_be_killed.mp3"] = t

    t = Track(0.15)
    t.add(0, tone(880, 0.1, "square", release=0.04), 0.35)
    out["counter.mp3"] = t

    t = Track(1.0)
    _fanfare(t, ["C5", "E5", "G5", "C6"], 0.12)
    t.add(0.5, tone(note("C6"), 0.45, "saw", vibrato=0.02, release=0.3), 0.25)
    out["rampage.mp3"] = t

    t = Track(0.9)
    t.add(0, noise(0.85, 17, attack=0.6, release=0.1, lowpass=0.3), 0.6)
    t.add(0, tone(200, 0.85, "saw", freq_end=1200, attack=0.3, release=0.1), 0.3)
    out["favor.mp3"] = t

    t = Track(0.7)
    for i, n in enumerate(["G5", "C6", "E6"]):
        _chime(t, i * 0.12, note(n), 0.4, 0.5)
    out["lucky.mp3"] = t

    # Start show: three beeps and a higher "go", matching the countdown armature's frames.
    t = Track(2.9)
    for i in range(3):
        t.add(i * 50 / 60, tone(note("A5"), 0.18, "square", release=0.08), 0.3)
    t.add(150 / 60, tone(note("A6"), 0.35, "square", release=0.2), 0.35)
    out["ticker.mp3"] = t

    t = Track(1.1)
    t.add(0, tone(note("G5"), 0.3, "square", release=0.1), 0.3)
    t.add(0.3, tone(note("C5"), 0.7, "square", release=0.5, vibrato=0.01), 0.3)
    t.add(0.3, tone(note("C4"), 0.7, "tri", release=0.5), 0.4)
    out["endgame.mp3"] = t

    t = Track(1.1)
    _fanfare(t, ["G4", "C5", "E5", "G5", "E5", "G5", "C6"], 0.1)
    out["bonustime.mp3"] = t

    t = Track(0.08)
    t.add(0, tone(1800, 0.05, "sine", release=0.04, decay=40), 0.6)
    t.add(0, noise(0.02, 21, release=0.015, lowpass=0.7), 0.3)
    out["button.mp3"] = t

    t = Track(0.35)
    t.add(0, noise(0.3, 23, attack=0.1, release=0.18, lowpass=0.15), 0.8)
    out["menu_show.mp3"] = t

    t = Track(1.4)
    _fanfare(t, ["C5", "C5", "C5", "G5", "E5", "G5", "C6"], 0.13)
    out["new_score.mp3"] = t

    t = Track(1.4)
    _fanfare(t, ["C5", "E5", "G5", "C6", "E6", "G6"], 0.1, kind="pulse")
    t.add(0.6, tone(note("C6"), 0.7, "tri", vibrato=0.015, release=0.5), 0.3)
    out["level_up.mp3"] = t

    t = Track(1.1)
    _fanfare(t, ["E5", "G5", "D5", "C5"], 0.16, kind="tri", gain=0.5)
    out["game_done.mp3"] = t

    t = Track(2.0)
    for i in range(24):
        t.add(i * i * 0.0035, tone(1200, 0.03, "square", release=0.02), 0.25)
    _chime(t, 1.75, note("C6"), 0.25, 0.4)
    out["luakdraw.mp3"] = t
    return out


def _song(bpm, bars, chords, melody, lead="square", bass_kind="tri", drums=True, gain=1.0):
    """Loopable tune: one chord per bar, arpeggio in eighths, a melody line, simple drums."""
    beat = 60.0 / bpm
    t = Track(bars * 4 * beat, loop=True)
    for b in range(bars):
        root, third, fifth = chords[b % len(chords)]
        t0 = b * 4 * beat
        for k in range(4):
            t.add(t0 + k * beat, tone(note(root) / 2, beat * 0.9, bass_kind, release=0.08), 0.5)
        for k in range(8):
            n = (root, third, fifth, third)[k % 4]
            t.add(t0 + k * beat / 2, tone(note(n), beat * 0.45, "pulse", release=0.06), 0.12)
        if drums:
            for k in range(4):
                if k % 2 == 0:
                    t.add(t0 + k * beat, tone(140, 0.12, "sine", freq_end=50, release=0.08), 0.6)
                else:
                    t.add(t0 + k * beat, noise(0.1, 31 + b * 4 + k, release=0.08, lowpass=0.7),
                          0.25)
                t.add(t0 + k * beat + beat / 2, noise(0.03, 71 + b * 4 + k, release=0.02,
                                                      lowpass=0.9), 0.1)
    step = beat / 2
    for i, n in enumerate(melody):
        if n:
            t.add(i * step, tone(note(n), step * 0.95, lead, release=0.05, vibrato=0.004), 0.18)
    for i in range(len(t.buf)):
        t.buf[i] *= gain
    return t


def music():
    out = {}
    out["menubg.mp3"] = _song(
        96, 4, [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")],
        ["E5", None, "G5", None, "C6", None, "G5", None, "A5", None, "E5", None, "C5", None, "E5",
         None, "F5", None, "A5", None, "C6", None, "A5", None, "G5", None, "D5", None, "B4", None,
         None, None], lead="tri", drums=False)
    out["gamebg_normal.mp3"] = _song(
        128, 4, [("C4", "E4", "G4"), ("F3", "A3", "C4"), ("A3", "C4", "E4"), ("G3", "B3", "D4")],
        ["C5", "E5", "G5", "E5", "C6", None, "G5", None, "A4", "C5", "F5", "A5", "G5", None, "F5",
         None, "E5", "C5", "A4", "C5", "E5", None, "A5", None, "D5", "G5", "B5", "G5", "D5", None,
         None, None])
    out["gamebg_bonus.mp3"] = _song(
        140, 4, [("D4", "F#4", "A4"), ("G3", "B3", "D4"), ("E4", "G4", "B4"), ("A3", "C#4", "E4")],
        ["D5", "F#5", "A5", "D6", "A5", "F#5", "D5", None, "G5", "B5", "D6", "B5", "G5", None, "B4",
         None, "E5", "G5", "B5", "E6", "B5", "G5", "E5", None, "A5", "C#6", "E6", "C#6", "A5", None,
         None, None], lead="pulse")
    out["gamebg_fever.mp3"] = _song(
        150, 4, [("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4"), ("E3", "G#3", "B3")],
        ["A4", "A5", "E5", "A5", "C6", "A5", "E5", "A5", "F4", "F5", "C5", "F5", "A5", "F5", "C5",
         "F5", "G4", "G5", "D5", "G5", "B5", "G5", "D5", "G5", "E4", "E5", "B4", "E5", "G#5", "E5",
         "B4", "E5"], lead="saw", gain=0.9)
    out["gamebg_rampage.mp3"] = _song(
        160, 4, [("E4", "G4", "B4"), ("C4", "E4", "G4"), ("D4", "F#4", "A4"), ("B3", "D#4", "F#4")],
        ["E5", "B5", "G5", "B5", "E6", "B5", "G5", "B5", "C5", "G5", "E5", "G5", "C6", "G5", "E5",
         "G5", "D5", "A5", "F#5", "A5", "D6", "A5", "F#5", "A5", "B4", "F#5", "D#5", "F#5", "B5",
         "F#5", "D#5", "F#5"], lead="square")
    # Score count-up: a bright coin tick loop.
    t = Track(1.0, loop=True)
    for i in range(8):
        t.add(i * 0.125, tone(note("E6") if i % 2 else note("B6"), 0.09, "square",
                              release=0.05, decay=20), 0.3)
    out["score_augment.mp3"] = t
    return out
