"""Recipes for animal calls and giggles."""
from functools import partial

import numpy as np

from .audio import mix
from .synth import Cookbook, clock, noise, room, swell, throat, tone, wobble

RECIPES = Cookbook()
call = partial(RECIPES.entry, lufs=-20, folder="assets/audio/animalsounds")


@call("bird.mp3", lufs=-23)
def tweet():
    def chirp(seconds, pitch):
        return swell(tone(seconds, pitch, (1, 0.08)), [0.2, 1, 0.8, 0])
    trill = [(0.4 + n * 0.06, chirp(0.045, [3400 - 90 * n, 2400])) for n in range(6)]
    return room(mix((0, chirp(0.12, [2000, 3300, 2700])), (0.19, chirp(0.12, [2100, 3500, 2800])), *trill), 0.2)


@call("catsound.mp3")
def meow():
    pitch = wobble(0.8, [480, 660, 720, 690, 600, 500, 420], 7, 0.01)
    mouth = [[400, 650, 1150, 1200, 850, 550], [2600, 2700, 2100, 1650, 1250, 1000], 3600]
    return swell(throat(0.8, pitch, mouth, 0.05), [0.15, 0.7, 1, 1, 0.8, 0.5, 0])


@call("dogsound.mp3")
def woof():
    def bark(pitch):
        voice = throat(0.18, [pitch * 0.8, pitch * 1.3, pitch, pitch * 0.6],
                       [[400, 780, 620, 350], [900, 1400, 1100, 800], 2500], 0.45)
        return mix((0, swell(voice, [0.2, 1, 0.8, 0.3, 0])), (0.1, 0.1 * swell(noise(0.13, 600, 3000), [1, 0])))
    return room(mix((0, bark(310)), (0.3, bark(280))), 0.2)


@call("frog.mp3")
def ribbit():
    def croak(seconds, pulses, mouth):
        return swell(throat(seconds, pulses, mouth), [0.6, 1, 1, 0.3])
    once = mix((0, croak(0.17, [45, 62], [[550, 700], [1400, 1900]])),
               (0.21, croak(0.11, [85, 105], [750, [1900, 2300]])))
    return mix((0, once), (0.5, once))


@call("goatsound.mp3")
def bleat():
    voice = throat(0.85, wobble(0.85, [290, 350, 345, 330, 300], 10, 0.05),
                   [[350, 750, 800, 780, 750], [1400, 1950, 1900, 1850, 1800], 2900], 0.15)
    return swell(voice * (1 + 0.6 * np.sin(2 * np.pi * 10 * clock(0.85))), [0.3, 1, 1, 0.9, 0.7, 0])


@call("monkeysound.mp3")
def chatter():
    ooh = swell(throat(0.15, [300, 440, 400], [420, 850], 0.1), [0.2, 1, 0.8, 0])
    aah = swell(throat(0.18, [560, 860, 700], [1050, 1600, 3100], 0.25), [0.3, 1, 0.8, 0])
    return mix((0, 0.7 * ooh), (0.21, 0.8 * ooh), (0.45, aah), (0.68, aah), (0.91, 0.8 * aah))


@call("pigsound.mp3")
def oink():
    def grunt(pitch):
        voice = throat(0.26, [pitch * 0.6, pitch, pitch * 1.5, pitch],
                       [[520, 560, 400, 300], [850, 1100, 2100, 2300], 2800], 0.55)
        return swell(voice, [0.5, 1, 1, 0.6, 0.1])
    return mix((0, grunt(150)), (0.37, grunt(175)))


HEE, HEH, HA, HO, HOO = (420, 2900, 3600), (700, 2300, 3300), (1000, 1550, 3200), (580, 1000), (430, 950)


def giggle(vowel, pitches, step):
    """A run of breathy syllables, each sliding down from its pitch."""
    def syllable(pitch):
        breath = sum(noise(step * 0.6, formant * 0.9, formant * 1.1, pitch) for formant in vowel)
        voice = throat(step * 0.62, [pitch, pitch * 1.06, pitch * 0.86], vowel, 0.08)
        return mix((0, 0.1 * swell(breath, [0.3, 1, 0.3])), (step * 0.28, swell(voice, [0.3, 1, 0.6, 0])))
    return room(swell(mix(*((n * step, syllable(pitch)) for n, pitch in enumerate(pitches))), [1, 1, 0.6]), 0.15)


GIGGLES = (
    (HEE, (470, 440, 410), 0.15),
    (HA, (390, 370, 345, 320), 0.17),
    (HO, (260, 240, 205), 0.22),
    (HEH, (420, 480, 450, 410, 380), 0.125),
    (HOO, (440, 540, 490, 430), 0.16),
    (HEE, (520, 590, 570, 530, 490, 460), 0.11),
    (HA, (400, 520, 490, 450, 410, 375, 340), 0.135),
)
for number, laugh in enumerate(GIGGLES, 1):
    RECIPES.entry(f"balloonwinner/laugh-{number:03}.mp3", -20)(partial(giggle, *laugh))
