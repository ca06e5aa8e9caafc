"""Reads the scores, which are in ABC notation with the few directives that README.md lists."""
import re
from dataclasses import dataclass

import mido
import numpy as np

from . import SOURCES
from .programs import StudioError, run, scratch


@dataclass(frozen=True)
class Note:
    start: float
    end: float
    pitch: int
    velocity: int
    channel: int


@dataclass(frozen=True)
class Part:
    """What one player plays."""
    name: str
    notes: list
    setup: list  # the MIDI messages that choose its instruments
    lyrics: str
    lufs: float
    pan: float
    seconds: float


@dataclass(frozen=True)
class Score:
    text: str

    def directive(self, name):
        """The words after %%name, or None if the score has no such line."""
        return _directive(self.text, name)

    def parts(self):
        head, *voices = re.split(r"^(?=V:)", self.text, flags=re.M)
        parts = [self._part(head + voice) for voice in voices or [""]]
        if np.ptp([part.seconds for part in parts]) > 0.01:
            raise StudioError("the voices differ in length: " + ", ".join(f"{p.name} {p.seconds:.2f} s" for p in parts))
        return parts

    def _part(self, abc):
        name = "".join(_fields(abc, "V")) or "band"
        midi = _to_midi(name, re.sub(r"^(w:.*|V:.*)\n", "", abc, flags=re.M))
        notes, setup, sounding, tick = [], [], {}, 0
        messages = mido.merge_tracks(midi.tracks)
        clock = self._clock(next(m.tempo for m in messages if m.type == "set_tempo") / 1e6)
        for message in messages:
            tick += message.time
            now = clock(tick / midi.ticks_per_beat)
            if message.type == "program_change":
                setup.append(message.copy(time=0))
            elif message.type == "note_on":
                sounding[message.channel, message.note] = now, message.velocity
            elif message.type == "note_off" and (began := sounding.pop((message.channel, message.note), None)):
                notes.append(Note(began[0], now, message.note, began[1], message.channel))
        lufs, pan = map(float, _directive(abc, "mix") or (-20, 0))
        sixteenths = tick * 4 // midi.ticks_per_beat  # the converter adds a few ticks at the end
        return Part(name, sorted(notes, key=lambda note: note.start), setup, " ".join(_fields(abc, "w")),
                    lufs, pan, clock(sixteenths / 4))

    def _clock(self, beat_seconds):
        """A function from beats to seconds."""
        swing = float((self.directive("swing") or [0.5])[0])
        pins = [tuple(map(float, pin.split("="))) for pin in self.directive("beats") or ["0=0"]]
        beats, times = zip(*pins, (pins[-1][0] + 1000, pins[-1][1] + 1000 * beat_seconds))
        return lambda beat: np.interp(beat // 1 + np.interp(beat % 1, (0, 0.5, 1), (0, swing, 1)), beats, times)


def _fields(abc, letter):
    return re.findall(rf"^{letter}:(.*)", abc, flags=re.M)


def _directive(abc, name):
    lines = re.findall(rf"^%%{name}\b(.*)", abc, flags=re.M)
    return " ".join(lines).split() if lines else None


def _to_midi(name, abc):
    with scratch() as folder:
        (folder / "part.abc").write_text(abc)
        report = run("abc2midi", folder / "part.abc", "-o", folder / "part.mid")
        if complaint := re.search(r"(Error|Warning).*", report):
            raise StudioError(f"{name}: {complaint[0]}")
        return mido.MidiFile(folder / "part.mid")


def library():
    """Every score, by the path of its recording. The lines above a file's first tune belong to all its tunes."""
    scores = {}
    for file in sorted((SOURCES / "scores").glob("*.abc")):
        shared, *tunes = re.split(r"^X:.*\n", file.read_text(), flags=re.M)
        for tune in tunes:
            scores[_fields(tune, "F")[0]] = Score(re.sub(r"\n+", "\n", f"X:1\n{shared}{tune}"))
    return scores
