"""The game's fonts, for the bake: which characters they have, and their outlines."""

import functools
import xml.etree.ElementTree as Xml
from pathlib import Path

from job import BakeError

SVG = "{http://www.w3.org/2000/svg}"
SYSTEM_FONTS = Path("/usr/share/fonts/truetype")
FONTS = {
    "regular.ttf": SYSTEM_FONTS / "comfortaa/Comfortaa-Regular.ttf",
    "bold.ttf": SYSTEM_FONTS / "comfortaa/Comfortaa-Bold.ttf",
    "fallback.ttf": SYSTEM_FONTS / "wqy/wqy-microhei.ttc",
}
ANCHORS = {"start": 0, "middle": 0.5, "end": 1}


@functools.cache
def faces():
    from fontTools.ttLib import TTFont  # Imported late: it is slow, and few jobs need it.

    fonts = [TTFont(FONTS[name], fontNumber=0, lazy=True) for name in ("bold.ttf", "fallback.ttf")]
    return [(font, font.getBestCmap()) for font in fonts]


def find_glyph(character):
    for font, names in faces():
        if ord(character) in names:
            return font, names[ord(character)]
    raise BakeError(f'the fonts have no glyph for "{character}" (U+{ord(character):04X})')


def check_glyphs(text):
    for character in set(text) - {"\n"}:
        find_glyph(character)


def trace(text):
    """The path of a line of text with an em of 1000, y down, and its width."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen

    commands, width = [], 0
    for character in text:
        font, name = find_glyph(character)
        glyphs = font.getGlyphSet()
        scale = 1000 / font["head"].unitsPerEm
        pen = SVGPathPen(glyphs)
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, width, 0)))
        commands.append(pen.getCommands())
        width += glyphs[name].width * scale
    return "".join(commands), width


def outline_texts(root):
    """Turns each <text> into a path in the game's typeface, no wider than its data-width."""
    for element in list(root.iter(SVG + "text")):
        path, width = trace("".join(element.itertext()).strip())
        settings = element.attrib
        scale = float(settings.pop("font-size", 24)) / 1000
        if "data-width" in settings and width:
            scale = min(scale, float(settings.pop("data-width")) / width)
        x = float(settings.pop("x", 0)) - width * scale * ANCHORS[settings.pop("text-anchor", "start")]
        y = float(settings.pop("y", 0))
        if "stroke-width" in settings:
            settings["stroke-width"] = str(float(settings["stroke-width"]) / scale)
        element.tag, element.text, element[:] = SVG + "g", None, []
        Xml.SubElement(element, SVG + "path", d=path, transform=f"translate({x} {y}) scale({scale})")
