"""The studio's own reckoning: what counts as heard, how loud a sound is, how a score is read, what is kept."""
import errno
import importlib.machinery
import importlib.util
import io
import math

import numpy as np
import pytest

from studio import audio, choices, narrator, programs, recogniser, score, voice
from studio.programs import StudioError


@pytest.mark.parametrize(("said", "heard", "errors"), [
    ("the red ant", "the red ant", 0),
    ("the red ant", "the bread ant", 1),  # one put in another's place
    ("the red ant", "the ant", 1),  # one left out
    ("the red ant", "the red red ant", 1),  # one put in
    ("", "an ant", 2),
    ("the * ant", "the very big ant", 0),  # * matches a run of words
    ("the * ant", "the ant", 0),  # or none
    ("* is for ant", "a is for ant", 0),
    ("the ant *", "the and", 1),
])
def test_word_errors(said, heard, errors):
    assert recogniser.word_errors(said.split(), heard.split()) == errors


@pytest.mark.parametrize(("text", "heard", "right"), [
    ("Hat.", " Hat.", True),
    ("Hat!", "hat", True),
    ("Hat.", "Cat.", False),
    ("Hat.", "Hat hat.", False),
    ("Mat.", "Matt.", True),  # a homophone
    ("Mat.", "Mad.", False),
    ("B.", "Bee.", True),  # a letter's name in any of its spellings
    ("B.", "B!", True),
    ("B.", "Dee.", False),
    ("W.", "Double you.", True),
    ("Y.", "Why?", True),
    ("Y.", "I.", False),
])
def test_heard_as(text, heard, right):
    assert recogniser.heard_as(text, heard) == right


def _tone(seconds, decibels, channels=1):
    wave = audio.gain(decibels) * np.sin(2 * np.pi * 997 * np.arange(audio.count(seconds)) / audio.RATE)
    return wave if channels == 1 else np.column_stack([wave] * channels)


@pytest.mark.parametrize(("sound", "lufs"), [
    (_tone(10, -20), -23.0),  # a 997 Hz sine reads 3 dB under its peak level
    (_tone(10, -20, channels=2), -20.0),  # the channels' powers add up
    (_tone(0.2, -20), -23.0),  # shorter than a block: one block
    (np.concatenate([_tone(10, -20), audio.silence(10)]), -23.1),  # silence is gated out, but for the blocks
    (np.concatenate([_tone(10, -20), _tone(10, -40)]), -23.1),  # across the edge; so is what is 20 dB quieter,
    (np.concatenate([_tone(10, -20), _tone(10, -26)]), -25.1),  # but not what is only 6 dB quieter
])
def test_loudness(sound, lufs):
    assert audio.loudness(sound) == pytest.approx(lufs, abs=0.1)


TUNE = """X:1
M:4/4
L:1/4
Q:1/4=120
K:C
V:singer
%%mix -18 0.5
C D E F |
w:A B C D
V:band
%%MIDI program 9
[CEG]4 |
"""


def test_parts_of_a_score():
    singer, band = score.Score(TUNE).parts()
    assert (singer.name, singer.lyrics, singer.lufs, singer.pan) == ("singer", "A B C D", -18, 0.5)
    assert [note.pitch for note in singer.notes] == [60, 62, 64, 65]
    assert [note.start for note in singer.notes] == pytest.approx([0, 0.5, 1, 1.5], abs=0.01)
    assert singer.seconds == pytest.approx(2, abs=0.01)
    assert (band.name, band.lufs, band.pan) == ("band", -20, 0)  # the level and place that a voice is given
    assert sorted(note.pitch for note in band.notes) == [60, 64, 67]
    assert [message.program for message in band.setup] == [9]


def test_parts_of_unequal_length_fail():
    with pytest.raises(StudioError, match="differ in length"):
        score.Score(TUNE.replace("[CEG]4 |", "[CEG]4 | C4 |")).parts()


def test_abc2midi_complaints_fail():
    with pytest.raises(StudioError, match="singer"):
        score.Score(TUNE.replace("C D E F |", "C D E F G |")).parts()


@pytest.mark.parametrize(("text", "some", "none", "count"), [
    ("B.", {"D.", "Z."}, {"B."}, 25),
    ("Hat.", {"Cat.", "Han.", "Hit.", "Hut."}, {"Hat."}, 17 + 17 + 4),
    ("Cat.", {"Bat.", "Can.", "Cot."}, {"Kat."}, 16 + 17 + 4),  # c and k sound the same
    ("Ant.", {"Anp.", "Int.", "Ent."}, set(), 17 + 4),  # no first consonant
])
def test_rivals(text, some, none, count):
    rivals = narrator._rivals(text)
    assert some <= set(rivals) and not none & set(rivals)
    assert len(set(rivals)) == len(rivals) == count


def test_tools_unlike_the_recordings_are_named():
    versions = dict(programs.MADE_WITH)
    assert programs.unlike_recordings(versions) == []
    versions["lame"] = "3.101-1"
    assert programs.unlike_recordings(versions) == [
        f"lame 3.101-1 is installed, but the recordings were made with {programs.MADE_WITH['lame']}: what it makes "
        "may differ from the committed files"]


def _record_command():
    path = narrator.SOURCES / "record"
    loader = importlib.machinery.SourceFileLoader("record", str(path))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("record", loader))
    loader.exec_module(module)
    return module


@pytest.mark.parametrize(("name", "named"), [
    ("lettera", True),
    ("lettera.mp3", True),
    ("abook/lettera", True),
    ("abook", True),  # a folder
    ("abook/", True),
    ("letter?", True),
    ("letter", False),  # not a part of a name
    ("ettera", False),
    ("audio/lettera", False),  # the end of a path, not a piece of it
])
def test_is_named(name, named):
    assert _record_command().is_named("assets/audio/abook/lettera.mp3", name) == named


def test_cache_is_kept_by_listener(tmp_path, monkeypatch):
    monkeypatch.setattr(recogniser, "KEPT", tmp_path)
    asked = []

    def hear(heard):
        asked.extend(len(samples) for samples in heard)
        return [f"said {len(samples)}" for samples in heard]

    sounds = [audio.silence(1), audio.silence(0.5)]
    assert recogniser._kept("whisper@1 greedy", sounds, hear) == ["said 16000", "said 8000"]
    assert recogniser._kept("whisper@1 greedy", sounds, hear) == ["said 16000", "said 8000"]
    recogniser._kept("whisper@2 greedy", sounds[:1], hear)  # another commit of the model
    recogniser._kept("whisper@1 beams", sounds[:1], hear)  # asked another way
    monkeypatch.setattr(recogniser, "THREADS", 8)
    recogniser._kept("whisper@1 greedy", sounds[:1], hear)  # heard by another number of threads
    assert asked == [8000, 16000, 16000, 16000, 16000]  # the shortest first, and each only once for one listener


class _FullDisk:
    """A file opened for writing on a disk that fills up before anything is written to it."""

    def __init__(self, file, mode="r", *args, **kwargs):
        self.file = _OPEN(file, mode, *args, **kwargs)
        self.writes = "w" in mode

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.file.close()

    def __getattr__(self, name):
        return getattr(self.file, name)

    def write(self, text):
        if self.writes:
            raise OSError(errno.ENOSPC, "No space left on device")
        return self.file.write(text)


_OPEN = io.open


def test_an_answer_cut_short_is_not_kept(tmp_path, monkeypatch):
    monkeypatch.setattr(recogniser, "KEPT", tmp_path)
    sounds = [audio.silence(1)]

    def hear(heard):
        return ["said" for _ in heard]

    with monkeypatch.context() as full:
        full.setattr(io, "open", _FullDisk)
        with pytest.raises(OSError, match="No space"):
            recogniser._kept("whisper@1 greedy", sounds, hear)
    assert recogniser._kept("whisper@1 greedy", sounds, hear) == ["said"]  # heard again, not read as ""
    assert len(list(tmp_path.iterdir())) == 1  # and no draft left behind


def _choice(take, plain):
    return recogniser.Choice(take, plain, " Hat.", "HAT", "Cat.", 1.234, math.nan)


def test_choices_table(tmp_path, monkeypatch):
    monkeypatch.setattr(choices, "TABLE", tmp_path / "choices.tsv")
    with choices.noting() as hat:
        choices.chose("Hat.", ("Look, a Hat.", 1, "whole onset"), _choice(2, True))
    with choices.noting() as cat:
        choices.chose("Cat.", ("I see a Cat.", 0, "at its phone"), _choice(0, False))
        choices.doubted("another")
    with choices.noting() as sung:
        choices.chose("B.", ("The letter B?", 3, "sung"), _choice(3, False), named=False)
    assert not hat.doubts and not sung.doubts and len(sung.rows) == 1
    assert cat.doubts == ['no take of "Cat." is heard plainly: kept take 0 of "I see a Cat." (at its phone), heard '
                          'as "Hat.", the likeliest rival "Cat."', "another"]
    choices.write({"b/hat.mp3": hat, "a/cat.mp3": cat})
    with choices.noting() as again:
        choices.chose("Hat.", ("Here is a Hat.", 3, "at its phone"), _choice(5, True))
    choices.write({"b/hat.mp3": again})
    with monkeypatch.context() as full, pytest.raises(OSError, match="No space"):
        full.setattr(io, "open", _FullDisk)
        choices.write({"b/hat.mp3": hat})  # cut short: the table stays as it was
    rows = [row.split("\t") for row in choices.TABLE.read_text().splitlines()]
    assert rows == [list(choices.COLUMNS),
                    ["a/cat.mp3", "Cat.", "I see a Cat.", "0", "at its phone", "Hat.", "HAT", "Cat.", "1.23", "-",
                     "NO"],
                    ["b/hat.mp3", "Hat.", "Here is a Hat.", "3", "at its phone", "Hat.", "HAT", "Cat.", "1.23", "-",
                     "yes"]]


def test_words_missed_by_either_listener(monkeypatch):
    heard = {recogniser.LISTENER: "The red ant.", recogniser.WHISPER: "The bread ant!"}
    lengths = []

    def transcribe(sounds, model):
        lengths.append(len(sounds[0]))
        return [heard[model]]

    monkeypatch.setattr(recogniser, "transcribe", transcribe)
    assert recogniser.words_missed(audio.silence(1), "The red ant.") == 1
    assert lengths == [audio.count(1 + 2 * recogniser.PADDING)] * 2  # each heard with silence around it


@pytest.mark.parametrize(("missed", "kept", "said"), [
    ([3, 0, 1], 1, 2),  # the first take heard word for word, and no more are said
    ([3, 1, 2, 1, 4, 2, 2, 5], 1, 8),  # none is: the first of those that miss fewest
])
def test_sentence_takes(monkeypatch, missed, kept, said):
    def synthesise(text, manner, take):
        tone = np.sin(2 * np.pi * (200 + 50 * take) * np.arange(audio.count(1)) / audio.RATE)
        return voice.Utterance(tone, [voice.Phone("ae", 0.1, 0.8)])

    asked = []

    def words_missed(sound, text):
        asked.append(sound)
        return missed[len(asked) - 1]

    monkeypatch.setattr(narrator, "synthesise", synthesise)
    monkeypatch.setattr(recogniser, "words_missed", words_missed)
    with choices.noting() as notes:
        sentence = narrator._spoken("The red ant.", narrator.MANNERS["story"])
    assert len(asked) == said
    np.testing.assert_array_equal(sentence, narrator._finished(narrator._cut(synthesise("", None, kept))))
    assert len(notes.doubts) == bool(min(missed))


@pytest.mark.parametrize(("flawed", "best", "runner_up"), [
    (None, 0, 2.0),
    ([True, False, False, False], 1, 3.0),  # a flawed take gives way to one heard plainly, by less
    ([True, True, False, False], 0, 2.0),  # but not to one that is not heard plainly
])
def test_clearest_passes_over_a_flawed_take(monkeypatch, flawed, best, runner_up):
    margins = iter([3.0, 2.0, -1.0, 5.0])  # the last take is heard as another word
    monkeypatch.setattr(recogniser, "transcribe", lambda takes, model: ["Hat."] * 3 + ["Cat."])
    monkeypatch.setattr(recogniser, "likelihoods", lambda take, texts, model: np.array([next(margins), 0.0]))
    choice = recogniser.clearest([audio.silence(0.1)] * 4, "Hat.", ["Cat."], flawed=flawed)
    assert (choice.take, choice.plain, choice.runner_up) == (best, True, runner_up)


@pytest.mark.parametrize(("clicking", "chosen", "kept"), [
    ([False] * 8, {8: 3}, 3),  # heard plainly without a click: no more takes are said
    ([True] * 8 + [False] * 16, {8: 3, 24: 10}, 10),  # another heard as plainly, among more takes, without one
    ([True] * 24, {8: 3, 24: 10}, 3),  # none: the take first kept stays, as it was heard
])
def test_name_said_without_a_click(monkeypatch, clicking, chosen, kept):
    said = []

    def synthesise(sentence, manner, take):  # each take louder than the one before
        said.append(sentence)
        tone = len(said) / 100 * np.sin(2 * np.pi * 997 * np.arange(audio.count(2)) / audio.RATE)
        words = range(len(sentence.split()))
        return voice.Utterance(tone, [voice.Phone("ae", 0.3 * n, 0.3 * n + 0.2, n) for n in words])

    def clearest(takes, text, rivals, spelled, flawed):
        assert flawed == clicking[:len(takes)]
        return recogniser.Choice(chosen[len(takes)], True, "Bee.", "", "D.", 1.0, 0.5)

    found = iter(clicking)
    monkeypatch.setattr(narrator, "synthesise", synthesise)
    monkeypatch.setattr(audio, "clicks", lambda sound: [(0.1, 12.0, not next(found))])
    monkeypatch.setattr(recogniser, "clearest", clearest)
    with choices.noting():
        sound = narrator._named("B.", narrator.MANNERS["word"])
    assert len(said) == len(clicking)
    assert np.abs(sound).max() == pytest.approx((kept + 1) / 100, rel=0.01)
