"""Sounds as arrays of samples: one axis for mono, a second of two channels for stereo."""
import os
import warnings

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from .programs import run, scratch

RATE = 32000
SPEECH_LUFS = -18
CEILING_DB = -2.5  # leaves the MP3 encoder room to overshoot and still stay under -1 dB
CLICK_BAND = 4000  # hertz: above this, a click stands out of speech
CLOSURE_DB = 6  # a stop's release comes this much louder than the closure before it

warnings.simplefilter("ignore", wavfile.WavFileWarning)  # it warns of every chunk of notes that it skips


def count(seconds):
    return round(seconds * RATE)


def duration(sound):
    return len(sound) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(midi_note):
    return 440 * 2 ** ((midi_note - 69) / 12)


def silence(seconds):
    return np.zeros(count(seconds))


def cut(sound, start, end):
    """The stretch between two times, filled up with silence where the sound ends sooner."""
    piece = sound[count(start):count(end)]
    missing = count(end) - count(start) - len(piece)
    return np.concatenate([piece, np.zeros((missing, *sound.shape[1:]))])


def shaped(sound, envelope):
    return (sound.T * envelope).T


def faded(sound, rise, fall):
    """Ease in over the first `rise` seconds and out over the last `fall`."""
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(1, np.minimum(time / rise, time[::-1] / fall))
    return shaped(sound, np.sin(ramp * np.pi / 2) ** 2)


def mono(sound):
    return sound if sound.ndim == 1 else sound.mean(axis=1)


def stereo(sound):
    """A mono sound in the middle, as loud as before."""
    return np.column_stack([sound, sound]) / np.sqrt(2)


def mix(*entries):
    """The sum of (start in seconds, sound) entries."""
    length = max(count(start) + len(sound) for start, sound in entries)
    total = np.zeros((length, *entries[0][1].shape[1:]))
    for start, sound in entries:
        total[count(start):count(start) + len(sound)] += sound
    return total


def looped(sound, seconds):
    """Wrap what rings on past the end round to the start, so that the seam cannot be heard."""
    return mix((0, cut(sound, 0, seconds)), (0, sound[count(seconds):count(2 * seconds)]))


def filtered(sound, low=None, high=None, order=2):
    """Keep what lies above `low` and below `high` hertz."""
    for edge, kind in ((low, "highpass"), (high, "lowpass")):
        if edge:
            sections = signal.butter(order, edge, kind, fs=RATE, output="sos")
            sound = signal.sosfilt(sections, sound, axis=0)
    return sound


def equalised(sound, centre, width, decibels):
    """Raise or lower one band."""
    band = signal.lfilter(*signal.iirpeak(centre, centre / width, fs=RATE), sound, axis=0)
    return sound + (gain(decibels) - 1) * band


def _k_weighted(sound):
    k, q, lift = np.tan(np.pi * 1681.974 / RATE), 0.70718, gain(3.99984)
    middle = lift ** 0.49967 * k / q
    shelf = [lift + middle + k * k, 2 * (k * k - lift), lift - middle + k * k]
    sound = signal.lfilter(shelf, [1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k], sound, axis=0)
    return filtered(filtered(sound, low=38.135, order=1), low=38.135, order=1)


def loudness(sound):
    """Integrated loudness in LUFS (ITU-R BS.1770). A sound under 400 ms is one block."""
    power = (_k_weighted(sound).reshape(len(sound), -1) ** 2).sum(axis=1)
    energy = np.concatenate([[0], np.cumsum(power)])
    size = min(count(0.4), len(power))
    starts = np.arange(0, len(power) - size + 1, count(0.1))
    blocks = (energy[starts + size] - energy[starts]) / size
    blocks = blocks[blocks > 1e-7]
    return -0.691 + 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean())


def _decibels(power):
    return 10 * np.log10(power + 1e-15)


def clicks(sound):
    """The clicks in a sound, as (seconds, decibels over what is around them, whether they follow a closure).

    A click is a millisecond at which the sound above 4 kHz stands at least 10 dB over every millisecond from 3 to
    12 ms either side of it, and is no wider than 3 ms, while speech sounds: the level over the 41 ms around it is
    within 30 dB of the loudest. The release of a stop follows its closure, a silence or a hum at least 6 dB
    below what follows; a click that the vocoder makes comes in the middle of a sound."""
    sound = mono(sound)
    step = count(0.001)
    frames = len(sound) // step
    if frames < 25:
        return []

    def levels(samples):
        return _decibels(np.mean(samples[:frames * step].reshape(frames, step) ** 2, axis=1))

    high, level = levels(filtered(sound, low=CLICK_BAND, order=4)), levels(sound)
    around = np.lib.stride_tricks.sliding_window_view(np.pad(high, 12, constant_values=-np.inf), 25)
    sides = np.maximum(around[:, :10].max(axis=1), around[:, 15:].max(axis=1))
    narrow = (around[:, 9:16] > (sides + 5)[:, None]).sum(axis=1) <= 3
    peak = (around[:, 12] >= around[:, 11]) & (around[:, 12] >= around[:, 13])
    speaking = _decibels(ndimage.uniform_filter1d(10 ** (level / 10), 41)) >= np.percentile(level, 95) - 30
    found = []
    for frame in np.flatnonzero((high - sides >= 10) & narrow & peak & speaking):
        before, after = level[max(0, frame - 30):max(1, frame - 5)], level[frame + 2:frame + 22]
        rise = _decibels(np.mean(10 ** (after / 10))) - _decibels(np.mean(10 ** (before / 10)))
        found.append(((frame + 0.5) / 1000, high[frame] - sides[frame], rise >= CLOSURE_DB))
    return found


def declicked(sound, found):
    """The sound with the part above 4 kHz of each click that follows no closure turned down, over 5 ms, to what is
    around it. Below 4 kHz and outside the clicks, the sound is as it was."""
    high = signal.sosfiltfilt(signal.butter(4, CLICK_BAND, "highpass", fs=RATE, output="sos"), sound)
    kept = np.ones(len(sound))
    width = count(0.005)
    for seconds, excess, after_closure in found:
        if after_closure:
            continue
        start = max(0, count(seconds) - width // 2)
        dip = 1 - (1 - gain(-excess)) * np.hanning(width)[:len(sound) - start]
        kept[start:start + width] = np.minimum(kept[start:start + width], dip)
    return sound - high * (1 - kept)


def at_loudness(sound, lufs):
    return sound * gain(lufs - loudness(sound))


def _limited(sound):
    """Turn the sound down smoothly around any peak above the ceiling."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    allowed = gain(CEILING_DB) / np.maximum(peaks, gain(CEILING_DB))
    window = count(0.01) + 1
    allowed = ndimage.minimum_filter1d(allowed, window, mode="wrap")
    return shaped(sound, ndimage.uniform_filter1d(allowed, window, mode="wrap"))


def mastered(sound, lufs):
    """Bring a sound to a loudness, with no peak above the ceiling."""
    for _ in range(2):  # the second round makes up what the limiter took
        sound = _limited(at_loudness(sound, lufs))
    return sound


def read(path):
    """The samples of a WAV or MP3 file, at the studio's rate."""
    if path.suffix == ".mp3":
        with scratch() as folder:
            run("lame", "--quiet", "--decode", path, folder / "decoded.wav")
            return read(folder / "decoded.wav")
    rate, samples = wavfile.read(path)
    samples = samples / 32768 if samples.dtype == np.int16 else samples.astype(float)
    return samples if rate == RATE else signal.resample_poly(samples, RATE, rate, axis=0)


def write_wav(path, sound):
    wavfile.write(path, RATE, np.round(np.clip(sound, -1, 1) * 32767).astype(np.int16))


def save(path, sound):
    """Write a WAV or MP3 file. The old file stays until the new one is whole."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(path.name + ".draft")
    try:
        if path.suffix == ".wav":
            write_wav(draft, sound)
        else:
            with scratch() as folder:
                write_wav(folder / "master.wav", sound)
                # The encoder's tag stays in: with it a loop decodes to the exact sample.
                run("lame", "--quiet", "-V2", "--lowpass", 11.5, folder / "master.wav", draft)
        os.replace(draft, path)
    finally:
        draft.unlink(missing_ok=True)
