"""What effects are built from. A curve is a number, or a list of values spread evenly over the sound."""
import numpy as np

from . import audio
from .audio import RATE

BELL = ((1, 1), (2, 0.3), (3.01, 0.12), (4.2, 0.06))
WOOD = ((1, 1), (2.57, 0.4), (4.1, 0.15))


class Cookbook(dict):
    """Functions that return a finished effect, by the path of its recording."""

    def entry(self, name, lufs=-21, folder="assets/audio/soundefx"):
        """A decorator that enters a recipe as the maker of a file."""
        def enter(recipe):
            self[f"{folder}/{name}"] = lambda: audio.mastered(audio.faded(recipe(), 0.001, 0.01), lufs)
            return recipe
        return enter


def clock(seconds):
    return np.arange(audio.count(seconds)) / RATE


def curve(seconds, values):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, 1, audio.count(seconds)), np.linspace(0, 1, len(values)), values)


def swell(sound, levels):
    return audio.faded(sound * curve(audio.duration(sound), levels), 0.003, 0.01)


def decay(sound, seconds):
    """Die away to a third in every `seconds`."""
    return audio.faded(sound * np.exp(-clock(audio.duration(sound)) / seconds), 0.001, 0.01)


def wobble(seconds, pitch, rate, depth):
    """A pitch curve with vibrato."""
    return curve(seconds, pitch) * (1 + depth * np.sin(2 * np.pi * rate * clock(seconds)))


def _phase(seconds, pitch):
    return 2 * np.pi * np.cumsum(curve(seconds, pitch)) / RATE


def tone(seconds, pitch, harmonics=(1,)):
    phase = _phase(seconds, pitch)
    return sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1))


def strike(seconds, pitch, partials):
    """Something struck: (ratio, level) partials, of which the higher die sooner."""
    return sum(level * decay(tone(seconds, pitch * ratio), seconds / 4 / ratio ** 0.7)
               for ratio, level in partials if pitch * ratio < RATE / 2)


def noise(seconds, low, high, seed=0):
    white = np.random.default_rng(seed).standard_normal(audio.count(seconds))
    band = audio.filtered(white, low, high)
    return band / band.std() / 3


def wind(seconds, centre, seed=0):
    """Noise in a band whose centre follows a curve."""
    octave = np.log2(curve(seconds, centre))
    bands = np.arange(octave.min() - 0.5, octave.max() + 0.6, 0.33)
    return sum(noise(seconds, 2 ** band / 1.2, 2 ** band * 1.2, seed + n) * np.exp(-((octave - band) / 0.4) ** 2)
               for n, band in enumerate(bands))


def throat(seconds, pitch, formants, rasp=0):
    """A creature's voice: harmonics of a pitch curve, shaped by formant curves and roughened by `rasp`."""
    pitch = curve(seconds, pitch)
    phase = _phase(seconds, pitch)
    centres = [curve(seconds, formant) for formant in formants]
    sound = 0
    for n in range(1, int(6000 / pitch.min())):
        resonance = sum(1 / (1 + ((n * pitch - centre) / (60 + centre / 14)) ** 2) for centre in centres)
        sound += resonance * (n * pitch < 7000) * np.sin(n * phase) / n ** 0.6
    sound *= 1 + rasp * 3 * noise(seconds, 30, 250)
    return sound / np.abs(sound).max()


def room(sound, seconds=0.3, wet=0.2):
    """The sound with a small room's echo."""
    echo = decay(noise(seconds, 300, 5000, seed=7), seconds / 6)
    return audio.mix((0, sound), (0.012, wet * np.convolve(sound, echo / np.linalg.norm(echo))))
