"""The outside programs that the studio runs, and how to get them."""
import os
import subprocess
import tempfile
from contextlib import contextmanager
from pathlib import Path

RECORDING = ("python3-numpy", "python3-scipy", "python3-mido", "flite", "praat", "abcmidi",
             "fluidsynth", "fluid-soundfont-gm", "lame")
MEASURING = RECORDING + ("pocketsphinx", "pocketsphinx-en-us")


class StudioError(Exception):
    """A step that failed, in words for whoever ran the command."""


def install(packages):
    """Install those of the Debian packages that are missing."""
    def present(package):
        query = ["dpkg-query", "-W", "-f", "${db:Status-Status}", package]
        return subprocess.run(query, capture_output=True, text=True).stdout == "installed"

    missing = [package for package in packages if not present(package)]
    if missing:
        apt = ["apt-get"] if os.geteuid() == 0 else ["sudo", "apt-get"]
        subprocess.run([*apt, "update"], check=True)
        subprocess.run([*apt, "install", "-y", "--no-install-recommends", *missing], check=True)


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
