#!/usr/bin/env python3
"""Turn one drawing into the picture that the app loads.

Drawings borrow from each other with <use href="other.svg#id"> and url(other.svg#id). Browsers and
editors follow such links, but librsvg only follows them downwards from the drawing's own folder, so
the borrowed files are pasted in first. Each file's ids get a prefix, and need only be unique within it.
"""
import argparse
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
URL = re.compile(r"url\(([^)]*)\)")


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

    def png(self):
        return run(["rsvg-convert"], ET.tostring(self.root))

    def jpeg(self):
        return run(["convert", "png:-", "-strip", "-sampling-factor", "4:4:4", "-quality", "88", "jpg:-"], self.png())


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
    options = parser.parse_args()
    try:
        drawing = Drawing(options.drawing)
        picture = drawing.jpeg() if options.picture.suffix == ".jpg" else drawing.png()
    except DrawingError as error:
        sys.exit(f"{options.drawing}: {error}")
    options.picture.parent.mkdir(parents=True, exist_ok=True)
    options.picture.write_bytes(picture)
    if options.depfile:
        options.depfile.parent.mkdir(parents=True, exist_ok=True)
        options.depfile.write_text(f"{escaped(options.picture)}: {' '.join(map(escaped, drawing.sources))}\n")


if __name__ == "__main__":
    main()
