"""Synthesises a sound from its recipe: plays the layers' notes, adds a room and brings it to the common loudness."""
import io
import re
import subprocess
import wave
import zlib
from dataclasses import dataclass

import numpy as np

from . import cache, instruments
from .instruments import RATE
from .recipe import RecipeError, blame, check_options

LOUDNESS_DB = -17
PEAK_DB = -3
_SOUND_DEFAULTS = {"level": 0, "room": 0.12, "loop": 0, "music": False, "chords": "", "step": 0.08}
_LAYER_DEFAULTS = {"notes": "", "pattern": "", "at": 0, "gain": 1, "fade": 1, "times": 1, "shift": 0, "pan": 0}
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1, "": 0}


@dataclass(frozen=True)
class Sound:
    origin: str
    address: str
    options: tuple
    layers: tuple

    @staticmethod
    def of(recipe):
        with blame(recipe.origin):
            check_options(recipe.options, _SOUND_DEFAULTS)
            for layer in recipe.layers:
                check_options(layer.options, [*_LAYER_DEFAULTS, "step"])
                if layer.source not in instruments.VOICES:
                    raise RecipeError(f"unknown instrument {layer.source} (known: {', '.join(instruments.VOICES)})")
        layers = tuple((layer.source, tuple(layer.options.items())) for layer in recipe.layers)
        return Sound(recipe.origin, recipe.address, tuple({**_SOUND_DEFAULTS, **recipe.options}.items()), layers)

    @property
    def file(self):
        return f"audio/{self.address}.{'ogg' if dict(self.options)['music'] else 'wav'}"

    def path(self):
        key = cache.digest(cache.code_digest("sounds", "instruments"), self.address, self.options, self.layers)
        return cache.entry(key, self.file[-4:])

    def make(self):
        samples = self.samples()
        if not dict(self.options)["music"]:
            return _wav(samples)
        return subprocess.run(["oggenc", "--quiet", "--quality=4", "--serial=1", "-"], input=_wav(samples),
                              capture_output=True, check=True).stdout

    def samples(self):
        """One row for each channel."""
        options = dict(self.options)
        random = np.random.default_rng(zlib.crc32(self.address.encode()))
        voices = [voice for instrument, given in self.layers
                  for voice in _perform(instrument, {**options, **_LAYER_DEFAULTS, **dict(given)}, random)]
        loop = round(options["loop"] * options["step"] * RATE)
        frames = loop or max(start + len(samples) for start, samples, _ in voices) + RATE
        mix = np.zeros((2 if options["music"] else 1, frames))
        for start, samples, pan in voices:
            # In a loop, what rings past the end sounds at the start, so the seam is like any other moment.
            where = np.arange(start, start + len(samples)) % frames
            for channel, share in zip(mix, (1 - pan, 1 + pan)):
                np.add.at(channel, where, samples * share)
        mix = _in_room(mix, options["room"], random)
        mix *= 10 ** (min(LOUDNESS_DB + options["level"] - loudness(mix), PEAK_DB - _decibels(np.abs(mix).max())) / 20)
        return mix if loop else _trimmed(mix)


def loudness(samples):
    """Decibels of the loudest fifth of a second, counting low notes for less, as ears and small speakers do."""
    hertz = np.fft.rfftfreq(samples.shape[1], 1 / RATE)
    heard = np.fft.irfft(np.fft.rfft(samples) * hertz / np.hypot(hertz, 200), samples.shape[1])
    window = RATE // 5
    energy = np.cumsum(np.pad((heard ** 2).mean(axis=0), window))
    return _decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def _decibels(amplitude):
    return 20 * np.log10(amplitude)


def _hertz(name):
    found = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not found:
        raise RecipeError(f"{name} is not a note")
    return 440 * 2 ** ((_SEMITONES[found[1]] + _SEMITONES[found[2]] - 9) / 12 + int(found[3]) - 4)


def _steps(options):
    """What each step plays: "." or "-", or a list of (first pitch, last pitch)."""
    def words(text):
        return text.replace("|", " ").split()

    def chord(word):
        return [(_hertz(note.split(">")[0]), _hertz(note.split(">")[-1])) for note in word.split("/")]

    def picked(notes, word):
        if word == "*":
            return notes
        octave, index = divmod(int(word) - 1, len(notes))
        return [tuple(pitch * 2 ** octave for pitch in notes[index])]

    if options["pattern"]:
        return [word if word in ".-" else picked(notes, word)
                for notes in map(chord, words(options["chords"])) for word in words(options["pattern"])]
    return [word if word in ".-" else chord(word) for word in words(options["notes"])]


def _perform(instrument, options, random):
    """Yields (first frame, samples, pan) for every note of a layer."""
    steps = _steps(options) * options["times"]
    shift = 2 ** (options["shift"] / 12)
    for index, notes in enumerate(steps):
        if isinstance(notes, str):
            continue
        held = next((count for count, later in enumerate(steps[index + 1:] + ["."], 1) if later != "-"))
        gain = options["gain"] * options["fade"] ** (index / len(steps)) / len(notes) ** 0.5
        for first, last in notes:
            samples = instruments.play(instrument, first * shift, last * shift, held * options["step"], random)
            yield round((options["at"] + index * options["step"]) * RATE), samples * gain, options["pan"]


def _in_room(mix, amount, random):
    """Adds reverberation and takes off rumble and harsh highs. All of it wraps around, which keeps a loop whole."""
    frames = mix.shape[1]
    hertz = np.fft.rfftfreq(frames, 1 / RATE)
    time = np.arange(min(frames, RATE)) / RATE
    echo = random.standard_normal((len(mix), len(time))) * np.exp(-time / 0.16) * (time > 0.015)
    echo = np.fft.rfft(echo / np.sqrt((echo[0] ** 2).sum()), frames) / (1 + 1j * hertz / 3000)
    tone = (1j * hertz / (30 + 1j * hertz)) / (1 + 1j * hertz / 11000) ** 2
    return np.fft.irfft(np.fft.rfft(mix) * (1 + 2 * amount * echo) * tone, frames)


def _trimmed(mix):
    end = np.nonzero(np.abs(mix).max(axis=0) > 0.002)[0][-1]
    frame = np.arange(end)
    return mix[:, :end] * np.minimum(frame / 16, 1) * np.minimum(frame[::-1] / (0.02 * RATE), 1)


def _wav(samples):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setparams((len(samples), 2, RATE, 0, "NONE", ""))
        file.writeframes((samples.T * 32767).round().astype("<i2").tobytes())
    return buffer.getvalue()
