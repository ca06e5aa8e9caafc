"""The script of lines, and how the narrator reads one."""
import re
from dataclasses import dataclass

import numpy as np

from . import SOURCES, audio, phonics
from .voice import Manner, synthesise

MANNERS = {
    "word": Manner(1.25, 1.05, 1.2),
    "story": Manner(1.2, 1.08, 1.4),
    "plain": Manner(1.05, 1.05, 1.2),
    "lively": Manner(1.15, 1.15, 1.5),
    "bright": Manner(1.15, 1.28, 1.7),
    "cheer": Manner(1.05, 1.36, 2.1),
    "gentle": Manner(1.1, 1.1, 1.4),
}
SENTENCE_GAP = 0.3
LETTER_SOUND = re.compile(r"/([a-z])/")


@dataclass(frozen=True)
class Line:
    manner: Manner
    text: str


def script():
    """Every line, by the path of its recording."""
    rows = (SOURCES / "lines.tsv").read_text().splitlines()[1:]
    cells = (row.split("\t") for row in rows if not row.startswith("#"))
    return {path: Line(MANNERS[manner], text) for path, manner, text in cells}


def _sentence(text, manner):
    if letter := LETTER_SOUND.fullmatch(text):
        return phonics.letter_sound(letter[1])
    said = synthesise(text, manner)
    # The voice breathes in its pauses, so cut by its phones and not by level.
    sound = audio.cut(said.sound, said.phones[0].start, said.phones[-1].end + 0.04)
    return audio.at_loudness(audio.faded(sound, 0.005, 0.04), audio.SPEECH_LUFS)


def read(line):
    """A line read sentence by sentence, with time between them for a child to follow."""
    pieces = []
    for text in re.split(r"(?<=[.!?/]) ", line.text):
        pieces += [_sentence(text, line.manner), audio.silence(SENTENCE_GAP)]
    return np.concatenate([audio.silence(0.01), *pieces[:-1], audio.silence(0.03)])


def record(line):
    sound = read(line)
    keeps_its_level = LETTER_SOUND.fullmatch(line.text)
    return audio.mastered(sound, audio.loudness(sound) if keeps_its_level else audio.SPEECH_LUFS)
