"""Figures taken from the recordings on disk. Each measure yields (whether it is good enough, the figure)."""
import re
from functools import cache
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

from . import PROJECT, audio, catalogue, mixer, narrator, recogniser, score, singer


@cache
def _recording(path):
    return audio.read(PROJECT / path)


def _decibels(level):
    return 20 * np.log10(level + 1e-9)


def clarity():
    sets = (("book words", r"assets/audio/.book/\w{3}", 70), ("letter names", r"assets/audio/letter.", 24),
            ("animal names", r"assets/audio/(?!read|letter|altletter)\w{3,}", 24))
    for title, pattern, wanted in sets:
        said = {path: line.text.lower().strip(".!") for path, line in narrator.script().items()
                if re.fullmatch(pattern + r"\.mp3", path)}
        heard = recogniser.pick([_recording(path) for path in said], sorted(set(said.values())))
        slips = [f"{word} as {guess}" for word, guess in zip(said.values(), heard) if word != guess]
        right = len(said) - len(slips)
        yield right >= wanted, f"{title}: {right} of {len(said)} recognised" + f" ({', '.join(slips)})" * bool(slips)


def _without_band(path, tune):
    """The singer alone: the recording less the band, played again and matched to it in level."""
    song = audio.mono(_recording(path))
    band = audio.mix(*((0, mixer.stem(tune, part)) for part in tune.parts() if not part.lyrics))
    band = audio.cut(audio.mono(band), 0, audio.duration(song))
    return song - band * (song @ band) / (band @ band)


def _onset(voice, cue):
    """When the voice rises out of its quietest moment within 90 ms of a cue."""
    start = max(0, cue - 0.09)
    power = ndimage.uniform_filter1d(audio.cut(voice, start, cue + 0.25) ** 2, audio.count(0.012))
    level = _decibels(np.sqrt(np.abs(power)))
    quietest = level[:audio.count(cue + 0.09 - start)].argmin()
    risen = level[quietest:] > max(level[quietest] + 6, level.max() - 20)
    return start + (quietest + risen.argmax()) / audio.RATE


def _pitch(voice, note):
    """The median pitch, between 80 and 400 Hz, of the note's clearly voiced moments."""
    shortest, longest, found = audio.RATE // 400, audio.RATE // 80, []
    for start in np.arange(note.start, note.end - 0.06, 0.01):
        frame = audio.cut(voice, start, start + 0.04)
        lags = np.arange(shortest, longest)
        likeness = np.array([2 * frame[lag:] @ frame[:-lag] / (frame[lag:] @ frame[lag:] + frame[:-lag] @ frame[:-lag])
                             for lag in lags])
        peaks, _ = signal.find_peaks(likeness, height=max(0.8, 0.95 * likeness.max()))
        found += list(audio.RATE / lags[peaks[:1]])
    return np.median(found) if found else np.inf


def singing():
    for path, tune in score.library().items():
        if cues := mixer.cues(tune):
            voice = _without_band(path, tune)
            sung = next(part for part in tune.parts() if part.lyrics)
            letters = [(text, notes[0]) for text, notes in singer.words(sung, cues) if text.isupper()]
            late = max((abs(_onset(voice, cue) - cue) * 1000, text) for (text, _), cue in zip(letters, cues))
            off = max((abs(1200 * np.log2(_pitch(voice, note) / audio.hertz(note.pitch))), text) for text, note in letters)
            yield late[0] <= 60 and off[0] <= 30, (f"{Path(path).stem}: {len(letters)} letters within {late[0]:.0f} ms "
                                                   f"({late[1]}) of their cues and {off[0]:.0f} cents ({off[1]}) of their notes")


def levels():
    lines = narrator.script()
    hissed = {f"/{letter}/" for letter in "cfhkpstx"}
    speech = [audio.loudness(_recording(path)) for path, line in lines.items() if line.text not in hissed]
    yield -20 <= min(speech) and max(speech) <= -16, f"speech: {min(speech):.1f} to {max(speech):.1f} LUFS"
    paths = catalogue.recordings()
    loudest = max(audio.loudness(_recording(path)) for path in paths if path not in lines)
    yield loudest <= -16, f"music and effects: at most {loudest:.1f} LUFS"
    peak = _decibels(max(np.abs(_recording(path)).max() for path in paths))
    yield peak < -1, f"highest peak: {peak:.1f} dB"


def seams():
    """A click is a jolt at the seam beyond those within the music; a gap shows in the length."""
    for path, tune in score.library().items():
        if tune.directive("loop") is not None:
            loop = audio.mono(_recording(path))
            jolts = np.abs(np.roll(loop, 1) - 2 * loop + np.roll(loop, -1))
            jolt = max(jolts[0], jolts[-1]) / np.percentile(jolts, 99)
            spare = len(loop) - audio.count(tune.parts()[0].seconds)
            yield spare == 0 and jolt < 1, (f"{Path(path).stem}: {spare} samples over its score's length; "
                                            f"the seam's jolt is {jolt:.2f} of the music's 99th percentile")


def size():
    paths = catalogue.recordings()
    megabytes = sum((PROJECT / path).stat().st_size for path in paths) / 1e6
    yield megabytes <= 20, f"{len(paths)} recordings: {megabytes:.1f} MB"


ALL = {measure.__name__: measure for measure in (clarity, singing, levels, seams, size)}
