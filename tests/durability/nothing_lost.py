#!/usr/bin/env python3
"""Kill the real program while it saves, and let it save to a full disk and a read-only folder.

A record without booksLevel is repaired and saved during the loading screens, so every start makes one save.
"""
import argparse
import ctypes
import json
import os
import random
import resource
import select
import signal
import subprocess
import sys
import tempfile
import time
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from contextlib import contextmanager
from pathlib import Path

IN_MOVED_TO, IN_CREATE, IN_MODIFY = 0x80, 0x100, 0x2
PATIENCE = 60
libc = ctypes.CDLL(None)


@contextmanager
def running(command, documents, **options):
    with subprocess.Popen([*command, "--window", "240x160", "--documents", documents], stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, text=True, env={**os.environ, "SDL_VIDEODRIVER": "offscreen"},
                          **options) as app:
        try:
            yield app
        finally:
            app.kill()


@contextmanager
def watching(folder, events):
    """Gives a function that waits for one of the events in the folder."""
    watch = libc.inotify_init1(os.O_CLOEXEC)
    libc.inotify_add_watch(watch, bytes(folder), events)
    try:
        yield lambda: select.select([watch], [], [], PATIENCE)[0] or sys.exit("the program never saved")
    finally:
        os.close(watch)


@contextmanager
def documents_holding(record):
    with tempfile.TemporaryDirectory() as name:
        if record:
            (Path(name) / "settings.json").write_text(json.dumps(record))
        yield Path(name)


def stored(documents):
    return json.loads((documents / "settings.json").read_text())


def first_install_record(program):
    with documents_holding(None) as documents, watching(documents, IN_MOVED_TO) as saved, running([program], documents):
        saved()
        return stored(documents)


def kill_while_saving(program, old, new):
    with documents_holding(old) as documents, watching(documents, IN_CREATE | IN_MODIFY) as writing:
        with running([program], documents):
            writing()
            time.sleep(random.uniform(0, 0.06) ** 2)
        record = stored(documents)
        return "old" if record == old else "new" if record == new else sys.exit(f"neither record: {record}")


def survives(command, documents, old, **options):
    with running(command, documents, **options) as app:
        complaint = next((line for line in app.stderr if "not saved" in line), None)
        app.terminate()
        if not complaint or app.wait(PATIENCE) != 0 or stored(documents) != old:
            sys.exit("a failed save was not survived")
        return complaint.strip()


def no_room():
    """Writing fails part of the way through a record, as it does when the disk fills."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--kills", type=int, default=200)
    options = parser.parse_args()

    new = {**first_install_record(options.program), "flyingBonus": 123}
    old = {key: value for key, value in new.items() if key != "booksLevel"}
    with ThreadPoolExecutor(4) as pool:
        left = Counter(pool.map(lambda _: kill_while_saving(options.program, old, new), range(options.kills)))
    print(f"Killed {options.kills} times while saving: {left['old']} left the old record, {left['new']} the new.")

    with documents_holding(old) as documents:
        print("No room:", survives([options.program], documents, old, preexec_fn=no_room))
        documents.chmod(0o555)
        # Root could write all the same.
        unprivileged = ["setpriv", "--bounding-set=-dac_override"] if os.geteuid() == 0 else []
        print("Read-only:", survives([*unprivileged, options.program], documents, old))


if __name__ == "__main__":
    main()
