"""A speech recogniser that stands in for a listener."""
import re
from pathlib import Path

import numpy as np
from scipy import signal

from . import audio, narrator
from .programs import run, scratch

MODEL = Path("/usr/share/pocketsphinx/model/en-us")
# The recogniser subtracts a clip's mean spectrum, which erases a lone vowel. A lead-in gives it a fair mean.
LEAD_IN = "sam has one big red bag the dog can run in the sun"


def _dictionary(words):
    entries = (MODEL / "cmudict-en-us.dict").read_text().splitlines()
    kept = [entry for entry in entries if re.split(r"[ (]", entry)[0] in words - {"a"}]
    return "\n".join([*kept, "a EY", "inchworm IH N CH W ER M\n"])  # "a" is the letter, not the article


def pick(sounds, choices):
    """Which of the choices is heard in each sound."""
    lead_in = narrator.read(narrator.Line(narrator.MANNERS["word"], LEAD_IN))
    gap = audio.silence(0.15)
    with scratch() as folder:
        for index, sound in enumerate(sounds):
            heard = signal.resample_poly(np.concatenate([lead_in, gap, audio.mono(sound), gap]), 16000, audio.RATE)
            dither = np.random.default_rng(index).triangular(-1, 0, 1, len(heard))
            np.round(heard * 32000 + dither).astype("<i2").tofile(folder / f"{index}.raw")
        (folder / "clips").write_text("".join(f"{index}\n" for index in range(len(sounds))))
        (folder / "words").write_text(_dictionary(set(" ".join([LEAD_IN, *choices]).split())))
        (folder / "grammar").write_text(f"#JSGF V1.0; grammar g; public <g> = {LEAD_IN} ({' | '.join(choices)});")
        run("pocketsphinx_batch", "-hmm", MODEL / "en-us", "-jsgf", folder / "grammar", "-dict", folder / "words",
            "-bestpath", "no", "-beam", 1e-80, "-pbeam", 1e-80, "-wbeam", 1e-60, "-remove_silence", "no",
            "-adcin", "yes", "-cepdir", folder, "-cepext", ".raw", "-ctl", folder / "clips", "-hyp", folder / "heard")
        return [line.rsplit("(", 1)[0].removeprefix(LEAD_IN).strip() for line in (folder / "heard").read_text().splitlines()]
