"""SVG drawings to WebP pictures, once per palette, and their index. See docs/art.md."""

import copy
import io
import re
import xml.etree.ElementTree as Xml
from fnmatch import fnmatchcase

import yaml
from PIL import Image

from job import BakeError, Job, run_tool
from lettering import outline_texts

SVG = "{http://www.w3.org/2000/svg}"
UNIT = 100  # SVG units in a world unit
DEFAULT_DENSITY = 64  # pixels in a world unit
LARGEST_SIDE = 4096
MARGIN = 16  # pixels
ROLE = re.compile(r"\$([A-Za-z]\w*)")
MIX = re.compile(r"mix\(\s*(#\w+)\s*,\s*(#\w+)\s*,\s*([\d.]+)\s*\)")

Xml.register_namespace("", SVG[1:-1])


def jobs(source):
    art = source / "art"
    palettes = read_palettes(art)
    yield Job("art/palettes.yaml", write_palettes, args=(palettes,))
    for path in sorted(art.rglob("*.svg")):
        if not path.name.startswith("_"):
            yield from drawing_jobs(art, path, palettes)


def finish(results):
    return {"art/index.txt": "".join(entry for entry in results if entry)}


# Palettes


def read_palettes(art):
    """{palette: {role: colour}} and {set: [palette]}, from every palettes.yaml."""
    colours, sets = {}, {}
    for path in sorted(art.rglob("palettes.yaml")):
        where = path.relative_to(art.parent)
        try:
            document = yaml.load(path.read_text(), yaml.CSafeLoader)
        except yaml.YAMLError as error:
            raise BakeError(f"{where}: {error}") from None
        for set_name, members in document.items():
            members = {name: roles for name, roles in members.items() if name[0] != "_"}
            sets[set_name] = list(members)
            for name, roles in members.items():
                if name in colours:
                    raise BakeError(f"{where}: there are two palettes called {name}")
                for role, colour in roles.items():
                    if not re.fullmatch(r"#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?", str(colour)):
                        raise BakeError(f'{where}: {name}.{role} is not a quoted "#rrggbb"')
                colours[name] = roles
    return colours, sets


def write_palettes(out, palettes):
    (out / "art").mkdir()
    lines = [
        f"{name} {role} {colour.ljust(9, 'f')}\n"
        for name, roles in palettes[0].items()
        for role, colour in roles.items()
    ]
    (out / "art/palettes.txt").write_text("".join(lines))


def chosen_palettes(text, palettes):
    colours, sets = palettes
    asked = re.search(r'data-palettes="([^"]*)"', text)
    if not asked:
        return [None]
    chosen = []
    for word in asked[1].split():
        found = sets.get(word) or [name for name in colours if fnmatchcase(name, word)]
        if not found:
            raise BakeError(f'no palette or set of palettes is called "{word}"')
        chosen += found
    return chosen


def mix(match):
    share = float(match[3])
    first, second = (bytes.fromhex(colour[1:7]) for colour in (match[1], match[2]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in zip(first, second)).hex()


def paint(text, roles):
    """Puts colours in place of $role and mix(a, b, share)."""

    def colour(match):
        if match[1] not in roles:
            raise BakeError(f'the palette has no colour "{match[1]}"')
        return roles[match[1]]

    text, mixed = ROLE.sub(colour, text), True
    while mixed:
        text, mixed = MIX.subn(mix, text)
    return text


# Drawings


def drawing_jobs(art, path, palettes):
    where = path.relative_to(art.parent)
    name = str(path.relative_to(art).with_suffix(""))
    try:
        texts = [path.read_text()]
        lent = re.search(r'data-defs="([^"]*)"', texts[0])
        texts += [(art / f"{part}.svg").read_text() for part in (lent[1].split() if lent else [])]
        used = sorted(set(ROLE.findall("".join(texts))))
        chosen = chosen_palettes(texts[0], palettes)
        firsts = {part: first_alike(what, chosen, palettes[0]) for part, what in parts_of(texts)}
        for palette in chosen:
            # Only the colours that it uses, so that a change to another doesn't bake it again.
            roles = palettes[0].get(palette, {})
            roles = {role: roles[role] for role in used if role in roles}
            twins = {
                part: first[palette] for part, first in firsts.items() if first[palette] != palette
            }
            yield Job(where, bake_drawing, args=(name, texts, palette, roles, twins))
    except (BakeError, OSError) as error:
        yield Job(where, fail, args=(str(error),))


def parts_of(texts):
    """Each picture of a drawing, by the name it adds, with the text of all that it draws."""
    try:
        roots = [Xml.fromstring(re.sub(r"<!--.*?-->", "", text, flags=re.S)) for text in texts]
    except Xml.ParseError:
        return []  # the bake says where
    named = {element.get("id"): element for root in roots for element in root.iter()}
    parts = [child for child in roots[0] if "data-box" in child.attrib]
    if not parts:
        return [("", "".join(texts))]
    # What every part is drawn with: the style sheets, and the root's own attributes.
    styles = [element for root in roots for element in root.iter(SVG + "style")]
    common = " ".join([Xml.tostring(style, encoding="unicode") for style in styles])
    common += " " + str(roots[0].attrib)
    found = []
    for part in parts:
        drawn, waiting = {}, [part]
        while waiting:
            element = waiting.pop()
            if id(element) in drawn:
                continue
            drawn[id(element)] = text = Xml.tostring(element, encoding="unicode")
            wanted = re.findall(r'href="#([^"]+)"', text) + re.findall(r"url\(#([^)]+)\)", text)
            waiting += [named[key] for key in wanted if key in named]
        found.append((f"/{part.get('id')}", " ".join([*drawn.values(), common])))
    return found


def first_alike(text, chosen, colours):
    """For each palette, the first one that draws `text` just as it does."""
    used = sorted(set(ROLE.findall(text)))
    choices = re.findall(r'data-only="([^"]*)"', text)
    firsts, seen = {}, {}
    for palette in chosen:
        roles = colours.get(palette, {})
        kept = tuple(any(fnmatchcase(palette or "", w) for w in c.split()) for c in choices)
        look = (tuple(roles.get(role) for role in used), kept)
        firsts[palette] = seen.setdefault(look, palette)
    return firsts


def fail(_out, cause):
    """Reports one drawing's mistake without holding up the others."""
    raise BakeError(cause)


def numbers(text, count=None):
    try:
        values = [float(word) for word in text.replace(",", " ").split()]
    except ValueError:
        raise BakeError(f'"{text}" is not a list of numbers') from None
    if count and len(values) != count:
        raise BakeError(f'"{text}" should be {count} numbers')
    return values


def parse(text, roles):
    try:
        root = Xml.fromstring(paint(re.sub(r"<!--.*?-->", keep_lines, text, flags=re.S), roles))
    except Xml.ParseError as error:
        raise BakeError(str(error)) from None
    if root.tag != SVG + "svg":
        raise BakeError(f'the root must be <svg xmlns="{SVG[1:-1]}">')
    if root.find(f".//{SVG}feDropShadow") is not None:
        raise BakeError("feDropShadow is not drawn: use feGaussianBlur, feOffset and feMerge")
    return root


def keep_lines(comment):
    return "\n" * comment[0].count("\n")


def expand(parent, palette):
    """Applies data-only and data-copies below `parent`."""
    for index, child in reversed(list(enumerate(parent))):
        expand(child, palette)
        if not any(fnmatchcase(palette or "", word) for word in child.get("data-only", "*").split()):
            del parent[index]
        elif "data-copies" in child.attrib:
            parent[index] = copies(child)


def copies(element):
    group = Xml.Element(SVG + "g")
    if "id" in element.attrib:
        group.set("id", element.attrib.pop("id"))
    for place in filter(str.strip, element.attrib.pop("data-copies").split(";")):
        given = numbers(place)
        x, y, scale, angle = (given + [0, 0, 1, 0][len(given) :])[:4]
        transform = f"translate({x} {y}) rotate({angle}) scale({scale} {abs(scale)})"
        Xml.SubElement(group, SVG + "g", transform=transform).append(element)
    return group


def check_references(root):
    """The rasteriser would leave out, without a word, whatever refers to a missing id."""
    known = {element.get("id") for element in root.iter()}
    for element in root.iter():
        for key, value in element.attrib.items():
            wanted = [value[1:]] if key.endswith("href") and value[:1] == "#" else []
            for target in wanted + re.findall(r"url\(#([^)]+)\)", value):
                if target not in known:
                    raise BakeError(f'nothing has the id "{target}"')


def bake_drawing(out, name, texts, palette, roles, twins):
    """Bakes the drawing in `palette`. A part in `twins` looks as it does in the palette given
    there, whose job comes earlier, so its index entry only points to that one's."""
    root, *lenders = (parse(text, roles) for text in texts)
    for other in lenders:
        root[:0] = other.findall(SVG + "defs")
    outline_texts(root)
    expand(root, palette)
    check_references(root)
    parts = [child for child in root if "data-box" in child.attrib]
    pictures = [] if parts else [("", root, {"data-box": root.get("viewBox", ""), **root.attrib})]
    for part in parts:
        if "id" not in part.attrib:
            raise BakeError("a picture with data-box needs an id")
        pictures.append((f"/{part.get('id')}", alone(root, part), root.attrib | part.attrib))
    entries = []
    for part_name, drawing, settings in pictures:
        full_name = name + part_name + (f"@{palette}" if palette else "")
        if part_name in twins:
            entries.append(f"picture {full_name}\nsame {name}{part_name}@{twins[part_name]}\n")
        else:
            entries.append(bake_picture(out, full_name, drawing, settings))
    return "".join(entries)


def alone(root, part):
    """A drawing that shows only `part`, which may still <use> the others."""
    drawing = Xml.Element(root.tag, root.attrib)
    Xml.SubElement(drawing, SVG + "defs").extend(child for child in root if child is not part)
    drawing.append(part)
    return drawing


def bake_picture(out, name, drawing, settings):
    left, top, width, height = numbers(settings["data-box"], 4)
    density = numbers(settings.get("data-density", str(DEFAULT_DENSITY)))
    pixels = round(width * density[0] / UNIT), round(height * density[-1] / UNIT)
    if not all(0 < side <= LARGEST_SIDE for side in pixels):
        raise BakeError(f"{name} is {pixels[0]} x {pixels[1]} pixels; the most is {LARGEST_SIDE}")
    image = rasterise(drawing, (left, top, width, height), pixels)
    path = out / "art" / f"{name}.webp"
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, lossless=True, method=1, quality=25)  # the last two only trade time for size

    middle = f"{left + width / 2} {top + height / 2}"
    pivot_x, pivot_y = numbers(settings.get("data-pivot", middle), 2)
    border = numbers(settings.get("data-border", "0"))
    if len(border) not in (1, 4):
        raise BakeError("data-border is one number, or four: left, bottom, right, top")
    lines = [
        ("pixels", pixels),
        ("size", (width / UNIT, height / UNIT)),
        ("pivot", ((pivot_x - left) / width, 1 - (pivot_y - top) / height)),
        ("border", [side / UNIT for side in (border * 4)[:4]]),
    ]
    for shape in filter(str.strip, settings.get("data-outline", "").split(";")):
        values = numbers(shape)
        if len(values) < 6 or len(values) % 2:
            raise BakeError("each shape of data-outline is three or more x,y points")
        points = zip(values[::2], values[1::2])
        lines.append(("outline", [v / UNIT for x, y in points for v in (x - pivot_x, pivot_y - y)]))
    rows = [" ".join([word, *(f"{value:.5g}" for value in values)]) for word, values in lines]
    return "\n".join([f"picture {name}", *rows, ""])


def rasterise(drawing, box, pixels):
    """Drawn with a margin that is cut off again, or filters would fade out towards the frame."""
    left, top, width, height = box
    across, down = MARGIN * width / pixels[0], MARGIN * height / pixels[1]
    drawing = copy.copy(drawing)
    drawing.attrib = drawing.attrib | {
        "viewBox": f"{left - across} {top - down} {width + 2 * across} {height + 2 * down}",
        "width": str(pixels[0] + 2 * MARGIN),
        "height": str(pixels[1] + 2 * MARGIN),
        "preserveAspectRatio": "none",
    }
    png = run_tool("rsvg-convert", stdin=Xml.tostring(drawing))
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    return image.crop((MARGIN, MARGIN, MARGIN + pixels[0], MARGIN + pixels[1]))
