"""Plays one part of a score: from the soundfont, or on an instrument that the soundfont lacks."""
import mido
import numpy as np

from . import audio, phonics
from .programs import run, scratch
from .synth import decay, noise, strike, swell, throat, tone

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RING = 2.5  # seconds that a last note may sound on


def _gong(pitch):
    partials = ((1, 1), (1.008, 0.6), (1.52, 0.5), (2, 0.7), (2.02, 0.4), (2.74, 0.45), (3.43, 0.3), (4.11, 0.25),
                (5.2, 0.2), (6.37, 0.12), (8.1, 0.08))
    shimmer = swell(noise(3.5, 900, 4000), [0.1, 0.35, 0.2, 0.1, 0.04, 0.01, 0])
    return audio.faded(strike(3.5, audio.hertz(pitch), partials) + shimmer, 0.006, 1)


def _beatbox(pitch):
    """Mouth drums, at the pitches of the General MIDI bass drum, snare, closed and open hi-hat."""
    def mouth(letter, seconds):
        sound = audio.cut(phonics.letter_sound(letter), 0, seconds)
        return audio.faded(sound / np.abs(sound).max(), 0.002, seconds / 2)

    if pitch == 36:
        boom = decay(throat(0.2, [130, 75, 62], [[320, 180], 700]) + tone(0.2, [140, 62, 52, 50]), 0.07)
        return audio.mix((0, 0.5 * mouth("b", 0.06)), (0, 0.6 * boom))
    if pitch == 38:
        return audio.mix((0, 0.7 * mouth("k", 0.11)), (0.015, 0.6 * decay(noise(0.16, 1800, 6000), 0.045)))
    return 0.3 * (mouth("t", 0.06) if pitch == 42 else mouth("s", 0.2))


HANDMADE = {"gong": _gong, "beatbox": _beatbox}


def _by_hand(part):
    samples = {pitch: HANDMADE[part.name](pitch) for pitch in {note.pitch for note in part.notes}}
    return audio.stereo(audio.mix(*((note.start, samples[note.pitch] * note.velocity / 127) for note in part.notes)))


def _from_soundfont(part):
    events = [(part.seconds + RING, mido.Message("control_change", control=123))]
    for note in part.notes:
        key = {"channel": note.channel, "note": note.pitch}
        events += [(note.start, mido.Message("note_on", velocity=note.velocity, **key)),
                   (note.end, mido.Message("note_off", **key))]
    track, last = mido.MidiTrack(part.setup), 0
    track += [mido.Message("control_change", channel=channel, control=91, value=45) for channel in range(16)]  # reverb
    for seconds, message in sorted(events, key=lambda event: event[0]):
        track.append(message.copy(time=round(seconds * 2000) - last))
        last += track[-1].time
    with scratch() as folder:
        mido.MidiFile(tracks=[track], ticks_per_beat=1000).save(folder / "part.mid")  # 2000 ticks a second
        run("fluidsynth", "-niq", "-C0", "-r", audio.RATE, "-O", "float", "-o", "synth.dynamic-sample-loading=1",
            "-F", folder / "part.wav", SOUNDFONT, folder / "part.mid")
        return audio.read(folder / "part.wav")


def play(part):
    """The part in stereo, in its place on the stage."""
    sound = _by_hand(part) if part.name in HANDMADE else _from_soundfont(part)
    return audio.filtered(sound, low=35) * np.sqrt([1 - part.pan, 1 + part.pan])
