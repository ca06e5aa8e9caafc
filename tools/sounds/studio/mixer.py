"""Puts the parts of a score, and the line spoken over it, together into a recording."""
import numpy as np

from . import audio, band, narrator, singer, synth

MUSIC_LUFS = -19
UNDER_SPEECH_DB = -13


def cues(score):
    return [int(milliseconds) / 1000 for milliseconds in score.directive("cues") or ()]


def stem(score, part):
    """One part at its level in the mix."""
    if part.lyrics:
        sound = audio.stereo(synth.room(singer.sing(part, cues(score)), 0.4, 0.08))
    else:
        sound = band.play(part)
    return audio.at_loudness(sound, part.lufs)


def _announced(music, last_note, line):
    """The music with a line spoken over its last note, for which it makes room."""
    entry = last_note.start + min(0.25, (last_note.end - last_note.start) / 4)
    dip = np.interp(synth.clock(audio.duration(music)), (entry - 0.05, entry + 0.05), (1, audio.gain(UNDER_SPEECH_DB)))
    return audio.mix((0, audio.at_loudness(music, MUSIC_LUFS - 1) * dip), (entry, narrator.read(line)))


def record(score, line=None):
    parts = score.parts()
    music, seconds = audio.mix(*((0, stem(score, part)) for part in parts)), parts[0].seconds
    if score.directive("loop") is not None:
        return audio.mastered(audio.looped(music, seconds), MUSIC_LUFS)
    ring = float(score.directive("ring")[0])
    music = audio.faded(audio.cut(music, 0, seconds + ring), 0.002, ring)
    if line or score.directive("mono") is not None:
        music = audio.mono(music)
    if line:
        music = _announced(music, parts[0].notes[-1], line)
    has_words = line or any(part.lyrics for part in parts)
    return audio.mastered(music, audio.SPEECH_LUFS if has_words else MUSIC_LUFS - 1)
