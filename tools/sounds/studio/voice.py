"""The synthesiser. All that is spoken or sung comes from `synthesise`; a new voice changes only that."""
from dataclasses import dataclass

import numpy as np

from . import audio
from .programs import run, scratch


@dataclass(frozen=True)
class Manner:
    slowness: float = 1  # times the voice's own length
    pitch: float = 1  # times its own pitch
    melody: float = 1  # times its own rise and fall


@dataclass(frozen=True)
class Phone:
    name: str  # in lower-case ARPAbet
    start: float
    end: float

    @property
    def is_vowel(self):
        return self.name[0] in "aeiou"


@dataclass(frozen=True)
class Utterance:
    sound: np.ndarray
    phones: list  # without the pauses


def synthesise(text, manner=Manner()):
    """Speak English text, or ARPAbet phones written in brackets: "[k ae1 t]"."""
    words = ["-p", f"pau {text[1:-1]} pau"] if text.startswith("[") else ["-t", text]
    with scratch() as folder:
        timings = run("flite", "-voice", "rms", "-psdur", *words, "-o", folder / "said.wav",
                      "--setf", f"duration_stretch={manner.slowness}",
                      "--setf", f"int_f0_target_mean={100 * manner.pitch}",
                      "--setf", f"int_f0_target_stddev={14 * manner.melody}")
        sound = audio.filtered(audio.read(folder / "said.wav"), low=60)
    names, ends = zip(*(entry.split(":") for entry in timings.split()))
    ends = [float(end) for end in ends]
    phones = [Phone(name.rstrip("01"), start, end) for name, start, end in zip(names, [0, *ends], ends)]
    return Utterance(sound, [phone for phone in phones if phone.name != "pau"])
