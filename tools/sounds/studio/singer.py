"""Makes the narrator sing: each word is spoken, then stretched over its notes and bent to their pitch."""
import itertools
import re
from dataclasses import replace
from pathlib import Path

import numpy as np

from . import audio, choices
from .programs import StudioError, run, scratch
from .voice import Manner, Utterance, synthesise

LEAD = 0.04  # a consonant starts this much before its note, so that the vowel falls near the beat
MANNER = Manner(slowness=1.5, pitch=1.4, melody=0.2)
LETTER_CARRIER = "The letter {}?"  # a letter's name said alone comes out clipped: it is cut from the end of this
R_GLIDE = 0.035  # seconds left out at the start of a name that begins with its vowel
# Names whose first stop is let go well before its phone's time, 40 to 100 ms: cut at that time, the t of "tee" is
# left without its burst and heard as a p. They start just before the release instead.
RELEASED_EARLY = {"T"}
LETTER_TAKES = 4  # a letter is sung from this many takes of its name, and the one heard as it most surely is kept


def _on_cues(notes, cues):
    """The notes with some moved to a cue (seconds by index); a note that led into one still does."""
    starts = [cues.get(index, note.start) for index, note in enumerate(notes)]
    ends = [next_start if following.start - note.end < 0.02 else start + note.end - note.start
            for note, following, start, next_start in zip(notes, notes[1:], starts, starts[1:])]
    return [replace(note, start=start, end=end) for note, start, end in zip(notes, starts, [*ends, notes[-1].end])]


def words(part, cues=()):
    """Each word of the lyrics with its notes. The words that are capital letters take the cues in turn."""
    spans, used = [], 0
    for word in re.findall(r"[A-Za-z'-]+(?: \*)*", part.lyrics):
        syllables = 1 + word.count("-") + word.count("*")
        spans.append((re.sub(r"[- *]", "", word), used, used + syllables))
        used += syllables
    if used != len(part.notes):
        raise StudioError(f"{used} syllables are sung to {len(part.notes)} notes")
    notes = _on_cues(part.notes, dict(zip((first for text, first, _ in spans if text.isupper()), cues)))
    return [(text, notes[first:last]) for text, first, last in spans]


def _syllables(phones):
    """For each syllable the times of its start, its vowel's start, its vowel's end and its end."""
    vowels = [index for index, phone in enumerate(phones) if phone.is_vowel]
    firsts = [0, *(max(before + 1, vowel - 1) for before, vowel in itertools.pairwise(vowels))]
    return [(phones[first].start, phones[vowel].start, phones[vowel].end, phones[after - 1].end)
            for first, vowel, after in zip(firsts, vowels, [*firsts[1:], len(phones)])]


def _timing(syllables, notes):
    """Matching moments of the spoken and the sung word. Consonants stay short and the vowel fills the note."""
    spoken, sung = [], []
    for (start, vowel, vowel_end, end), note in zip(syllables, notes):
        length = note.end - note.start
        head, tail = min(vowel - start, 0.075, length / 4), min(end - vowel_end, 0.13, length / 3)
        glide = min(0.12, (length - head - tail) * 0.4)  # a diphthong turns only as the note ends
        spoken += [start, vowel, vowel + 0.6 * (vowel_end - vowel), vowel_end, end]
        sung += [note.start, note.start + head, note.end - tail - glide, note.end - tail, note.end]
    return np.array(spoken), np.array(sung)


def _pitch(notes, times):
    """Hertz at the given times: each note held, with a vibrato that grows on the long ones."""
    index = np.clip(np.searchsorted([note.start for note in notes], times, side="right") - 1, 0, None)
    age = times - np.array([note.start for note in notes])[index]
    vibrato = 0.18 * np.clip((age - 0.25) / 0.3, 0, 1) * np.sin(2 * np.pi * 5.5 * age)
    return audio.hertz(np.array([note.pitch for note in notes])[index] + vibrato)


def _write_tier(path, kind, points):
    rows = "".join(f"{time} {value}\n" for time, value in points)
    path.write_text(f'"ooTextFile"\n"{kind}"\n0 4\n{len(points)}\n{rows}')


def _is_letter(text):
    return len(text) == 1 and text.isupper()


def _release(sound, start, end):
    """The steepest rise in level, over 5 ms steps, between two times: where a stop is let go."""
    step = audio.count(0.005)
    piece = audio.cut(sound, start, end)
    level = 20 * np.log10(np.sqrt(np.mean(piece[:len(piece) // step * step].reshape(-1, step) ** 2, axis=1)) + 1e-9)
    return start + (np.argmax(np.diff(level)) + 1) * step / audio.RATE


def _spoken(text, take=0):
    """The word as the voice says it, before it is sung. A letter is cut from the end of a short sentence."""
    if not _is_letter(text):
        return synthesise(text, MANNER, take)
    said = synthesise(LETTER_CARRIER.format(text), MANNER, take)
    phones = [phone for phone in said.phones if phone.word == said.phones[-1].word]
    # A name that begins with its vowel ("ee", "ay") is joined to "letter" by an r, whose glide, heard first,
    # sounds like a b or a p: the name starts after it.
    start = phones[0].start + R_GLIDE if phones[0].is_vowel else max(0, phones[0].start - 0.015)
    if text in RELEASED_EARLY:
        before = [phone for phone in said.phones if phone.word < phones[0].word][-1]
        start = _release(said.sound, before.end, phones[1].start) - 0.015
        phones[0] = replace(phones[0], start=start)
    sound = audio.cut(said.sound, start, phones[-1].end + 0.08)
    return Utterance(sound, [replace(phone, start=max(0, phone.start - start), end=phone.end - start)
                             for phone in phones])


def _sung(text, notes, take=0):
    said = _spoken(text, take)
    syllables = _syllables(said.phones)
    if len(syllables) != len(notes):
        raise StudioError(f'"{text}" has {len(syllables)} syllables but {len(notes)} notes')
    spoken, sung = _timing(syllables, notes)
    stretches = [(time, (sung[n + 1] - sung[n]) / (spoken[n + 1] - spoken[n]))
                 for n in np.flatnonzero(np.diff(spoken) > 0.001) for time in (spoken[n] + 1e-4, spoken[n + 1] - 1e-4)]
    times = np.arange(sung[0], sung[-1], 0.01)
    with scratch() as folder:
        audio.write_wav(folder / "spoken.wav", audio.cut(said.sound / 2, 0, 4))
        _write_tier(folder / "stretch", "DurationTier", [(spoken[0], 1), *stretches, (spoken[-1], 1)])
        _write_tier(folder / "pitch", "PitchTier", list(zip(np.interp(times, sung, spoken), _pitch(notes, times))))
        run("praat", "--run", "--no-pref-files", Path(__file__).with_suffix(".praat"), folder)
        sound = audio.cut(audio.read(folder / "sung.wav"), spoken[0], spoken[0] + sung[-1] - sung[0])
    # Less chest and more ring: a sung "ee" is otherwise a hum that the band covers.
    sound = audio.equalised(audio.filtered(sound, low=250, order=1), 2800, 2500, 7)
    return audio.at_loudness(audio.faded(sound, 0.008, 0.035), audio.SPEECH_LUFS)


def _sing_word(text, notes):
    """A word sung to its notes. The name of a letter sounds much like others ("bee", "dee", "zee"), and the band
    hides what tells them apart: of several takes, the one that the listener hears as the letter most surely, and
    over each other letter, is kept."""
    if not _is_letter(text):
        return _sung(text, notes)
    from . import recogniser  # only a sung letter needs a listener

    takes = [_sung(text, notes, take) for take in range(LETTER_TAKES)]
    rivals = [f"{other}." for other in "ABCDEFGHIJKLMNOPQRSTUVWXYZ" if other != text]
    choice = recogniser.clearest(takes, f"{text}.", rivals)
    # Sung alone, a letter is seldom written down as itself; the measures judge it in the mix.
    choices.chose(f"{text}.", (LETTER_CARRIER.format(text), choice.take, "sung"), choice, named=False)
    return takes[choice.take]


def sing(part, cues=()):
    return audio.mix(*((max(0, notes[0].start - LEAD), _sing_word(text, notes)) for text, notes in words(part, cues)))
