"""The 26 letter sounds as a reading teacher says them: "mmm", not "muh" or "em".

Each is cut from a word that the voice speaks slowly, by the times of the word's phones. A voiced stop keeps
its closure but little more than its release, so that no vowel follows it; a sound that can be held is taken
whole. A short vowel
comes from a syllable that ends on it, so that no closing consonant colours its end; but the voice rounds the u of
"huh" towards "oh", so that one is cut from "hud", before the tongue moves on to the d.
"""
from dataclasses import dataclass

import numpy as np

from . import audio
from .voice import Manner, synthesise


@dataclass(frozen=True)
class Cut:
    carrier: str  # ARPAbet
    first: int  # the phones kept, counted from 0
    last: int
    slowness: float = 2
    after: float = 0  # seconds kept past the last phone, or a voiced stop's release; less than 0 cuts into it
    lufs: float = audio.SPEECH_LUFS
    above: float = None  # hertz; takes the voice's hum out of a hiss
    take: int = 0  # which of the voice's ways of saying the carrier
    before: float = 0.01  # seconds of a voiced stop kept before its release


CUTS = {
    "a": Cut("hh ae1", 1, 1, 2),
    "b": Cut("b ae1 t", 0, 0, 1.5, 0.025, -15.5),
    "c": Cut("k ae1 t", 0, 0, 1.5, 0, -18, above=300),
    "d": Cut("d ae1 t", 0, 0, 1.5, 0.015, -15.5, before=0.05),
    "e": Cut("hh eh1", 1, 1, 2),
    "f": Cut("f ae1 t", 0, 0, 3, lufs=-20, above=300, take=1),
    "g": Cut("g ae1 t", 0, 0, 1.5, 0.015, -15.5, before=0.03),
    "h": Cut("hh ae1 t", 0, 0, 3, lufs=-19, above=300),
    "i": Cut("hh ih1", 1, 1, 2),
    "j": Cut("jh ae1 t", 0, 0, 1.5, 0.03, -16.5),
    "k": Cut("k ae1 t", 0, 0, 1.5, 0, -18, above=300),
    "l": Cut("l ae1 t", 0, 0, 5),
    "m": Cut("m ae1 t", 0, 0, 5, 0.03),
    "n": Cut("n ae1 t", 0, 0, 5, 0.03),
    "o": Cut("hh aa1", 1, 1, 2),
    "p": Cut("p ae1 t", 0, 0, 1.5, 0, -18, above=300),
    "q": Cut("k w ae1 t", 0, 1, 1.5),
    "r": Cut("r ae1 t", 0, 0, 5),
    "s": Cut("s ae1 t", 0, 0, 5, lufs=-20, above=300),
    "t": Cut("t ae1 p", 0, 0, 1.5, 0, -18, above=300),
    "u": Cut("hh ah1 d", 1, 1, 2.5, -0.13, -17),
    "v": Cut("v ae1 t", 0, 0, 5),
    "w": Cut("w ae1 t", 0, 0, 2),
    "x": Cut("f ae1 k s", 2, 3, 1.3, lufs=-21, above=300),
    "y": Cut("y ae1 t", 0, 0, 2),
    "z": Cut("z ae1 t", 0, 0, 5),
}


def _release(sound, start, end):
    """When a stop opens: the steepest rise in level over 10 ms, between two times."""
    window = audio.count(0.005)
    level = 10 * np.log10(np.convolve(audio.cut(sound, start, end) ** 2, np.ones(window) / window, "same") + 1e-9)
    rise = level[2 * window:] - level[:-2 * window]
    return start + (np.argmax(rise) + window) / audio.RATE


def letter_sound(letter):
    cut = CUTS[letter]
    said = synthesise(f"[{cut.carrier}]", Manner(cut.slowness), cut.take)
    start, end = said.phones[cut.first].start, said.phones[cut.last].end + cut.after
    if letter in "bdgj":  # the voice hums through their closure
        release = _release(said.sound, start, end + 0.02)
        start, end = release - cut.before, release + cut.after
    sound = audio.cut(audio.filtered(said.sound, low=cut.above, order=6), start, end)
    is_stop = cut.slowness < 2
    sound = audio.faded(sound, 0.004, 0.01) if is_stop else audio.faded(sound, 0.03, 0.06)
    return audio.at_loudness(sound, cut.lufs)
