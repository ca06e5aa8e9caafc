"""The outside programs and Python packages that the studio uses, and how to get them."""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
from contextlib import contextmanager
from pathlib import Path

from . import PROJECT, SOURCES

VENV = PROJECT / "build" / "studio" / "venv"
# Every package of the studio's environment at one version, with the hashes of its files (made from
# requirements.in). Whisper and wav2vec2, through transformers and torch, choose among the takes of what is said.
LOCK = SOURCES / "requirements.txt"
# The Debian packages that sing, play and encode, at the versions that the recordings were made with (Debian 12).
# Another version may make other bytes, and `record` says so; it is not forced, since a release's archive seldom
# keeps an older version to install.
MADE_WITH = {"praat": "6.3.07-1", "abcmidi": "20230208+ds1-1", "fluidsynth": "2.3.1-2", "fluid-soundfont-gm": "3.1-5.3",
             "lame": "3.100-6"}
DEBIAN = (*MADE_WITH, "python3-venv")
# Each model at the commit of its repository on the hub that the recordings were made with: a main branch may
# move on, and another voice or listener changes what is said and which take is kept.
MODELS = {
    "rhasspy/piper-voices": "787e2bde51f316fdd6727dbe37b765f37c766413",
    "openai/whisper-small": "973afd24965f72e36ca33b3055d56a652f456b4d",
    "openai/whisper-base": "e37978b90ca9030d5170a5c07aadb050351a65bb",
    "facebook/wav2vec2-base-960h": "22aad52d435eb6dbaf354bdad9b0da84ce7d6156",
}


class StudioError(Exception):
    """A step that failed, in words for whoever ran the command."""


def installed(package):
    """The version of a Debian package that is installed, or None."""
    query = ["dpkg-query", "-W", "-f", "${db:Status-Status} ${Version}", package]
    status, _, version = subprocess.run(query, capture_output=True, text=True, check=False).stdout.partition(" ")
    return version if status == "installed" else None


def unlike_recordings(versions):
    """In words, each package of MADE_WITH whose version here (by package) is not the one the recordings had."""
    return [f"{package} {versions[package]} is installed, but the recordings were made with {made}: what it makes "
            "may differ from the committed files" for package, made in MADE_WITH.items() if versions[package] != made]


def _install_debian(packages):
    missing = [package for package in packages if not installed(package)]
    if missing:
        apt = ["apt-get"] if os.geteuid() == 0 else ["sudo", "apt-get"]
        subprocess.run([*apt, "update"], check=True)
        subprocess.run([*apt, "install", "-y", "--no-install-recommends", *missing], check=True)


def _install_python():
    """Make the environment under the build folder hold exactly the lock's packages. One made from another lock
    is made again from nothing, so that no package of the old one stays behind."""
    made = VENV / "studio-lock.txt"
    if made.exists() and made.read_text() == LOCK.read_text():
        return
    shutil.rmtree(VENV, ignore_errors=True)
    subprocess.run(["/usr/bin/python3", "-m", "venv", VENV], check=True)
    subprocess.run([VENV / "bin" / "python", "-m", "pip", "install", "--quiet", "--require-hashes",
                    "-r", LOCK], check=True)
    shutil.copyfile(LOCK, made)


def install():
    """Install what is missing, then go on in the studio's environment: this starts the command again there."""
    # NumPy's and SciPy's BLAS would run a thread for each core, and a sum split another way may differ in its last
    # bits: a long convolution, such as a song's room, would come out otherwise on a machine with more cores.
    os.environ["OPENBLAS_NUM_THREADS"] = "1"
    _install_debian(DEBIAN)
    _install_python()
    if Path(sys.prefix).resolve() != VENV.resolve():
        python = VENV / "bin" / "python"
        os.execv(python, [python, *sys.argv])


def run(*command):
    """Run a program and return what it printed."""
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True, check=False)
    if done.returncode:
        raise StudioError(f"{command[0]} failed: {(done.stderr or done.stdout).strip()[-400:]}")
    return done.stdout


@contextmanager
def scratch():
    """A folder for the files that programs pass to each other."""
    with tempfile.TemporaryDirectory(prefix="studio-") as folder:
        yield Path(folder)


def write_whole(path, text):
    """Write a text file whole or not at all, lest a write cut short (the disk full, the run stopped) leave half a
    file to be read as if it were whole, or another thread read it half written."""
    draft = path.with_name(f"{path.name}.{os.getpid()}.{threading.get_ident()}.draft")
    try:
        draft.write_text(text)
        os.replace(draft, path)
    finally:
        draft.unlink(missing_ok=True)
