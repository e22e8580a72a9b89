#!/usr/bin/python3
"""Bakes some drawings and lays their pictures out on one sheet, without the game.

    preview.py SHEET.png DRAWING.svg... [--palette 'wood_*'] [--cell 240]
"""

import argparse
import sys
import tempfile
from fnmatch import fnmatchcase
from pathlib import Path

from PIL import Image, ImageDraw

from job import BakeError
from kinds import pictures

SHEET_WIDTH = 1600
CAPTION = 14


def bake(drawing, pattern, out):
    art = next(folder for folder in drawing.parents if folder.name == "art")
    palettes = pictures.read_palettes(art)
    for job in pictures.drawing_jobs(art, drawing, palettes):
        if job.function is not pictures.bake_drawing:
            job.function(out, *job.args)
            continue
        name, texts, palette, roles, _ = job.args
        if palette is None or fnmatchcase(palette, pattern):
            pictures.bake_drawing(out, name, texts, palette, roles, {})  # each in its own colours
    return palettes[0]


def tile(path, name, colours, cell):
    """The picture over the distance of its own palette, as it will be seen."""
    image = Image.open(path).convert("RGBA")
    image.thumbnail((min(cell * 4, SHEET_WIDTH), cell), Image.LANCZOS)
    behind = colours.get(name.partition("@")[2], {}).get("mid", "#6f6a8a")
    result = Image.new("RGB", (max(image.width, 110) + 8, image.height + CAPTION + 8), behind)
    result.paste(image, (4, 4), image)
    ImageDraw.Draw(result).text((4, image.height + 8), name.split("/")[-1], "white")
    return result


def lay_out(tiles):
    places, x, y, bottom = [], 0, 0, 0
    for image in tiles:
        if x + image.width > SHEET_WIDTH:
            x, y = 0, bottom
        places.append((x, y))
        x, bottom = x + image.width + 2, max(bottom, y + image.height + 2)
    sheet = Image.new("RGB", (SHEET_WIDTH + 8, bottom), "#202028")
    for image, place in zip(tiles, places):
        sheet.paste(image, place)
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("sheet")
    parser.add_argument("drawings", nargs="+", type=Path)
    parser.add_argument("--palette", default="*", help="only the palettes that match")
    parser.add_argument("--cell", type=int, default=240, help="the tallest a picture is shown")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        for drawing in options.drawings:
            try:
                colours = bake(drawing.resolve(), options.palette, Path(scratch))
            except BakeError as error:
                sys.exit(f"{drawing}: {error}")
        paths = sorted(Path(scratch).rglob("*.webp"), key=lambda p: (p.stem.partition("@")[2], p))
        lay_out([tile(path, path.stem, colours, options.cell) for path in paths]).save(options.sheet)


if __name__ == "__main__":
    main()
