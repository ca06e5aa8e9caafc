"""Figures taken from the recordings on disk. Each measure yields (whether it is good enough, the figure).

The spoken lines fall into kinds, by their text and folder:
- letter sounds, whose text is /x/;
- letter names, whose text is one letter;
- the vowel books' words (abook/ to ubook/) and the animals' names (in assets/audio/ itself);
- instructions, which tell the child or the parent what to do: instructions/, trophies/ and the flying game's help;
- stories: all else, which is the books' stories and read-alouds, the cheers, the comforts and the balloons' words.
"""
import re
from functools import cache
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

from . import PROJECT, audio, catalogue, mixer, narrator, recogniser, score, singer, voice

LETTERS = "abcdefghijklmnopqrstuvwxyz"
INSTRUCTIONS = re.compile(r".*/(instructions|trophies)/.*|Skyletters/assets/audio/help\d\.mp3")
STORY = re.compile(r"assets/audio/.book/\w+story\.mp3")  # the books' stories, read a page at a time
BOOK_WORD = re.compile(r"assets/audio/(.)book/(\w{3})\.mp3")
ANIMAL = re.compile(r"assets/audio/(?!read)\w+\.mp3")
# Each letter sound as it may be written, for Whisper to weigh. c and k are one sound.
SPELLED_SOUNDS = {
    "a": ["Aa", "Aah", "Ah"], "b": ["B", "Buh", "Bb"], "c": ["K", "Kuh", "C"], "d": ["D", "Duh"], "e": ["Eh", "E"],
    "f": ["Fff", "Ff", "F"], "g": ["G", "Guh"], "h": ["H", "Huh", "Hh"], "i": ["Ih", "I", "Ii"], "j": ["J", "Juh"],
    "l": ["Lll", "L", "Ll"], "m": ["Mmm", "Mm", "M"], "n": ["Nnn", "Nn", "N"], "o": ["Ahh", "O", "Aw"],
    "p": ["P", "Puh"], "q": ["Kw", "Kwuh", "Qu"], "r": ["Rrr", "R", "Err"], "s": ["Sss", "Ss", "S"],
    "t": ["T", "Tuh"], "u": ["Uh", "U"], "v": ["Vvv", "V", "Vv"], "w": ["W", "Wuh", "Wh"], "x": ["Ks", "X", "Kss"],
    "y": ["Y", "Yuh"], "z": ["Zzz", "Z", "Zz"],
}
FLITE_NATURALNESS = 2.99  # the median that the first narrator reached; a new one must beat it by 1


@cache
def _recording(path):
    return audio.read(PROJECT / path)


def _decibels(level):
    return 20 * np.log10(level + 1e-9)


@cache
def _lines():
    """The spoken lines, by path: (kind, text)."""
    kinds = {}
    for path, line in narrator.script().items():
        if narrator.LETTER_SOUND.fullmatch(line.text):
            kind = "sound"
        elif re.fullmatch(r"[A-Z][.!]", line.text):
            kind = "letter"
        elif BOOK_WORD.fullmatch(path):
            kind = "word"
        elif ANIMAL.fullmatch(path):
            kind = "animal"
        else:
            kind = "instruction" if INSTRUCTIONS.fullmatch(path) else "story"
        kinds[path] = kind, line.text
    return kinds


def _of_kind(*kinds):
    return {path: text for path, (kind, text) in _lines().items() if kind in kinds}


@cache
def _transcriptions(padded):
    """What Whisper writes for each line said, heard alone or, as the app plays it, with silence around it."""
    said = _of_kind("letter", "word", "animal", "instruction", "story")
    sounds = [recogniser.padded(_recording(path)) if padded else _recording(path) for path in said]
    return dict(zip(said, recogniser.transcribe(sounds)))


def _words(text):
    """Normalised words; a letter sound stands for whatever is heard in its place."""
    return recogniser.normalised(narrator.LETTER_SOUND.sub(" ANYTHING ", text)).replace("anything", "*").split()


def _error_rate(kind, most):
    """The share of words of a kind of line that Whisper gets wrong, with silence around each line and without."""
    lines = _of_kind(kind)
    found = {}
    for padded in (True, False):
        heard = _transcriptions(padded)
        counted = [(len([w for w in _words(text) if w != "*"]),
                    recogniser.word_errors(_words(text), _words(heard[path])), path) for path, text in lines.items()]
        words, errors = sum(c[0] for c in counted), sum(c[1] for c in counted)
        worst = sorted((c for c in counted if c[1]), key=lambda c: -c[1])[:3]
        found[padded] = 100 * errors / words, errors, words, "; ".join(f'{Path(path).stem}: "{heard[path]}"'
                                                                        for _, _, path in worst)
    (rate, errors, words, examples), (alone, alone_errors, _, _) = found[True], found[False]
    return max(rate, alone) <= most, (f"{kind} word error rate: {rate:.1f}% with {recogniser.PADDING} s of silence "
                                      f"around each line ({errors} of {words} words in {len(lines)} lines), "
                                      f"{alone:.1f}% without ({alone_errors})" + f", e.g. {examples}" * bool(examples))


def _picked(sounds, spellings):
    """The key of `spellings` (each a list of ways to write it) that Whisper hears in each sound. Whisper finds
    some writings likelier than others whatever it hears, so each is weighed against its mean over the sounds."""
    ways = [(key, way) for key, writings in spellings.items() for way in writings]
    scores = np.array([recogniser.likelihoods(sound, [way for _, way in ways]) for sound in sounds])
    scores -= scores.mean(axis=0)
    keys = list(spellings)
    best = np.array([[max(row[n] for n, (key, _) in enumerate(ways) if key == wanted) for wanted in keys]
                     for row in scores])
    return [keys[index] for index in best.argmax(axis=1)]


def clarity():
    yield _error_rate("instruction", 3)
    yield _error_rate("story", 5)
    heard = {padded: _transcriptions(padded) for padded in (True, False)}
    for kind, title in (("letter", "letter names"), ("word", "book words"), ("animal", "animal names")):
        names = _of_kind(kind)
        slips = {path: [f'"{heard[padded][path]}"' + " alone" * (not padded) for padded in heard
                        if not recogniser.heard_as(text, heard[padded][path])] for path, text in names.items()}
        slips = [f'{names[path].strip(".!")} as {" and ".join(ways)}' for path, ways in slips.items() if ways]
        yield not slips, (f"{title}: {len(names) - len(slips)} of {len(names)} heard as themselves, with silence "
                          "around them and without" + f" ({', '.join(slips)})" * bool(slips))


def naturalness():
    said = _of_kind("letter", "word", "animal", "instruction", "story")
    scores = {path: recogniser.opinion(_recording(path)) for path in said}
    values = list(scores.values())
    median = np.median(values)
    yield median >= FLITE_NATURALNESS + 1, (f"naturalness (DNSMOS P.808): median {median:.2f} over {len(said)} lines, "
                                            f"{np.percentile(values, 10):.2f} to {np.percentile(values, 90):.2f} "
                                            "from the 10th to the 90th percentile")
    told = [scores[path] for path in _told()]
    yield np.median(told) >= 4, (f"naturalness of the instructions and the books' stories: median "
                                 f"{np.median(told):.2f} over {len(told)} lines")


def speaker():
    """A small speaker passes little below 400 Hz."""
    lost = [audio.loudness(sound) - audio.loudness(audio.filtered(sound, low=400, order=4))
            for sound in (_recording(path) for path in _of_kind("instruction", "story"))]
    yield np.median(lost) <= 3, (f"through a 400 Hz high-pass, speech loses {np.median(lost):.1f} LU "
                                 f"(median; at most {max(lost):.1f})")


def _pauses(sound):
    """The seconds from a line's first sound to its last, and those of its pauses of 150 ms or more in between:
    10 ms frames more than 35 dB below its loudest (their 95th percentile)."""
    step = audio.count(0.01)
    frames = len(sound) // step
    level = _decibels(np.sqrt(np.mean(audio.mono(sound)[:frames * step].reshape(frames, step) ** 2, axis=1)))
    sounding = np.flatnonzero(level > np.percentile(level, 95) - 35)
    quiet = level[sounding[0]:sounding[-1] + 1] <= np.percentile(level, 95) - 35
    runs, _ = ndimage.label(quiet)
    lengths = np.bincount(runs)[1:]
    return len(quiet) / 100, lengths[lengths >= 15].sum() / 100


def _told():
    """The lines told in sentences that a child follows: the instructions and the pages of the books' stories."""
    return {path: text for path, text in _of_kind("instruction", "story").items()
            if INSTRUCTIONS.fullmatch(path) or STORY.fullmatch(path)}


def pace():
    """Syllables a second, the pauses counted in, and the share of the time spent in pauses, for each instruction
    and each page of a book's story: a small child needs both."""
    told = _told()
    figures = {}
    for path, text in told.items():
        seconds, paused = _pauses(_recording(path))
        figures[path] = voice.syllables(text) / seconds, paused / seconds
    rate, share = (np.median([figure[n] for figure in figures.values()]) for n in (0, 1))
    by_kind = {name: [figures[path] for path in told if kind.fullmatch(path)]
               for name, kind in (("instructions", INSTRUCTIONS), ("stories", STORY))}
    apart = ", ".join(f"{name} {np.median([f[0] for f in found]):.2f} and {100 * np.median([f[1] for f in found]):.0f}%"
                      for name, found in by_kind.items())
    unpaused = sum(figure[1] == 0 for figure in figures.values())
    yield 2.3 <= rate <= 2.6 and share >= 0.15, (
        f"pace: median {rate:.2f} syllables a second over {len(told)} lines, {100 * share:.0f}% of the time in pauses "
        f"of 150 ms or more ({apart}; {unpaused} lines have none); "
        f"2.3 to 2.6 and at least 15% wanted")


def crackle():
    """Clicks inside speech (`audio.clicks`) that follow no closure, as a stop's release would: the vocoder's."""
    said = _of_kind("letter", "word", "animal", "instruction", "story")
    tunes = score.library()
    # A line spoken over a tune starts at its last note: the music before is not speech.
    found = {path: [click for click in audio.clicks(_recording(path))
                    if path not in tunes or click[0] >= mixer.entry(tunes[path])] for path in said}
    left = {path: [click for click in clicks if not click[2]] for path, clicks in found.items()}
    left = {path: clicks for path, clicks in left.items() if clicks}
    bursts = sum(click[2] for clicks in found.values() for click in clicks)
    worst = sorted(((excess, seconds, path) for path, clicks in left.items() for seconds, excess, _ in clicks),
                   reverse=True)
    examples = "; ".join(f"{Path(path).stem} at {seconds:.3f} s, {excess:.0f} dB"
                         for excess, seconds, path in worst[:3])
    yield not left, (f"clicks inside speech: {sum(map(len, left.values()))} in {len(left)} of {len(said)} lines"
                     + f" (e.g. {examples})" * bool(examples)
                     + f"; {bursts} more follow a closure, as a stop's release does")


def _voicing(sound):
    """The milliseconds of voicing after a stop's release: 25 ms frames, 5 ms apart, are voiced where they repeat
    themselves at a pitch between 70 and 400 Hz (normalised autocorrelation of at least 0.6) and are no more than
    30 dB below the clip's loudest. The release is the steepest rise in level over 10 ms."""
    sound = audio.mono(sound)
    step, size = audio.count(0.005), audio.count(0.025)
    starts = np.arange(0, len(sound) - size, step)
    level = _decibels(np.array([np.sqrt(np.mean(sound[s:s + size] ** 2)) for s in starts]))
    release = np.argmax(level[2:] - level[:-2]) + 1
    shortest, longest = audio.RATE // 400, audio.RATE // 70
    voiced = 0
    for index in range(release + 1, len(starts)):
        frame = sound[starts[index]:starts[index] + size]
        if level[index] < level.max() - 30:
            continue
        likeness = max(2 * frame[lag:] @ frame[:-lag]
                       / (frame[lag:] @ frame[lag:] + frame[:-lag] @ frame[:-lag] + 1e-12)
                       for lag in range(shortest, longest))
        voiced += likeness >= 0.6
    return voiced * 5


def sounds():
    clips = {text[1]: _recording(path) for path, text in _of_kind("sound").items()}
    voicing = {letter: _voicing(clips[letter]) for letter in "bdgj"}
    yield max(voicing.values()) <= 30, ("voicing after the release: "
                                        + ", ".join(f"{k} {v} ms" for k, v in voicing.items()))
    breathed = "ckpth"
    quiet = {letter: audio.loudness(clips[letter]) for letter in breathed}
    silent = {letter: recogniser.silence_chance(clips[letter]) for letter in breathed}
    yield min(quiet.values()) >= -24 and max(silent.values()) < 0.5, ("breathed sounds: " + ", ".join(
        f"{k} {v:.1f} LUFS ({100 * silent[k]:.0f}% silence)" for k, v in quiet.items())
        + "; Whisper's chance that there is no speech must stay under 50%")
    spellings = {letter: [f"{way}." for way in ways] for letter, ways in SPELLED_SOUNDS.items()}
    picked = dict(zip(LETTERS, _picked([clips[letter] for letter in LETTERS], spellings)))
    slips = {letter.replace("k", "c"): f"{letter} as {guess}" for letter, guess in picked.items()
             if guess != letter.replace("k", "c")}
    right = 25 - len(slips)
    yield right >= 24, (f"letter sounds: {right} of 25 picked among 25 (c and k as one)"
                        + f" ({', '.join(slips.values())})" * bool(slips))


def vowels():
    """Each book word against the same word with each of the other short vowels."""
    words = {path: BOOK_WORD.fullmatch(path) for path in _of_kind("word")}
    slips = []
    for path, match in words.items():
        vowel, word = match[1], match[2].upper()
        variants = {other: word.replace(vowel.upper(), other.upper()) for other in "aeiou"}
        heard = recogniser.choose(_recording(path),
                                  {other: [f"{way.capitalize()}."] for other, way in variants.items()})
        if heard != vowel:
            slips.append(f"{word.lower()} as {variants[heard].lower()}")
    right = len(words) - len(slips)
    by_book = {vowel: sum(slip.split(" as ")[0] in [w[2].lower() for w in words.values() if w[1] == vowel]
                          for slip in slips)
               for vowel in "aeiou"}
    yield not slips, (f"short vowels: {right} of {len(words)} book words heard with their own vowel"
                      + f" (slips by book: {', '.join(f'{v} {n}' for v, n in by_book.items())}: {', '.join(slips)})"
                      * bool(slips))
def _voice_and_band(path, tune):
    """The singer and the band apart: the band played again, matched to the recording in level, and what is left."""
    song = audio.mono(_recording(path))
    band = audio.mix(*((0, mixer.stem(tune, part)) for part in tune.parts() if not part.lyrics))
    band = audio.cut(audio.mono(band), 0, audio.duration(song))
    band *= (song @ band) / (band @ band)
    return song - band, band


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


def _letter_spellings():
    return {letter: [f"{way.capitalize()}." for way in ways.split()]
            for letter, ways in recogniser.LETTER_NAMES.items()}


def _band_power(sound):
    return np.mean(audio.filtered(sound, low=1000, high=4000, order=4) ** 2) + 1e-12


def _heard_letters(sound, letters, spans):
    """The letters that Whisper hears otherwise in their spans of a sound, as "T as P"."""
    heard = _picked([audio.cut(sound, start, end) for start, end in spans], _letter_spellings())
    return [f"{text} as {guess.upper()}" for (text, _), guess in zip(letters, heard) if guess != text.lower()]


def singing():
    """Each sung letter is heard from 50 ms before its cue to 50 ms after its last note, or until the next word's
    first sound."""
    for path, tune in score.library().items():
        if cues := mixer.cues(tune):
            voice, band = _voice_and_band(path, tune)
            sung = singer.words(next(part for part in tune.parts() if part.lyrics), cues)
            letters = [(text, notes) for text, notes in sung if text.isupper()]
            late = max((abs(_onset(voice, cue) - cue) * 1000, text) for (text, _), cue in zip(letters, cues))
            off = max((abs(1200 * np.log2(_pitch(voice, notes[0]) / audio.hertz(notes[0].pitch))), text)
                      for text, notes in letters)
            name = Path(path).stem
            yield late[0] <= 60 and off[0] <= 30, (f"{name}: {len(letters)} letters within {late[0]:.0f} ms "
                                                   f"({late[1]}) of their cues and {off[0]:.0f} cents ({off[1]}) "
                                                   "of their notes")
            starts = [notes[0].start - singer.LEAD for _, notes in sung]
            spans = [(notes[0].start - 0.05, min(notes[-1].end + 0.05, following))
                     for (text, notes), following in zip(sung, [*starts[1:], np.inf]) if text.isupper()]
            slips = {where: _heard_letters(sound, letters, spans)
                     for where, sound in (("the mix", audio.mono(_recording(path))), ("the voice alone", voice))}
            yield all(len(letters) - len(missed) >= len(letters) * 12 // 13 for missed in slips.values()), (
                f"{name}: of {len(letters)} letters, " + ", ".join(
                    f"{len(letters) - len(missed)} recognised in {where}" + f" ({', '.join(missed)})" * bool(missed)
                    for where, missed in slips.items()))
            above = [(10 * np.log10(_band_power(audio.cut(voice, start, end))
                                    / _band_power(audio.cut(band, start, end))), text)
                     for (text, _), (start, end) in zip(letters, spans)]
            yield min(above)[0] >= 15, (f"{name}: between 1 and 4 kHz the voice stands {min(above)[0]:.1f} dB "
                                        f"({min(above)[1]}) to {max(above)[0]:.1f} dB above the band")


def levels():
    lines = narrator.script()
    hissed = {f"/{letter}/" for letter in "cfhkpstx"}
    speech = [audio.loudness(_recording(path)) for path, line in lines.items() if line.text not in hissed]
    yield min(speech) >= -20 and max(speech) <= -16, f"speech: {min(speech):.1f} to {max(speech):.1f} LUFS"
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
    yield megabytes <= 25, f"{len(paths)} recordings: {megabytes:.1f} MB"


ALL = {measure.__name__: measure for measure in (clarity, naturalness, pace, crackle, speaker, sounds, vowels, singing,
                                                 levels, seams, size)}
