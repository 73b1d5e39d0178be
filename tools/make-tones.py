#!/usr/bin/env python3
"""Writes the game's short placeholder sounds (8 kHz, 8-bit mono WAV) below content/Sound.

Each clip is a few sine partials with a quick attack and an exponential decay; the two music tracks
are short loops of a few notes. Run from the repository root: tools/make-tones.py
"""
import math
import os
import struct
import wave

RATE = 8000
ROOT = os.path.join("content", "Sound")

# name: (seconds, [(frequency Hz, amplitude)], decay per second, glide in Hz per second)
CLIPS = {
    "UI/click": (0.05, [(1800, 0.5)], 60, 0),
    "UI/click_small": (0.04, [(2400, 0.4)], 70, 0),
    "UI/page": (0.08, [(900, 0.4), (1350, 0.2)], 35, 0),
    "UI/battle_start": (0.35, [(440, 0.4), (660, 0.3)], 6, 300),
    "UI/popup": (0.12, [(700, 0.4)], 20, 900),
    "UI/reborn": (0.4, [(520, 0.4), (780, 0.3)], 5, 200),
    "UI/upgrade": (0.3, [(660, 0.4), (990, 0.25)], 8, 400),
    "UI/ascend": (0.45, [(550, 0.35), (825, 0.3), (1100, 0.2)], 5, 300),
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

# name: (seconds per note, notes in Hz, volume)
TRACKS = {
    "BG/uibg": (0.25, [523, 659, 784, 659, 587, 698, 880, 698], 0.25),
    "BG/battlebg": (0.2, [220, 220, 262, 196, 220, 220, 294, 262, 220, 196], 0.3),
}


def write(name, samples):
    path = os.path.join(ROOT, name + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(bytes(max(0, min(255, int(128 + 127 * s))) for s in samples))


def tone(seconds, partials, decay, glide):
    n = int(seconds * RATE)
    out = []
    phases = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.004) * math.exp(-decay * t)
        s = 0.0
        for k, (f, a) in enumerate(partials):
            phases[k] += 2 * math.pi * max(20.0, f + glide * t) / RATE
            s += a * math.sin(phases[k])
        out.append(s * env)
    return out


def track(note, notes, volume):
    out = []
    for f in notes:
        out += [volume * v for v in tone(note, [(f, 1.0), (f * 2, 0.3)], 6, 0)]
    return out


for name, (seconds, partials, decay, glide) in CLIPS.items():
    write(name, tone(seconds, partials, decay, glide))
for name, (note, notes, volume) in TRACKS.items():
    write(name, track(note, notes, volume))
