#!/usr/bin/env python3
"""Lay drawings side by side on one sheet, to look at them together."""
import argparse
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from bake import Drawing, DrawingError


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", help="the PNG file to write")
    parser.add_argument("drawings", nargs="+", type=Path)
    parser.add_argument("--columns", type=int, default=4)
    parser.add_argument("--cell", default="480x400", help="the room that each drawing gets")
    parser.add_argument("--crop", help="show only this piece of each, such as 620x520+110+50 for a book page")
    parser.add_argument("--ground", default="#fffdf6", help="the colour behind the drawings")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(4) as pool:

        def tile(numbered):
            number, path = numbered
            picture = Path(folder) / f"{number}.png"
            try:
                picture.write_bytes(Drawing(path).png())
            except DrawingError as error:
                sys.exit(f"{path}: {error}")
            return ["-label", path.stem, f"{picture}[{options.crop}]" if options.crop else picture]

        tiles = [word for words in pool.map(tile, enumerate(options.drawings)) for word in words]
        subprocess.run(["montage", "-font", "Andika-Bold", "-pointsize", "16", *tiles, "+repage", "-background",
                        options.ground, "-tile", f"{options.columns}x", "-geometry", f"{options.cell}>+6+6",
                        options.sheet], check=True)


if __name__ == "__main__":
    main()
