"""Recipes for clicks, pops, robots and applause."""
import numpy as np

from . import audio
from .audio import hertz, mix
from .synth import BELL, WOOD, Cookbook, decay, noise, room, strike, swell, tone, wind, wobble

RECIPES = Cookbook()
effect = RECIPES.entry


def _sparkle(notes, step, ring):
    return mix(*((n * step, strike(ring, hertz(note), BELL)) for n, note in enumerate(notes)))


def _flick(seed):
    return decay(noise(0.04, 1200, 5500, seed), 0.008)


@effect("button2-04.mp3", -25)
def click():
    return strike(0.07, 880, WOOD)


@effect("button2-02.mp3", -25)
def card_click():
    return mix((0, 0.7 * _flick(1)), (0.012, strike(0.07, 620, WOOD)))


@effect("knife-26.mp3", -23)
def button_swish():
    return mix((0, swell(wind(0.15, [1400, 4200]), [0.2, 1, 0.4, 0])), (0.04, 0.4 * strike(0.17, hertz(88), BELL)))


@effect("cardflip-06.mp3", -25)
def page_turn():
    return mix((0, swell(wind(0.22, [900, 2800, 1700]), [0.2, 0.5, 1, 0.2])), (0.2, _flick(2)),
               (0.21, 0.4 * decay(noise(0.08, 150, 700), 0.02)))


@effect("loadingscreensound.mp3", -29)
def tick_tock():
    return audio.cut(mix((0, strike(0.09, 1050, WOOD)), (0.5, strike(0.11, 790, WOOD))), 0, 1)


@effect("pole-13.wav")
def letter_lands():
    return mix((0, 0.7 * strike(0.12, hertz(67), WOOD)), (0.06, strike(0.28, hertz(79), WOOD)))


@effect("can2-18.mp3", -22)
def bonk():
    return mix((0, decay(tone(0.3, [300, 215, 200, 190, 185], (1, 0.5, 0.25)), 0.07)),
               (0, 0.4 * strike(0.08, 430, WOOD)))


@effect("678DingShorter.mp3")
def ding():
    return mix((0, strike(0.7, hertz(84), BELL)), (0.01, 0.35 * strike(0.6, hertz(91), BELL)))


@effect("CompVostrel_01-630nr.mp3", -22)
def pop():
    return mix((0, decay(noise(0.06, 500, 4500), 0.008)), (0, decay(tone(0.12, [380, 820, 950, 980]), 0.022)))


@effect("CompVostrel_01-402nr.mp3", -23)
def twinkle():
    return _sparkle((84, 88, 91, 96), 0.05, 0.3)


@effect("woosh3.mp3", -24)
def whoosh():
    return swell(wind(0.45, [400, 1100, 1900, 700]), [0.1, 0.6, 1, 0.4, 0])


@effect("waterdrop3.mp3", -23)
def water_drop():
    def drip(pitch):
        return decay(tone(0.14, [pitch, pitch * 1.5, pitch * 2.4]), 0.035)
    return room(mix((0, drip(560)), (0.11, 0.3 * drip(820))), 0.2)


@effect("trophyAway.mp3", -22)
def falling_slide():
    whistle = tone(0.55, wobble(0.55, [1250, 1000, 620, 390], 9, 0.015), (1, 0.1, 0.06))
    return swell(whistle + 0.12 * wind(0.55, [2500, 800]), [0.4, 1, 1, 0.8, 0])


@effect("bugrun1.mp3", -25)
def pattering_feet():
    pitches = np.tile([640, 810], 7) * np.random.default_rng(3).uniform(0.95, 1.05, 14)
    steps = mix(*((n * 0.068, strike(0.05, pitch, WOOD) + 0.5 * decay(noise(0.05, 400, 2500, n), 0.006))
                  for n, pitch in enumerate(pitches)))
    return swell(steps, [0.8, 1, 1, 0.5])


@effect("cardshuffling.mp3", -25)
def shuffle():
    def riffle(seed):
        times = 0.5 * np.linspace(0, 1, 24) ** 0.75
        return swell(mix(*((time, _flick(seed + n)) for n, time in enumerate(times))), [0.5, 1, 0.7])
    tap = strike(0.08, 260, WOOD) + decay(noise(0.08, 300, 2000), 0.012)
    return mix((0, riffle(0)), (0.62, riffle(30)), (1.25, 0.5 * tap), (1.39, 0.4 * tap))


@effect("locksound2.mp3")
def lock_opens():
    whirl = swell(tone(1, wobble(1, [300, 480, 1050], 13, 0.1), (1, 0.25)), [0.2, 0.4, 0.5, 0.3])
    return room(mix((0, whirl), (1.02, _flick(4) + strike(0.04, 1500, WOOD)), (1.12, strike(0.12, 520, WOOD)),
                    (1.24, 0.5 * _sparkle((79, 84, 88, 91), 0.07, 0.7))))


@effect("smack.mp3", folder="Skyletters/assets/audio")
def cartoon_bump():
    thud = decay(tone(0.15, [230, 110, 80], (1, 0.4)), 0.04) + decay(noise(0.15, 200, 1500), 0.015)
    spring = decay(tone(0.65, wobble(0.65, [220, 330, 370], 15, 0.14), (1, 0.6, 0.4, 0.2)), 0.19)
    return mix((0, thud), (0.05, 0.5 * spring))


@effect("winner/clap.mp3", -22)
def applause():
    chance = np.random.default_rng(5)
    claps = []
    for _ in range(14):
        palm, pace = chance.uniform(700, 1900), chance.uniform(0.19, 0.3)
        for time in np.arange(chance.uniform(0, 0.2), chance.uniform(1.9, 2.6), pace):
            clap = decay(noise(0.06, palm * 0.7, palm * 1.7, chance.integers(1 << 30)), 0.008)
            claps.append((time + chance.uniform(0, 0.025), chance.uniform(0.5, 1) * clap))
    return swell(room(mix(*claps), 0.5, 0.5), [0.7, 1, 1, 0.9, 0.5, 0.1])


def _bleep(seconds, pitch):
    return swell(tone(seconds, pitch, (1, 0, 0.3, 0, 0.12)), [1, 1, 0.7])


def _bleeps(notes, step):
    return mix(*((n * step, _bleep(step * 0.85, hertz(note))) for n, note in enumerate(notes)))


@effect("robotsounds/001.mp3")
def robot_wakes():
    return _bleeps((60, 67, 72, 79), 0.1)


@effect("robotsounds/002.mp3")
def robot_asks():
    return mix((0, _bleeps((74, 69), 0.1)), (0.22, _bleep(0.25, [440, 480, 990])))


@effect("robotsounds/003.mp3")
def robot_thinks():
    return _bleeps((79, 72, 84, 76, 81, 69, 86, 74, 83, 77), 0.055)


@effect("robotsounds/004.mp3")
def robot_warbles():
    return _bleep(0.55, wobble(0.55, [500, 760, 620], 16, 0.16))


@effect("robotsounds/005.mp3")
def robot_stretches():
    motor = tone(0.4, [120, 210, 230, 160], (0.4, 0.4, 0.3, 0.3, 0.2, 0.2, 0.1))
    return mix((0, swell(motor, [0.6, 1, 0.8])), (0.44, _bleeps((81, 81), 0.08)))


@effect("robotsounds/006.mp3")
def robot_laughs():
    pitches = (1200, 1100, 980, 880, 1320)
    return mix(*((n * 0.11, _bleep(0.08, [pitch, pitch * 0.7])) for n, pitch in enumerate(pitches)))


@effect("robotsounds/007.mp3")
def robot_blasts_off():
    rocket = 1.5 * wind(1.05, [200, 500, 2400]) + 0.4 * tone(1.05, wobble(1.05, [160, 450, 1500], 22, 0.04), (1, 0.3))
    return mix((0, 0.5 * _bleeps((72, 72, 84), 0.1)), (0.3, swell(rocket, [0.4, 1, 0.9, 0.5, 0])))
