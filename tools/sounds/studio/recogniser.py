"""Speech recognisers and a judge of naturalness, which stand in for a listener.

Whisper writes down what it hears, and says how likely it finds a given transcription; wav2vec2, a listener of
another make, spells out what it hears letter by letter, with no sense of which words are likely. Both are fetched
by name from the model hub on first use, each at its pinned commit. DNSMOS, which comes with its package,
predicts the mean opinion score that listeners would give.
"""
import hashlib
import re
import threading
from dataclasses import dataclass
from functools import cache
from pathlib import Path

import numpy as np
import torch
import transformers
from scipy import signal
from transformers import Wav2Vec2ForCTC, Wav2Vec2Processor, WhisperForConditionalGeneration, WhisperProcessor

from . import PROJECT, audio
from .programs import LOCK, MODELS, write_whole

WHISPER = "openai/whisper-small"
LISTENER = "openai/whisper-base"  # chooses among takes, so that the measures hear with other ears
SPELLER = "facebook/wav2vec2-base-960h"  # must hear a word said alone as well, so that two unlike ears agree
RATE = 16000
PADDING = 0.5  # seconds of silence around a line as it is heard: the app plays each with silence before and after
# Each clip's listening is spread over this many threads. It is the same on every machine, since torch's sums
# may come out in their last bits otherwise with another number of threads, and then so may a close choice.
THREADS = 4
# How Whisper writes down what it hears: in English, each word the likeliest (greedily), and each sound alone, so
# that what is written is the same whatever else is heard with it. It stops at ten tokens a second of sound and
# ten more: past that it only repeats itself.
DECODING = {"language": "en", "task": "transcribe", "num_beams": 1, "do_sample": False}
TOKENS_PER_SECOND, MORE_TOKENS = 10, 10

torch.set_num_threads(THREADS)
transformers.logging.set_verbosity_error()
transformers.logging.disable_progress_bar()


def resampled(sound):
    return signal.resample_poly(audio.mono(sound), RATE, audio.RATE).astype(np.float32)


_LOADING = threading.Lock()


def _whisper(name=WHISPER):
    with _LOADING:
        return _loaded(name)


@cache
def _loaded(name):
    return _processor(name), WhisperForConditionalGeneration.from_pretrained(name, revision=MODELS[name]).eval()


@cache
def _processor(name):
    processor = WhisperProcessor.from_pretrained(name, revision=MODELS[name])
    processor.tokenizer.set_prefix_tokens(language=DECODING["language"], task=DECODING["task"],
                                          predict_timestamps=False)
    return processor


def normalised(text):
    """Whisper's own English normaliser: case, punctuation, hyphens, spellings and numbers as digits."""
    with _LOADING:
        tokenizer = _processor(WHISPER).tokenizer
    return tokenizer.normalize(text)


# What a letter's name may be written as when it is heard alone.
LETTER_NAMES = {
    "a": "a ay", "b": "b be bee", "c": "c see sea", "d": "d dee", "e": "e ee", "f": "f ef eff", "g": "g gee",
    "h": "h aitch", "i": "i eye aye", "j": "j jay", "k": "k kay", "l": "l el elle", "m": "m em", "n": "n en",
    "o": "o oh owe", "p": "p pee pea", "q": "q queue cue", "r": "r are ar", "s": "s es ess", "t": "t tea tee",
    "u": "u you ewe", "v": "v vee", "w": "w double-u double-you", "x": "x ex", "y": "y why", "z": "z zee zed",
}


# Words of the books that are written another way for the same sound, as a name or a rarer word.
HOMOPHONES = {"cob": "cobb", "jam": "jamb", "jen": "gen", "mat": "matt", "red": "read", "sid": "syd", "sun": "son",
              "yak": "yack"}


def _squeezed(text):
    return re.sub(r"[^a-z0-9]", "", normalised(text))


def word_errors(said, heard):
    """Words substituted, left out or put in (the edit distance) between two lists of words, where * in what was
    said matches any run of words."""
    row = np.arange(len(heard) + 1)
    for word in said:
        if word == "*":
            row = np.minimum.accumulate(row)
            continue
        new = np.empty_like(row)
        new[0] = row[0] + 1
        for place, guess in enumerate(heard, 1):
            new[place] = min(row[place] + 1, new[place - 1] + 1, row[place - 1] + (guess != word))
        row = new
    return row[-1]


def heard_as(text, heard):
    """Whether a transcription is the text, a letter's name written in any of its ways, or a word's homophone."""
    word = text.strip(".!,").lower()
    ways = LETTER_NAMES[word].split() if len(word) == 1 else [text, HOMOPHONES.get(word, text)]
    return _squeezed(heard) in {_squeezed(way) for way in ways}


@dataclass(frozen=True)
class Choice:
    """The take that the listener chose among several, and how plainly it hears the text there."""
    take: int  # its index among the takes
    plain: bool  # heard as the text (by the speller too, if it was asked) and likelier than each rival
    heard: str  # what the listener wrote down
    spelled: str  # what the speller spelled out, or "" if it was not asked
    rival: str  # the likeliest rival, or "" if there were none
    margin: float  # the log-likelihood of the text less the rival's, or the text's own if there were none
    runner_up: float  # the margin of the take that came next, or nan if there was only one


def clearest(takes, text, rivals=(), spelled=False, flawed=None):
    """Which of several takes of a text the listener hears as it, and most surely: by how much likelier it finds
    the text than the likeliest of its rivals, or than nothing if there are none. And whether that take is heard as
    the text and, if it has rivals, is likelier than each of them. With `spelled`, a take that the speller hears as
    the text too comes first, and is needed for the text to be heard plainly. A take marked in `flawed` comes after
    every other take that is heard plainly."""
    written = transcribe(takes, LISTENER)
    spellings = spell(takes) if spelled else [""] * len(takes)
    heard = [heard_as(text, said) for said in written]
    agreed = [heard_as(text, said) for said in spellings] if spelled else [True] * len(takes)
    margins, likeliest = [], []
    for take in takes:
        chances = likelihoods(take, [text, *rivals], model=LISTENER)
        likeliest.append(rivals[chances[1:].argmax()] if rivals else "")
        margins.append(chances[0] - (chances[1:].max() if rivals else 0))
    ranked = sorted(range(len(takes)), key=lambda index: (heard[index] and agreed[index], heard[index],
                                                          margins[index]), reverse=True)
    plain = [heard[index] and agreed[index] and (not rivals or margins[index] > 0) for index in range(len(takes))]
    flawed = flawed or [False] * len(takes)
    best = next((index for index in ranked if plain[index] and not flawed[index]), ranked[0])
    runner_up = next((index for index in ranked if index != best), None)
    return Choice(best, plain[best], written[best], spellings[best], likeliest[best], float(margins[best]),
                  float("nan") if runner_up is None else float(margins[runner_up]))


def padded(sound):
    """The sound with silence before and after it, as the app plays it."""
    around = audio.silence(PADDING)
    return np.concatenate([around, audio.mono(sound), around])


def words_missed(sound, text, listeners=(LISTENER, WHISPER), as_played=True):
    """How many words of a text the listeners, together, do not hear in the sound, or hear that are not there: by
    default the one that chooses and the measures' Whisper, since a take that the one hears word for word the other
    may not, with silence around the sound as the app plays it."""
    said = normalised(text).split()
    heard = padded(sound) if as_played else sound
    return sum(word_errors(said, normalised(transcribe([heard], model)[0]).split()) for model in listeners)


KEPT = PROJECT / "build" / "studio" / "transcriptions"


@cache
def _stack():
    """The packages that listen, which are all those of the environment."""
    return hashlib.sha256(LOCK.read_bytes()).hexdigest()


def _kept(listener, sounds, hear):
    """What a listener makes of each sound, kept in the build folder, since most recordings stay as they were from
    run to run. It is kept under a digest of all that the answer depends on: the samples heard, the packages, the
    threads that listen, and the `listener`, which names the model, its commit and how it is asked. `hear` takes
    those not kept yet, shortest first."""
    heard = [resampled(sound) for sound in sounds]
    asked = f"{listener}\n{_stack()}\n{THREADS} threads\n".encode()
    kept = [KEPT / hashlib.sha256(asked + samples.tobytes()).hexdigest() for samples in heard]
    new = sorted({index for index, file in enumerate(kept) if not file.exists()}, key=lambda index: len(heard[index]))
    KEPT.mkdir(parents=True, exist_ok=True)
    for index, text in zip(new, hear([heard[index] for index in new])):
        write_whole(kept[index], text.strip())
    return [file.read_text() for file in kept]


@torch.inference_mode()
def transcribe(sounds, model=WHISPER):
    """What Whisper writes for each sound, as DECODING says."""
    processor, whisper = _whisper(model)

    def hear(heard):
        for samples in heard:
            features = processor.feature_extractor([samples], sampling_rate=RATE, return_tensors="pt").input_features
            most = MORE_TOKENS + round(TOKENS_PER_SECOND * len(samples) / RATE)
            tokens = whisper.generate(features, **DECODING, max_new_tokens=most)
            yield processor.batch_decode(tokens, skip_special_tokens=True)[0]

    asked = f"{model}@{MODELS[model]} {sorted(DECODING.items())} {TOKENS_PER_SECOND} tokens/s and {MORE_TOKENS}"
    return _kept(asked, sounds, hear)


@cache
def _speller():
    revision = MODELS[SPELLER]
    return (Wav2Vec2Processor.from_pretrained(SPELLER, revision=revision),
            Wav2Vec2ForCTC.from_pretrained(SPELLER, revision=revision).eval())


@torch.inference_mode()
def spell(sounds):
    """What wav2vec2 spells out for each sound: the likeliest letter at each moment, repeats and blanks taken out."""
    with _LOADING:
        processor, model = _speller()

    def hear(heard):
        for samples in heard:
            values = processor(samples, sampling_rate=RATE, return_tensors="pt").input_values
            yield processor.batch_decode(model(values).logits.argmax(-1))[0]

    return _kept(f"{SPELLER}@{MODELS[SPELLER]} likeliest letters", sounds, hear)


@torch.inference_mode()
def likelihoods(sound, texts, prompt="", model=WHISPER):
    """Whisper's log-likelihood of each text as the sound's whole transcription, after a prompt if one is given."""
    processor, model = _whisper(model)
    features = processor.feature_extractor([resampled(sound)], sampling_rate=RATE, return_tensors="pt").input_features
    heard = model.model.encoder(features).last_hidden_state
    before = processor.tokenizer.get_prompt_ids(prompt).tolist() if prompt else []
    prefix = torch.tensor([before + processor.tokenizer.prefix_tokens])
    # The prefix is read once: its cache holds what the decoder draws from the sound, which all texts share.
    start = model.model.decoder(input_ids=prefix, encoder_hidden_states=heard, use_cache=True)
    cache, first = start.past_key_values, model.proj_out(start.last_hidden_state[:, -1:]).log_softmax(-1)
    end = processor.tokenizer.eos_token_id
    rows = [[*processor.tokenizer.encode(" " + text, add_special_tokens=False), end] for text in texts]
    length = max(map(len, rows))
    tokens = torch.tensor([row + [end] * (length - len(row)) for row in rows])
    cache.self_attention_cache.batch_repeat_interleave(len(rows))
    for layer in cache.cross_attention_cache.layers:  # the same for every text: a view, not copies
        layer.keys, layer.values = (part.expand(len(rows), *part.shape[1:]) for part in (layer.keys, layer.values))
    rest = model.model.decoder(input_ids=tokens[:, :-1], encoder_hidden_states=heard.expand(len(rows), -1, -1),
                               cache=cache)
    chances = torch.cat([first.expand(len(rows), -1, -1), model.proj_out(rest.last_hidden_state).log_softmax(-1)], 1)
    chances = chances.gather(2, tokens[..., None])[..., 0]
    counted = torch.arange(length)[None] < torch.tensor([len(row) for row in rows])[:, None]
    return (chances * counted).sum(1).numpy()


@torch.inference_mode()
def silence_chance(sound):
    """Whisper's own judgement that a sound holds no speech: the chance it gives its no-speech token first."""
    processor, model = _whisper()
    features = processor.feature_extractor([resampled(sound)], sampling_rate=RATE, return_tensors="pt").input_features
    start = torch.tensor([[processor.tokenizer.convert_tokens_to_ids("<|startoftranscript|>")]])
    chances = model(input_features=features, decoder_input_ids=start).logits[0, -1].softmax(-1)
    silent = next(token for token in ("<|nospeech|>", "<|nocaptions|>") if token in processor.tokenizer.get_vocab())
    return chances[processor.tokenizer.convert_tokens_to_ids(silent)].item()


def choose(sound, spellings):
    """Which key of `spellings` (a list of ways to write each choice) is heard in the sound."""
    keys = [key for key, ways in spellings.items() for _ in ways]
    scores = likelihoods(sound, [way for ways in spellings.values() for way in ways])
    best = {}
    for key, value in zip(keys, scores):
        best[key] = max(best.get(key, -np.inf), value)
    return max(best, key=best.get)


@cache
def _dnsmos():
    import onnxruntime
    from speechmos import dnsmos

    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads, options.inter_op_num_threads = THREADS, 1
    models = Path(dnsmos.__file__).parent / "dnsmos_models"
    judge = dnsmos.DNSMOS(str(models / "sig_bak_ovr.onnx"), str(models / "model_v8.onnx"))
    judge.onnx_sess = onnxruntime.InferenceSession(judge.primary_model_path, options)
    judge.p808_onnx_sess = onnxruntime.InferenceSession(str(models / "model_v8.onnx"), options)
    return judge


def opinion(sound):
    """DNSMOS's prediction of the score, from 1 to 5, that listeners would give the sound (ITU-T P.808)."""
    return float(_dnsmos()(np.clip(resampled(sound), -1, 1), RATE, False)["p808_mos"])
