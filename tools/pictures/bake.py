#!/usr/bin/env python3
"""Turn one drawing into the picture that the app loads.

Drawings borrow from each other with <use href="other.svg#id"> and url(other.svg#id). Browsers and
editors follow such links, but librsvg only follows them downwards from the drawing's own folder, so
the borrowed files are pasted in first. Each file's ids get a prefix, and need only be unique within it.

The app's pictures have more pixels than the drawing has units, so that a large screen draws them sharp,
and are cut into bands of rows that it decodes side by side. Each band is a whole PNG or JPEG file of its
own, they follow each other in the one file, and each records the density in its pHYs or JFIF header.
Each band is marked, in a tEXt chunk or a comment named "band", with its first row, the rows of the whole
and the CRC-32 of all of the band that follows the mark, so that the app finds a band that is missing or
damaged: a JPEG decoder draws corrupt data as a streak without a word.
A drawing that the app never shows at its full size says so on its root, as data-largest-scale="0.6",
and gets that share of the pixels.
"""
import argparse
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
URL = re.compile(r"url\(([^)]*)\)")
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class DrawingError(Exception):
    pass


class Drawing:
    """A drawing together with everything that it borrows, as one self-contained document."""

    def __init__(self, path):
        self.prefixes = {}
        self.ids = {}
        self.links = []
        self.borrowed = ET.Element(f"{{{SVG}}}defs")
        self.root = self._read(Path(path).resolve())
        self.root.append(self.borrowed)
        for source, target, name in self.links:
            if name not in self.ids[target]:
                raise DrawingError(f"{source.name} borrows #{name}, which {target.name} does not have")

    @property
    def sources(self):
        return list(self.prefixes)

    @property
    def largest_scale(self):
        try:
            return float(self.root.get("data-largest-scale", "1"))
        except ValueError as error:
            raise DrawingError(f"its data-largest-scale is not a number: {error}") from error

    def _read(self, path):
        self.prefixes[path] = f"f{len(self.prefixes)}-"
        self.ids[path] = set()
        try:
            root = ET.parse(path).getroot()
        except (OSError, ET.ParseError) as error:
            raise DrawingError(f"{path.name} cannot be read: {error}") from error
        for element in root.iter():
            if element.tag in (f"{{{SVG}}}image", f"{{{SVG}}}style"):
                raise DrawingError(f"{path.name} holds a bitmap or a style sheet")
            for key, value in element.items():
                if key == "id":
                    element.set(key, self._declare(path, value))
                elif key.endswith("href"):
                    element.set(key, self._link(path, value))
                else:
                    element.set(key, URL.sub(lambda url: f"url({self._link(path, url[1])})", value))
        return root

    def _declare(self, path, name):
        if name in self.ids[path]:
            raise DrawingError(f"{path.name} has #{name} twice")
        self.ids[path].add(name)
        return self.prefixes[path] + name

    def _link(self, source, link):
        file, _, name = link.partition("#")
        target = (source.parent / file).resolve() if file else source
        if target not in self.prefixes:
            self.borrowed.extend(self._read(target))
        self.links.append((source, target, name))
        return f"#{self.prefixes[target]}{name}"

    def png(self, density=1):
        return run(["rsvg-convert", "--zoom", str(density)], ET.tostring(self.root))

    def picture(self, kind, unit_dpi, density=1, band_rows=None):
        """PNG or JPEG bytes; in bands of so many rows, if it is given."""
        # JFIF can only record whole dots per inch.
        dpi = round(density * unit_dpi)
        density = dpi / unit_dpi if kind == "jpg" else density
        options = ["-strip", "-units", "PixelsPerInch", "-density", str(density * unit_dpi)]
        if kind == "jpg":
            options += ["-sampling-factor", "4:4:4", "-quality", "88"]
            output = "jpg"
        else:
            # Each row taken from the one to its left decodes in half the time of adaptive filtering, and is
            # about as small for flat colours.
            options += ["-define", "png:compression-level=9", "-define", "png:compression-filter=1"]
            options += ["-define", "png:exclude-chunks=date,time", "-define", "png:include-chunk=pHYs"]
            output = "PNG32"
        if band_rows is None:
            return run(["convert", "png:-", *options, f"{output}:-"], self.png(density))
        with tempfile.TemporaryDirectory() as folder:
            run(["convert", "png:-", "-crop", f"0x{band_rows}", "+repage", *options, f"{output}:{folder}/%04d"],
                self.png(density))
            bands = [band.read_bytes() for band in sorted(Path(folder).iterdir())]
        rows = [image_height(band, kind) for band in bands]
        height = sum(rows)
        return b"".join(marked(band, kind, sum(rows[:index]), height) for index, band in enumerate(bands))


def image_height(band, kind):
    if kind == "png":
        return struct.unpack(">I", band[20:24])[0]
    at = 2
    while True:
        marker, length = band[at + 1], struct.unpack(">H", band[at + 2:at + 4])[0]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            return struct.unpack(">H", band[at + 5:at + 7])[0]
        at += 2 + length


def marked(band, kind, top, height):
    """The band with its mark put in after the PNG header, or after the JPEG start and its JFIF segment."""
    if kind == "png":
        at = len(PNG_SIGNATURE) + 8 + 13 + 4
    else:
        at = 2
        if band[2:4] == b"\xff\xe0":
            at += 2 + struct.unpack(">H", band[4:6])[0]
    text = f"{top} {height} {zlib.crc32(band[at:]):08x}".encode()
    if kind == "png":
        body = b"tEXt" + b"band\0" + text
        mark = struct.pack(">I", len(text) + 5) + body + struct.pack(">I", zlib.crc32(body))
    else:
        comment = b"band " + text
        mark = b"\xff\xfe" + struct.pack(">H", len(comment) + 2) + comment
    return band[:at] + mark + band[at:]


def run(command, data):
    result = subprocess.run(command, input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise DrawingError(result.stderr.decode().strip())
    return result.stdout


def escaped(path):
    return str(path).replace(" ", "\\ ")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drawing", type=Path)
    parser.add_argument("picture", type=Path, help="a .png or .jpg file")
    parser.add_argument("--depfile", type=Path, help="where to list the drawings that the picture is made from")
    parser.add_argument("--density", type=float, default=1, help="pixels to a unit, at the drawing's largest scale")
    parser.add_argument("--band-rows", type=int, help="cut the picture into bands of so many rows")
    parser.add_argument("--unit-dpi", type=float, required=True, help="dots per inch of the drawing's units")
    options = parser.parse_args()
    try:
        drawing = Drawing(options.drawing)
        kind = "jpg" if options.picture.suffix == ".jpg" else "png"
        picture = drawing.picture(kind, options.unit_dpi, options.density * drawing.largest_scale,
                                  options.band_rows)
    except DrawingError as error:
        sys.exit(f"{options.drawing}: {error}")
    options.picture.parent.mkdir(parents=True, exist_ok=True)
    options.picture.write_bytes(picture)
    if options.depfile:
        options.depfile.parent.mkdir(parents=True, exist_ok=True)
        options.depfile.write_text(f"{escaped(options.picture)}: {' '.join(map(escaped, drawing.sources))}\n")


if __name__ == "__main__":
    main()
