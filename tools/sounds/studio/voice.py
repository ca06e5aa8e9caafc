"""The synthesiser. All that is spoken or sung comes from `synthesise`; a new voice changes only that.

The voice is Piper's en_US-bryce-medium, fetched by name. Its network draws random numbers; here it takes them
from one fixed, seeded table instead, so that the same text gives the same samples.
"""
import re
from dataclasses import dataclass
from functools import cache
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

from . import audio
from .programs import MODELS, run, scratch

MODEL = ("rhasspy/piper-voices", "en/en_US/bryce/medium/en_US-bryce-medium.onnx")
SEED = 1
LONGEST = 6000  # frames of the network's 256 samples: more than a minute, longer than any sentence

# The voice's phonemes (espeak-ng's English, as the voice was taught) in lower-case ARPAbet. A vowel's length mark and
# the second half of a diphthong or an affricate are folded into the phone before.
_ARPABET = {
    "æ": "ae", "ɑ": "aa", "ɐ": "ah", "ʌ": "ah", "ə": "ax", "ɚ": "er", "ɝ": "er", "ɛ": "eh", "ɜ": "er", "ɪ": "ih",
    "ᵻ": "ih", "i": "iy", "u": "uw", "ʊ": "uh", "ɔ": "ao", "o": "ow", "e": "ey", "a": "ae", "ɒ": "aa",
    "aɪ": "ay", "aʊ": "aw", "eɪ": "ey", "oʊ": "ow", "ɔɪ": "oy", "əʊ": "ow",
    "p": "p", "b": "b", "t": "t", "d": "d", "k": "k", "ɡ": "g", "f": "f", "v": "v", "θ": "th", "ð": "dh",
    "s": "s", "z": "z", "ʃ": "sh", "ʒ": "zh", "h": "hh", "m": "m", "n": "n", "ŋ": "ng", "l": "l", "ɹ": "r",
    "w": "w", "j": "y", "tʃ": "ch", "dʒ": "jh", "ɾ": "dx", "ʔ": "t", "ɬ": "l", "x": "k", "r": "r",
}
_IPA = {arpabet: ipa for ipa, arpabet in reversed(_ARPABET.items())} | {
    "ae": "a", "aa": "ɒ", "ah": "ʌ", "ao": "ɔː", "er": "ɜː", "ey": "eɪ", "iy": "iː", "uw": "uː", "ow": "oʊ"}
# The voice learned the American vowel of "hot" from the British ɒ; its ɑː, learned from words such as "car", comes
# out with an r after it.
_FOLDED = {"ʊ", "ɪ", "ʃ", "ʒ"}  # joined to the phone before, when together they make one
_STRESSES = {"ˈ", "ˌ"}
# Words given to the voice as phonemes of our own. It reads with British phonemes, which say the last letter "zed"
# and "zebra" with the vowel of "bed"; it runs "ladybug" together so that it is heard as "lay debug", but says
# "lady bug" plainly; and it hurries the vowel of "whale" said alone, which is then heard as "well".
_PRONUNCIATIONS = {"Z": "zˈiː", "Zebra": "zˈiːbɹə", "Ladybug": "lˈeɪdi bˈʌɡ", "Whale": "wˈeɪːl"}


@dataclass(frozen=True)
class Manner:
    slowness: float = 1  # times the voice's own length
    pitch: float = 1  # times its own pitch
    melody: float = 1  # times its own rise and fall
    comma: float = 0  # seconds of silence added to the voice's own pause at a comma
    gap: float = 0.3  # seconds of silence between sentences, as the narrator reads them


@dataclass(frozen=True)
class Phone:
    name: str  # in lower-case ARPAbet
    start: float
    end: float
    word: int = 0  # counted from 0 in the utterance

    @property
    def is_vowel(self):
        return self.name[0] in "aeiou"


@dataclass(frozen=True)
class Utterance:
    sound: np.ndarray
    phones: list  # without the pauses


def _without_chance(model, seed):
    """Each random draw of the network becomes a slice, the size of what it was drawn for, of a seeded table."""
    from onnx import helper, numpy_helper

    nodes = []
    for node in model.graph.node:
        if node.op_type != "RandomNormalLike":
            nodes.append(node)
            continue
        table, shape, origin = (f"{node.output[0]}/{name}" for name in ("table", "shape", "origin"))
        noise = np.random.default_rng(seed + len(model.graph.initializer)).standard_normal((1, 192, LONGEST))
        model.graph.initializer.extend([numpy_helper.from_array(noise.astype(np.float32), table),
                                        numpy_helper.from_array(np.zeros(3, np.int64), origin)])
        nodes += [helper.make_node("Shape", [node.input[0]], [shape]),
                  helper.make_node("Slice", [table, origin, shape], list(node.output))]
    del model.graph.node[:]
    model.graph.node.extend(nodes)


@cache
def _voice(take):
    """The voice, with the length of each phoneme made an output of its network, and no chance in it: each take
    draws from a table of its own."""
    import onnx
    import onnxruntime
    from huggingface_hub import hf_hub_download
    from piper import PiperVoice
    from piper.patch_voice_with_alignment import add_alignment_output

    path = hf_hub_download(MODEL[0], MODEL[1], revision=MODELS[MODEL[0]])
    hf_hub_download(MODEL[0], MODEL[1] + ".json", revision=MODELS[MODEL[0]])
    model = onnx.load(path)
    add_alignment_output(model)
    _without_chance(model, SEED + take)
    voice = PiperVoice.load(path)
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = options.inter_op_num_threads = 1  # the recorder runs clips side by side
    voice.session = onnxruntime.InferenceSession(model.SerializeToString(), options,
                                                 providers=["CPUExecutionProvider"])
    return voice


def _phonemes(text):
    """ARPAbet in brackets ("[k ae1 t]", a 1 marking stress) becomes the voice's own phonemes."""
    if not text.startswith("["):
        # The voice would spell out a stop that follows phonemes, so it goes in with them.
        said = rf"\b({'|'.join(_PRONUNCIATIONS)})\b([.!?,]?)"
        return re.sub(said, lambda word: f"[[ {_PRONUNCIATIONS[word[1]]}{word[2]} ]]", text)
    phonemes = "".join(("ˈ" if name[-1] == "1" else "") + _IPA[name.rstrip("012")] for name in text[1:-1].split())
    return f"[[ {phonemes} ]]"


def _phones(symbols, samples, rate):
    """Phones with their times, from the samples that the network gave each symbol."""
    ends = np.cumsum(samples) / rate
    phones = []  # name in IPA, start, end, word
    starts_with_stress, word = None, 0
    for symbol, start, end in zip(symbols, [0, *ends], ends):
        if symbol == " " and phones:
            word += 1
        if symbol in _STRESSES:
            starts_with_stress = start
        elif phones and phones[-1][2] == start and (symbol == "ː" or (symbol in _FOLDED
                                                    and phones[-1][0] + symbol in _ARPABET)):
            phones[-1][0] += "" if symbol == "ː" else symbol
            phones[-1][2] = end
        elif symbol in _ARPABET:
            phones.append([symbol, start if starts_with_stress is None else starts_with_stress, end, word])
            starts_with_stress = None
        else:  # a pause: a space, a stop or a comma
            starts_with_stress = None
    return [Phone(_ARPABET[name], start, end, word) for name, start, end, word in phones]


def _paused(sound, symbols, samples, extra, rate):
    """The sound with `extra` samples of silence let in at each comma, at the quietest moment of the voice's own
    pause there, and the samples that each symbol takes to match. The voice may still hum there, so it fades out into
    the silence and in again over 10 ms, lest the silence begin or end with a click."""
    if not extra:
        return sound, samples
    ends, samples, places = np.cumsum(samples), list(samples), []
    for index, symbol in enumerate(symbols):
        if symbol == "," and samples[index]:
            pause = sound[ends[index] - samples[index]:ends[index]]
            quietest = np.argmin(ndimage.uniform_filter1d(pause ** 2, len(pause) // 8 + 1))
            places.append(ends[index] - samples[index] + quietest)
            samples[index] += extra
    fade = np.sin(np.linspace(0, np.pi / 2, round(0.01 * rate))) ** 2
    envelope = np.ones(len(sound))
    for place in places:
        envelope[max(0, place - len(fade)):place] *= fade[::-1][max(0, len(fade) - place):]
        envelope[place:place + len(fade)] *= fade[:len(sound) - place]
    pieces = np.split(sound * envelope, places)
    silence = np.zeros(extra, sound.dtype)
    return np.concatenate([piece for before in pieces[:-1] for piece in (before, silence)] + [pieces[-1]]), samples


def _retuned(sound, manner):
    """The sound with its pitch raised and its rise and fall widened, by Praat."""
    with scratch() as folder:
        audio.write_wav(folder / "said.wav", sound / 2)
        run("praat", "--run", "--no-pref-files", Path(__file__).with_name("retune.praat"), folder,
            manner.pitch, manner.melody)
        return audio.read(folder / "retuned.wav") * 2


def syllables(text):
    """How many syllables the voice says in a text: its vowels, and its consonants that make a syllable alone (the
    n of "button")."""
    said = [symbol for sentence in _voice(0).phonemize(_phonemes(text)) for symbol in sentence]
    return sum(phone.is_vowel for phone in _phones(said, [1] * len(said), 1)) + said.count("\u0329")


def synthesise(text, manner=Manner(), take=0):
    """Speak English text, or ARPAbet phones written in brackets: "[k ae1 t]". Another take says it another way."""
    from piper import SynthesisConfig

    voice = _voice(take)
    config = SynthesisConfig(length_scale=manner.slowness, normalize_audio=False)
    sound, phones, offset, words = [], [], 0, 0
    for chunk in voice.synthesize(_phonemes(text), config, include_alignments=True):
        symbols = [alignment.phoneme for alignment in chunk.phoneme_alignments]
        rate = chunk.sample_rate
        said, samples = _paused(chunk.audio_float_array, symbols,
                                [alignment.num_samples for alignment in chunk.phoneme_alignments],
                                round(manner.comma * rate), rate)
        phones += [Phone(phone.name, phone.start + offset, phone.end + offset, phone.word + words)
                   for phone in _phones(symbols, samples, rate)]
        sound.append(said)
        offset += len(said) / rate
        words = phones[-1].word + 1 if phones else 0
    sound = signal.resample_poly(np.concatenate(sound).astype(float), audio.RATE, rate)
    if (manner.pitch, manner.melody) != (1, 1):
        sound = _retuned(sound, manner)
    return Utterance(audio.filtered(sound, low=60), phones)
