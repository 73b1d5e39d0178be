#!/usr/bin/env python3
"""Writes the game's sounds (44.1 kHz, 16-bit mono WAV) below content/Sound.

Each clip is a few sine partials with a quick attack, an exponential decay and a short release, so
that none ends in a click; the two music tracks are loops of a melody over a bass line that end
where they begin. Run from the repository root: tools/make-tones.py
"""
import math
import os
import struct
import wave

RATE = 44100
RELEASE = 0.012  # seconds of fade at the end of every clip
ROOT = os.path.join("content", "Sound")

# name: (seconds, [(frequency Hz, amplitude)], decay per second, glide in Hz per second)
CLIPS = {
    "UI/click": (0.05, [(1800, 0.5)], 60, 0),
    "UI/click_small": (0.04, [(2400, 0.4)], 70, 0),
    "UI/page": (0.08, [(900, 0.4), (1350, 0.2)], 35, 0),
    "UI/battle_start": (0.35, [(440, 0.4), (660, 0.3)], 6, 300),
    "UI/popup": (0.12, [(700, 0.4)], 20, 900),
    "UI/encounter": (0.4, [(880, 0.35), (1320, 0.25), (1760, 0.15)], 6, -200),
    "UI/reborn": (0.4, [(520, 0.4), (780, 0.3)], 5, 200),
    "UI/upgrade": (0.3, [(660, 0.4), (990, 0.25)], 8, 400),
    "UI/ascend": (0.45, [(550, 0.35), (825, 0.3), (1100, 0.2)], 5, 300),
    "UI/chest_show": (0.3, [(392, 0.35), (587, 0.25)], 6, 200),
    "UI/reward_show": (0.25, [(784, 0.35), (1175, 0.25), (1568, 0.15)], 8, 500),
    "UI/chest_open": (0.35, [(523, 0.4), (784, 0.3), (1047, 0.2)], 6, 600),
    "UI/ad_inside": (1.6, [(523, 0.3), (659, 0.22), (784, 0.16)], 2, 0),
    "UI/intro": (1.2, [(55, 0.6), (82, 0.35), (110, 0.2)], 2, -12),
    "Battle/wall2": (0.06, [(300, 0.5), (1200, 0.2)], 60, 0),
    "Battle/dead3": (0.5, [(220, 0.5)], 5, -150),
    "Battle/dead4": (0.25, [(330, 0.5)], 12, -400),
    "Battle/dead5": (0.6, [(110, 0.6), (165, 0.3)], 4, -60),
    "Battle/bodyhit": (0.06, [(180, 0.6)], 50, 0),
    "Battle/coin8": (0.12, [(1600, 0.35), (2400, 0.2)], 25, 0),
    "Battle/arrow": (0.07, [(250, 0.6), (500, 0.2)], 45, 0),
    "Battle/arrow1001": (0.08, [(900, 0.3)], 30, -2500),
    "Battle/heavy": (0.1, [(120, 0.7)], 30, 0),
    "Battle/land": (0.2, [(90, 0.7)], 15, -100),
    "Battle/heal": (0.3, [(880, 0.3), (1320, 0.2)], 8, 300),
    "Battle/door": (0.4, [(150, 0.5), (300, 0.2)], 5, 50),
    "Battle/drop": (0.12, [(1200, 0.3)], 20, 600),
    "Battle/thunder": (0.25, [(70, 0.6), (2100, 0.15)], 10, 0),
    "Battle/roar": (0.5, [(95, 0.6), (140, 0.3)], 4, -40),
    "Battle/freeze": (0.3, [(2600, 0.25), (3100, 0.15)], 9, -500),
}
for i, f in enumerate([160, 175, 150, 185, 165, 145, 170], start=1):
    CLIPS["walk/footstep0%d" % i] = (0.05, [(f, 0.5)], 70, 0)

# name: (seconds per note, melody notes in Hz, bass notes in Hz (one per two melody notes), volume)
TRACKS = {
    "BG/uibg": (0.25, [523, 659, 784, 659, 587, 698, 880, 698, 523, 659, 784, 1047, 988, 784, 659, 587],
                [131, 175, 131, 147, 131, 175, 196, 147], 0.22),
    "BG/battlebg": (0.2, [220, 220, 262, 196, 220, 220, 294, 262, 220, 196, 220, 262, 330, 294, 262, 196],
                    [110, 98, 110, 131, 110, 131, 147, 98], 0.26),
}


def write(name, samples):
    path = os.path.join(ROOT, name + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(32767 * s)))) for s in samples))


def tone(seconds, partials, decay, glide):
    n = int(seconds * RATE)
    out = []
    phases = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.004) * math.exp(-decay * t) * min(1.0, (seconds - t) / RELEASE)
        s = 0.0
        for k, (f, a) in enumerate(partials):
            phases[k] += 2 * math.pi * max(20.0, f + glide * t) / RATE
            s += a * math.sin(phases[k])
        out.append(s * env)
    return out


def track(note, notes, bass, volume):
    melody = []
    for f in notes:
        melody += tone(note, [(f, 1.0), (f * 2, 0.3)], 6, 0)
    low = []
    for f in bass:
        low += tone(2 * note, [(f, 0.8), (f * 3, 0.1)], 2.5, 0)
    n = min(len(melody), len(low))
    return [volume * (melody[i] + 0.6 * low[i]) for i in range(n)]


for name, (seconds, partials, decay, glide) in CLIPS.items():
    write(name, tone(seconds, partials, decay, glide))
for name, (note, notes, bass, volume) in TRACKS.items():
    write(name, track(note, notes, bass, volume))
