"""Puts the parts of a score, and the line spoken over it, together into a recording."""
from functools import cache

import numpy as np
from scipy import ndimage, signal

from . import audio, band, narrator, singer, synth

MUSIC_LUFS = -19
UNDER_SPEECH_DB = -13
UNDER_WORDS_DB = -18  # the band from 1 to 4 kHz while a word is sung, where its consonants are heard


def cues(score):
    return [int(milliseconds) / 1000 for milliseconds in score.directive("cues") or ()]


@cache
def _sung(score):
    """The times from the first consonant to the end of each sung word."""
    return [(notes[0].start - singer.LEAD, notes[-1].end)
            for part in score.parts() if part.lyrics for _, notes in singer.words(part, cues(score))]


def _making_room(sound, words):
    """The band with its middle turned down while the words sound, and eased back between them."""
    inside = np.zeros(len(sound))
    for start, end in words:
        inside[audio.count(max(0, start - 0.03)):audio.count(end + 0.06)] = 1
    depth = ndimage.uniform_filter1d(inside, audio.count(0.04)) * (1 - audio.gain(UNDER_WORDS_DB))
    middle = signal.sosfiltfilt(signal.butter(2, (700, 5000), "bandpass", fs=audio.RATE, output="sos"), sound, axis=0)
    return sound - audio.shaped(middle, depth)


def stem(score, part):
    """One part at its level in the mix."""
    if part.lyrics:
        return audio.at_loudness(audio.stereo(synth.room(singer.sing(part, cues(score)), 0.4, 0.08)), part.lufs)
    return _making_room(audio.at_loudness(band.play(part), part.lufs), _sung(score))


def entry(score):
    """When a line spoken over a score starts: just into its last note."""
    last_note = score.parts()[0].notes[-1]
    return last_note.start + min(0.25, (last_note.end - last_note.start) / 4)


def _announced(music, start, line):
    """The music with a line spoken over it from `start` on, for which it makes room."""
    dip = np.interp(synth.clock(audio.duration(music)), (start - 0.05, start + 0.05), (1, audio.gain(UNDER_SPEECH_DB)))
    return audio.mix((0, audio.at_loudness(music, MUSIC_LUFS - 1) * dip), (start, narrator.read(line)))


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
        music = _announced(music, entry(score), line)
    has_words = line or any(part.lyrics for part in parts)
    return audio.mastered(music, audio.SPEECH_LUFS if has_words else MUSIC_LUFS - 1)
