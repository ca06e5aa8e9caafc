"""Which recordings there are, and what makes each."""
from functools import partial

from . import creatures, effects, mixer, narrator, score


def recordings():
    """A function that returns the finished sound, by the path of each recording."""
    lines = narrator.script()
    spoken = {path: partial(narrator.record, line) for path, line in lines.items()}
    played = {path: partial(mixer.record, tune, lines.get(path)) for path, tune in score.library().items()}
    return spoken | played | effects.RECIPES | creatures.RECIPES
