"""The synthesiser's voices. Each turns a note into samples; `turns` is the count of the note's cycles so far."""
from typing import NamedTuple

import numpy as np

RATE = 44100


class Note(NamedTuple):
    time: np.ndarray
    turns: np.ndarray
    length: float
    random: np.random.Generator


def play(instrument, start_hz, end_hz, length, random):
    voice, ring = VOICES[instrument]
    time = np.arange(round((length + ring) * RATE)) / RATE
    hertz = start_hz * (end_hz / start_hz) ** np.minimum(time / length, 1)
    samples = voice(Note(time, np.cumsum(hertz) / RATE, length, random))
    # No note starts or ends with a step, which would click.
    return samples * _rise(time, 0.002) * _rise(time[::-1], ring * 0.8)


def _rise(time, seconds):
    return np.sin(np.minimum(time / seconds, 1) * np.pi / 2) ** 2


def _sine(turns):
    return np.sin(2 * np.pi * turns)


def _struck(note, *partials):
    """Each partial is (ratio to the note, strength, seconds to fall to a third)."""
    top = 0.45 / np.diff(note.turns).max()
    return sum(strength * _sine(note.turns * ratio) * np.exp(-note.time / decay)
               for ratio, strength, decay in partials if ratio < top)


def _rumble(note, rate):
    """Noise with little above `rate` times the note's pitch."""
    position = note.turns * rate
    points = note.random.standard_normal(int(position[-1]) + 2)
    return np.interp(position, np.arange(len(points)), points)


def _band(note, width):
    """Noise around the note's pitch."""
    return (_rumble(note, width) * _sine(note.turns) + _rumble(note, width) * _sine(note.turns + 0.25)) * 0.5


def _vibrato(note, depth):
    return note.turns + depth * _sine(5.5 * note.time) * _rise(note.time, 0.3)


def _brass(note):
    brightness = 0.35 + 0.4 * _rise(note.time, 0.05) * np.exp(-note.time / 1.2)
    turns = _vibrato(note, 0.06)
    wave = sum(brightness ** k * (_sine(turns * k) + _sine(turns * k * 1.004)) for k in range(1, 8))
    return 0.4 * wave * _rise(note.time, 0.02)


def _pad(note):
    wave = sum(_sine(note.turns * k * detune + note.random.random()) / k ** 1.8
               for k in range(1, 5) for detune in (0.996, 1.004))
    return 0.4 * wave * _rise(note.time, 0.35)


def _flute(note):
    turns = _vibrato(note, 0.1)
    return 0.7 * (_sine(turns) + 0.2 * _sine(2 * turns) + 0.08 * _sine(3 * turns)) * _rise(note.time, 0.025)


def _keys(note):
    return _sine(note.turns + 0.2 * np.exp(-note.time / 0.25) * _sine(note.turns)) * np.exp(-note.time / 0.7) * 0.8


def _drum(note):
    return np.tanh(1.5 * _sine(note.turns + 3 * (1 - np.exp(-note.time / 0.018)))) * np.exp(-note.time / 0.07)


# Name: the voice, and the seconds for which it rings on after the note's end.
VOICES = {
    "pop": (lambda n: _struck(n, (1, 1, n.length), (2, 0.15, n.length / 2)), 0.04),
    "wood": (lambda n: _struck(n, (1, 1, 0.022), (2.3, 0.45, 0.012), (3.9, 0.2, 0.006)), 0.05),
    "marimba": (lambda n: _struck(n, (1, 1, 0.2), (4, 0.28, 0.04), (9.9, 0.06, 0.012)), 0.35),
    "bell": (lambda n: _struck(n, (1, 0.8, 0.38), (2, 0.25, 0.22), (3.01, 0.12, 0.12), (4.2, 0.06, 0.06)), 0.6),
    "coin": (lambda n: _struck(n, (1, 0.8, 0.09), (2.01, 0.25, 0.06), (2.76, 0.2, 0.04), (5.4, 0.3, 0.025),
                               (8.93, 0.15, 0.012)), 0.22),
    "clang": (lambda n: _struck(n, (1, 0.6, 0.25), (1.51, 0.4, 0.2), (2.76, 0.35, 0.12), (4.07, 0.2, 0.07)), 0.5),
    "pluck": (lambda n: _struck(n, *((k, 0.6 / k, 0.3 / k) for k in range(1, 7))), 0.12),
    "bass": (lambda n: _struck(n, (1, 0.9, 0.7), (2, 0.45, 0.3), (3, 0.2, 0.15), (4, 0.08, 0.08)), 0.05),
    "keys": (_keys, 0.2),
    "flute": (_flute, 0.08),
    "brass": (_brass, 0.09),
    "pad": (_pad, 0.45),
    "drum": (_drum, 0.15),
    "snare": (lambda n: _band(n, 2) * np.exp(-n.time / 0.045), 0.1),
    "shaker": (lambda n: _band(n, 0.7) * _rise(n.time, 0.008) * np.exp(-n.time / 0.022), 0.04),
    "cymbal": (lambda n: 0.6 * _band(n, 1) * np.exp(-n.time / 0.3), 0.7),
    "whoosh": (lambda n: _band(n, 0.6) * np.sin(np.pi * np.minimum(n.time / (n.length + 0.04), 1)) ** 2, 0.04),
    "boom": (lambda n: np.tanh(_rumble(n, 4)) * np.exp(-3 * n.time / n.length), 0.2),
}
