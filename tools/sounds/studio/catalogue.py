"""Which recordings there are, and what makes each."""
from functools import partial

from . import creatures, effects, narrator


def recordings():
    """A function that returns the finished sound, by the path of each recording."""
    makers = {path: partial(narrator.record, line) for path, line in narrator.script().items()}
    return makers | effects.RECIPES
