"""Which take the listener kept for each word or letter said or sung alone, for a table that a reviewer reads, and
what it kept though no take was heard plainly, for whoever records to name."""
import contextvars
import math
import sys
from contextlib import contextmanager
from dataclasses import dataclass, field

from . import SOURCES
from .programs import write_whole

TABLE = SOURCES / "choices.tsv"
COLUMNS = ("clip", "text", "said", "take", "cut", "heard", "spelled", "rival", "margin", "runner-up", "plain")


@dataclass
class Notes:
    rows: list = field(default_factory=list)  # the table's cells after the clip's
    doubts: list = field(default_factory=list)  # what was kept though it was not heard plainly, in words


_NOTES = contextvars.ContextVar("notes")


@contextmanager
def noting():
    """Gather the choices made within, in this thread, for one clip."""
    notes = Notes()
    token = _NOTES.set(notes)
    try:
        yield notes
    finally:
        _NOTES.reset(token)


def doubted(what):
    """Note something kept that the listener did not hear plainly. Outside `noting` it is said at once."""
    if notes := _NOTES.get(None):
        notes.doubts.append(what)
    else:
        print(what, file=sys.stderr)


def chose(text, cut_from, choice, named=True):
    """Note the take that the listener chose (a `recogniser.Choice`) of a text, and where it was cut from: the
    sentence said, which take of it, and how it was cut. Unless `named` is false, name it if it was not heard
    plainly."""
    said, take, cut = cut_from
    if notes := _NOTES.get(None):
        runner_up = "-" if math.isnan(choice.runner_up) else f"{choice.runner_up:.2f}"
        notes.rows.append([text, said, str(take), cut, choice.heard.strip(), choice.spelled.strip() or "-",
                           choice.rival or "-", f"{choice.margin:.2f}", runner_up, "yes" if choice.plain else "NO"])
    if named and not choice.plain:
        doubted(f'no take of "{text}" is heard plainly: kept take {take} of "{said}" ({cut}), heard as '
                f'"{choice.heard.strip()}"' + (f', the likeliest rival "{choice.rival}"' if choice.rival else ""))


def write(recorded):
    """Put the rows of the clips recorded (notes by path) in the table, in place of their old ones."""
    rows = [row.split("\t") for row in TABLE.read_text().splitlines()[1:]] if TABLE.exists() else []
    rows = [row for row in rows if row[0] not in recorded]
    rows += [[path, *row] for path, notes in recorded.items() for row in notes.rows]
    rows.sort(key=lambda row: row[0])  # stable: a clip's rows stay in the order they were chosen
    write_whole(TABLE, "".join("\t".join(row) + "\n" for row in [list(COLUMNS), *rows]))
