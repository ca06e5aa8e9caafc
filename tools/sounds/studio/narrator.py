"""The script of lines, and how the narrator reads one."""
import itertools
import re
from dataclasses import dataclass

import numpy as np

from . import SOURCES, audio, choices, phonics
from .voice import Manner, synthesise

MANNERS = {  # the voice's own pitch and melody, at a pace that a small child can follow
    "word": Manner(1.3),
    "reading": Manner(1.15),  # a letter, its sound and a word, each said alone
    # A story and an instruction are told at about 2.4 syllables a second, with time to take in each phrase.
    "story": Manner(1.1, comma=0.5, gap=0.8),
    "telling": Manner(1.22, comma=0.55, gap=1),
    "plain": Manner(1.22, comma=0.55, gap=1),
    "lively": Manner(1.1),
    "bright": Manner(1.05),
    "cheer": Manner(1.05),
    "gentle": Manner(1.2),
}
# Said before a word or a letter's name, and cut off again.
WORD_CARRIERS = ("Look, {a} {}", "I see {a} {}", "The word is {}", "Here is {a} {}")  # {a} is "a" or "an"
LETTER_CARRIERS = ("The letter {}", "This is {}", "I say {}", "Here is {}")
# Words said as if the sentence went on, for at its end the voice lets them fall and creak: "Mom." is heard as "Mon."
SAID_ON = {"Mom."}
TAKES = 2
# Tried as well for a word or a name that no take of the above makes plain.
MORE_WORD_CARRIERS = ("Say it with me: {}", "Now we read {}")
MORE_LETTER_CARRIERS = ("Say it with me: {}", "Now we say {}")
MORE_TAKES = 4
SENTENCE_TAKES = 8  # a sentence is said again until the listeners hear each word of it, at most this many times
WORD_TAKES = 4  # and a letter or a word of a read-aloud, until the listener that chooses hears it
VOWELS = "aeiou"
CONSONANTS = "bcdfghjklmnprstvwz"
LETTER_SOUND = re.compile(r"/([a-z])/")
LETTER_NAME = re.compile(r"[A-Z][.!]")


@dataclass(frozen=True)
class Line:
    manner: Manner
    text: str


def script():
    """Every line, by the path of its recording."""
    rows = (SOURCES / "lines.tsv").read_text().splitlines()[1:]
    cells = (row.split("\t") for row in rows if not row.startswith("#"))
    return {path: Line(MANNERS[manner], text) for path, manner, text in cells}


def _cut(said, words=0, whole_onset=False):
    """The utterance from its word numbered `words` on, cut by the phones and not by level, leaving room for the
    release of a last stop.

    The voice counts the pause after each phoneme as part of it, so a word's first consonant starts sounding
    before its own phone's time, in what is given to the word before: the closure and burst of a t, the breath of
    an h. With `whole_onset` the cut starts where the word before ends, so that none of it is lost, and eases in,
    lest it start in the middle of a breath as if with a burst. What the word before leaves there may be heard as a
    consonant too ("Red" as "bread"), so a word is cut both ways and the listener chooses."""
    phones = [phone for phone in said.phones if phone.word >= words]
    before = [phone for phone in said.phones if phone.word < words]
    if whole_onset and before:
        return audio.faded(audio.cut(said.sound, before[-1].end, phones[-1].end + 0.08), 0.02, 0.001)
    return audio.cut(said.sound, max(0, phones[0].start - 0.015), phones[-1].end + 0.08)


def _rivals(text):
    """What a word or a letter's name might be mistaken for: the other letters; or the same word with another
    first or last consonant ("Cat" for "Hat", "Mon" for "Mom"), and with another vowel if it has only one ("Bag"
    for "Beg")."""
    if LETTER_NAME.fullmatch(text):
        return [f"{other}{text[1]}" for other in "ABCDEFGHIJKLMNOPQRSTUVWXYZ" if other != text[0]]
    word = text.rstrip(".!?")
    stop = text[len(word):]

    def others(consonant):  # but not one that sounds the same ("Kat" for "Cat")
        return [other for other in CONSONANTS if other != consonant and {other, consonant} != {"c", "k"}]

    rivals = []
    if word[0].lower() in CONSONANTS:
        rivals += [other.upper() + word[1:] + stop for other in others(word[0].lower())]
    if word[-1] in CONSONANTS:
        rivals += [word[:-1] + other + stop for other in others(word[-1])]
    vowels = [place for place, letter in enumerate(text.lower()) if letter in VOWELS]
    if len(vowels) == 1:
        place = vowels[0]
        rivals += [text[:place] + (other.upper() if place == 0 else other) + text[place + 1:]
                   for other in VOWELS if other != text[place].lower()]
    return rivals


def _named(text, manner):
    """A word or a name alone is said clipped and hurried, as no one says a word alone; said at the end of a short
    sentence, it is whole. So it is said at the end of several, in more than one take each, and cut from them, and
    the take that a listener hears as the word most surely, and over what it might be mistaken for, is kept; a word
    is kept, if it can be, from a take that a second listener, of another make, hears as it too. If none of them is
    heard so, more sentences and takes are tried; and so they are if the take kept clicks where no stop is let go,
    to find one heard as plainly that does not. Without its click, a word kept may be heard otherwise ("Dan" as
    "Damn"), so if none is found the first take kept stays."""
    from . import recogniser  # only what is said alone needs a listener

    is_letter = LETTER_NAME.fullmatch(text)
    carriers = LETTER_CARRIERS if is_letter else WORD_CARRIERS
    more = MORE_LETTER_CARRIERS if is_letter else MORE_WORD_CARRIERS
    first = list(itertools.product(carriers, range(TAKES)))
    rounds = [first, [pair for pair in itertools.product(carriers + more, range(MORE_TAKES)) if pair not in first]]
    spoken = text.rstrip(".") if text in SAID_ON else text
    cuts = ["at its phone"] + ["whole onset"] * (not is_letter)
    rivals, takes, labels, clicking, kept = _rivals(text), [], [], [], None
    for pairs in rounds:
        for carrier, take in pairs:
            sentence = carrier.format(spoken, a="an" if text[0] in VOWELS.upper() else "a")
            said = synthesise(sentence, manner, take)
            words = len(carrier.split()) - 1
            pieces = [_cut(said, words, whole_onset=cut == "whole onset") for cut in cuts]
            takes += pieces
            labels += [(sentence, take, cut) for cut in cuts]
            clicking += [any(not closed for *_, closed in audio.clicks(_finished(piece))) for piece in pieces]
        choice = recogniser.clearest(takes, text, rivals, spelled=not is_letter, flawed=clicking)
        if choice.plain and not clicking[choice.take]:
            break
        kept = kept or (choice if choice.plain else None)
    choice = kept if kept and clicking[choice.take] else choice
    choices.chose(text, labels[choice.take], choice)
    return takes[choice.take]


def _spoken(text, manner):
    """A sentence in the first take that both listeners hear word for word as it is played: faded, at its loudness
    and with silence around it; if none is, in the take in which they miss fewest words, which is named. A letter or
    a word that a read-aloud says alone is heard as the voice gives it, by the listener that chooses, as the words
    said alone have been chosen."""
    from . import recogniser

    sentence = manner != MANNERS["reading"]
    takes, missed = [], []
    for take in range(SENTENCE_TAKES if sentence else WORD_TAKES):
        said = _cut(synthesise(text, manner, take))
        takes.append(_finished(said))
        missed.append(recogniser.words_missed(takes[-1], text) if sentence else
                      recogniser.words_missed(said, text, [recogniser.LISTENER], as_played=False))
        if not missed[-1]:
            break
    best = int(np.argmin(missed))
    if missed[best]:
        wrong = "1 word" if missed[best] == 1 else f"{missed[best]} words"
        choices.doubted(f'no take of "{text}" is heard word for word: kept take {best}, with {wrong} wrong')
    return takes[best]


def _finished(sound):
    return audio.at_loudness(audio.faded(sound, 0.005, 0.04), audio.SPEECH_LUFS)


def _sentence(text, manner, alone):
    if letter := LETTER_SOUND.fullmatch(text):
        return phonics.letter_sound(letter[1])
    return _finished(_named(text, manner)) if alone else _spoken(text, manner)


def read(line):
    """A line read sentence by sentence, with time between them for a child to follow."""
    alone = line.manner == MANNERS["word"] or LETTER_NAME.fullmatch(line.text)
    pieces = []
    for text in re.split(r"(?<=[.!?/]) ", line.text):
        pieces += [_sentence(text, line.manner, alone), audio.silence(line.manner.gap)]
    said = np.concatenate([audio.silence(0.01), *pieces[:-1], audio.silence(0.03)])
    # The vocoder clicks now and then in the middle of a sound. A word or a name said alone is left as the listener
    # chose it, since a word can be heard otherwise without the click ("Dan" as "Damn"), and a letter sound as it was
    # cut.
    return said if alone or LETTER_SOUND.fullmatch(line.text) else audio.declicked(said, audio.clicks(said))


def record(line):
    sound = read(line)
    keeps_its_level = LETTER_SOUND.fullmatch(line.text)
    return audio.mastered(sound, audio.loudness(sound) if keeps_its_level else audio.SPEECH_LUFS)
