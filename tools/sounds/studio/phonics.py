"""The 26 letter sounds as a reading teacher says them: "mmm", not "muh" or "em".

Each is cut from a carrier syllable, spoken just slowly enough for the cut to have the wanted length.
"""
from dataclasses import dataclass

import numpy as np
from scipy import signal

from . import audio, synth
from .voice import Manner, synthesise


@dataclass(frozen=True)
class Cut:
    carrier: str
    start: float  # counted in phones: 1.25 is a quarter of the way into the second
    end: float
    seconds: float
    lufs: float = audio.SPEECH_LUFS
    above: float = None  # hertz; takes the voice's hum out of a hiss


CUTS = {
    "a": Cut("hh ae1 p ax l", 1.2, 1.55, 0.35),
    "b": Cut("b ah1", 0.2, 1.3, 0.13),
    "c": Cut("k ah1", 0.3, 1, 0.13, -23, above=500),
    "d": Cut("d aa1", 0.1, 1.45, 0.17),
    "e": Cut("b eh1 d", 1.35, 1.72, 0.3),
    "f": Cut("f ah1", 0.15, 0.85, 0.5, -24, above=300),
    "g": Cut("g aa1", 0.1, 1.45, 0.17),
    "h": Cut("hh ah1 t", 0.2, 1, 0.3, -24, above=500),
    "i": Cut("hh ih1 k t ih0 v", 1.2, 1.5, 0.3),
    "j": Cut("jh ah1", 0.1, 1.25, 0.2),
    "k": Cut("k ah1", 0.3, 1, 0.13, -23, above=500),
    "l": Cut("ax l ay1", 1.3, 1.8, 0.5),
    "m": Cut("m ah1", 0.2, 0.85, 0.5),
    "n": Cut("n ah1", 0.15, 0.68, 0.5),
    "o": Cut("hh aa1 p ax l", 1.1, 1.5, 0.35),
    "p": Cut("p ah1", 0.7, 1.1, 0.11, -23, above=500),
    "q": Cut("k w ah1", 0.3, 2.3, 0.26),
    "r": Cut("r ah1", 0.3, 0.8, 0.5),
    "s": Cut("s ah1", 0.15, 0.85, 0.5, -22, above=300),
    "t": Cut("t ah1", 0.2, 1, 0.13, -23, above=500),
    "u": Cut("k ah1 p", 1.3, 1.7, 0.3),
    "v": Cut("ih1 v iy0", 1.35, 1.75, 0.5, -29, above=500),
    "w": Cut("w ah1", 0.3, 1.3, 0.3),
    "x": Cut("k s ah1", 0.3, 1.85, 0.4, -22, above=300),
    "y": Cut("y ah1", 0.3, 1.3, 0.3),
    "z": Cut("ih1 z iy0", 1.3, 1.8, 0.5, -21),
}
HUM = Cut("ih1 v iy0", 1.1, 1.3, 0.5, -20)


def _whispered(sound):
    """The same outline of a spectrum, filled with breath: the voice hums through h and p."""
    frame = 128  # too short to resolve the harmonics of a voice
    outline = np.abs(signal.stft(sound, nperseg=frame)[2])
    breath = signal.stft(np.random.default_rng(1).standard_normal(len(sound)), nperseg=frame)[2]
    return signal.istft(outline * breath, nperseg=frame)[1][:len(sound)]


def _burst(sound):
    """Slowing a stop draws it out into a level hiss. This gives back its sharp start and quick fall."""
    start = np.argmax(np.abs(sound) > np.abs(sound).max() / 4)
    return synth.decay(sound[start:], 0.05)


def _take(cut, treat=lambda sound: sound):
    def speak(slowness):
        said = synthesise(f"[{cut.carrier}]", Manner(slowness))
        edges = [said.phones[0].start, *(phone.end for phone in said.phones)]
        return said.sound, *np.interp([cut.start, cut.end], range(len(edges)), edges)

    _, start, end = speak(4)
    sound, start, end = speak(4 * cut.seconds / (end - start))
    sound = audio.cut(audio.filtered(treat(sound), low=cut.above, order=6), start, end)
    is_stop = cut.start < 1 and cut.seconds < 0.3
    sound = audio.faded(sound, 0.004, 0.04) if is_stop else audio.faded(sound, 0.03, 0.08)
    return audio.at_loudness(sound, cut.lufs)


def letter_sound(letter):
    cut = CUTS[letter]
    if letter == "a":  # open the vowel, away from e
        return _take(cut, lambda sound: audio.equalised(audio.equalised(sound, 450, 200, -8), 750, 200, 8))
    if letter in "ckpt":
        return audio.at_loudness(_burst(_take(cut, _whispered) if letter == "p" else _take(cut)), cut.lufs)
    if letter == "h":
        return _take(cut, _whispered)
    if letter in "vz":  # the voice leaves them nearly unvoiced
        hum = _take(HUM, lambda sound: audio.filtered(sound, high=500))
        return audio.at_loudness(audio.mix((0, _take(cut)), (0, hum)), audio.SPEECH_LUFS)
    return _take(cut)
