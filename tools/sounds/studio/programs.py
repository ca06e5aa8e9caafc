"""The outside programs and Python packages that the studio uses, and how to get them."""
import os
import subprocess
import sys
import tempfile
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path

from . import PROJECT

VENV = PROJECT / "build" / "studio" / "venv"


@dataclass(frozen=True)
class Needs:
    debian: tuple  # packages of the system
    python: tuple  # requirements that pip installs into the studio's own environment


# The voice's packages are pinned: another version of them may say the same line differently. Whisper, through
# transformers, chooses among the takes of a word said alone, with wav2vec2.
RECORDING = Needs(("praat", "abcmidi", "fluidsynth", "fluid-soundfont-gm", "lame", "python3-venv"),
                  ("numpy", "scipy", "mido", "huggingface_hub", "piper-tts==1.8.0", "onnxruntime==1.32.0",
                   "onnx==1.24.0", "torch==2.16.0", "transformers==5.27.1"))
# Measuring also takes a naturalness predictor.
MEASURING = Needs(RECORDING.debian, RECORDING.python + ("speechmos", "librosa"))


class StudioError(Exception):
    """A step that failed, in words for whoever ran the command."""


def _install_debian(packages):
    def present(package):
        query = ["dpkg-query", "-W", "-f", "${db:Status-Status}", package]
        return subprocess.run(query, capture_output=True, text=True).stdout == "installed"

    missing = [package for package in packages if not present(package)]
    if missing:
        apt = ["apt-get"] if os.geteuid() == 0 else ["sudo", "apt-get"]
        subprocess.run([*apt, "update"], check=True)
        subprocess.run([*apt, "install", "-y", "--no-install-recommends", *missing], check=True)


def _install_python(requirements):
    """Make the environment under the build folder hold the requirements. A list once installed is noted there."""
    listed = VENV / "studio-requirements.txt"
    wanted = "\n".join(sorted(requirements)) + "\n"
    if listed.exists() and wanted in listed.read_text().split("\n\n"):
        return
    if not (VENV / "bin" / "python").exists():
        subprocess.run(["/usr/bin/python3", "-m", "venv", VENV], check=True)
    subprocess.run([VENV / "bin" / "python", "-m", "pip", "install", "--quiet", *requirements], check=True)
    with listed.open("a") as file:
        file.write(wanted + "\n")


def install(needs):
    """Install what is missing, then go on in the studio's environment: this starts the command again there."""
    _install_debian(needs.debian)
    _install_python(needs.python)
    if Path(sys.prefix).resolve() != VENV.resolve():
        python = VENV / "bin" / "python"
        os.execv(python, [python, *sys.argv])


def run(*command):
    """Run a program and return what it printed."""
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if done.returncode:
        raise StudioError(f"{command[0]} failed: {(done.stderr or done.stdout).strip()[-400:]}")
    return done.stdout


@contextmanager
def scratch():
    """A folder for the files that programs pass to each other."""
    with tempfile.TemporaryDirectory(prefix="studio-") as folder:
        yield Path(folder)
