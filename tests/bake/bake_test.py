"""Runs the real bake over a tiny content folder, and looks over the shipped backdrops."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

TOOLS = Path(__file__).resolve().parents[2] / "tools/bake"
BAKED = Path(sys.argv.pop(1))
PALETTES = 'tones: {day: {leaf: "#ff0000"}, night: {leaf: "#0000ff"}}'


def svg(body, attributes='viewBox="0 0 100 100"'):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


def read_index(folder):
    index = {}
    for word, *rest in map(str.split, (folder / "art/index.txt").read_text().splitlines()):
        if word == "picture":
            entry = index[rest[0]] = {}
        elif word == "same":
            entry[word] = rest[0]
        else:
            entry[word] = [float(value) for value in rest]
    return index


class Bake(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        only_pictures = lambda folder, names: [
            name for name in names if folder.endswith("kinds") and name != "pictures.py"
        ]
        shutil.copytree(TOOLS, self.root / "tools", ignore=only_pictures)
        self.write("art/palettes.yaml", PALETTES)

    def write(self, name, text):
        path = self.root / "content" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def start(self, out, cache=""):
        command = [sys.executable, self.root / "tools/bake.py", self.root / "content", out]
        environment = os.environ | {"TALVORO_BAKE_CACHE": str(cache)}
        return subprocess.Popen(command, env=environment, stderr=subprocess.PIPE, text=True)

    def bake(self, status=0):
        process = self.start(self.out)
        errors = process.communicate()[1]
        self.assertEqual(process.returncode, status, errors)
        return errors

    def colour(self, name, at=(5, 5)):
        with Image.open(self.out / f"art/{name}.webp") as image:
            return image.convert("RGBA").getpixel(at)

    def test_pictures_come_out_per_palette_with_their_measures(self):
        parts = """<g id="a" data-box="0 0 200 100" data-pivot="50 100" data-border="1 2 3 4"
                      data-outline="50,100 150,100 50,0">
                     <rect width="50" height="50" fill="$leaf" data-copies="0 0; 100 0"/></g>
                   <g id="b" data-box="0 0 100 100" data-density="32">
                     <rect width="50" height="50" fill="mix($leaf, #000000, 0.2)" data-only="day"/></g>"""
        self.write("art/p/sheet.svg", svg(parts, 'data-palettes="tones"'))
        self.bake()
        index = read_index(self.out)
        self.assertEqual(
            index["p/sheet/a@night"],
            {
                "pixels": [128, 64],
                "size": [2, 1],
                "pivot": [0.25, 0],
                "border": [0.01, 0.02, 0.03, 0.04],
                "outline": [0, 0, 1, 0, 0, 1],
            },
        )
        self.assertEqual(index["p/sheet/b@day"]["pixels"], [32, 32])
        self.assertEqual(self.colour("p/sheet/a@night", (70, 5)), (0, 0, 255, 255))
        self.assertEqual(self.colour("p/sheet/b@day"), (204, 0, 0, 255))
        self.assertEqual(self.colour("p/sheet/b@night")[3], 0)

    def test_palettes_that_draw_a_picture_alike_share_its_file(self):
        self.write("art/palettes.yaml", PALETTES.replace("}}", '}, dusk: {leaf: "#0000ff"}}'))
        square = '<rect width="100" height="100" fill="$leaf"/><circle r="9" data-only="dusk"/>'
        self.write("art/a.svg", svg(square, 'viewBox="0 0 100 100" data-palettes="tones"'))
        parts = """<defs><circle id="dot" r="9" fill="$leaf"/></defs>
                   <g id="x" data-box="0 0 100 100"><use href="#dot"/></g>
                   <g id="y" data-box="0 0 100 100"><rect width="9" height="9"/></g>"""
        self.write("art/b.svg", svg(parts, 'data-palettes="tones"'))
        self.bake()
        index = read_index(self.out)
        self.assertEqual(index["b/y@night"], {"same": "b/y@day"})
        self.assertEqual(index["b/y@dusk"], {"same": "b/y@day"})
        self.assertEqual(index["b/x@dusk"], {"same": "b/x@night"})
        for different in "a@night", "a@dusk", "b/x@night":  # in colour, or in what it keeps
            self.assertNotIn("same", index[different])
        baked = sorted(path.stem for path in (self.out / "art").rglob("*.webp"))
        self.assertEqual(baked, ["a@day", "a@dusk", "a@night", "x@day", "x@night", "y@day"])

    def test_the_output_follows_the_sources_and_only_changes_are_baked(self):
        square = '<rect width="100" height="100" fill="$leaf"/>'
        self.write("art/a.svg", svg(square, 'viewBox="0 0 100 100" data-palettes="tones"'))
        self.write("art/gone.svg", svg(""))
        self.write("scenes/One.yaml", "children: []")
        self.bake()
        untouched = (self.out / "art/a@day.webp").stat().st_mtime_ns

        self.write("art/palettes.yaml", PALETTES.replace("#0000ff", "#00ff00"))
        (self.root / "content/art/gone.svg").unlink()
        self.bake()
        self.assertEqual((self.out / "art/a@day.webp").stat().st_mtime_ns, untouched)
        self.assertFalse((self.out / "art/gone.webp").exists())
        self.assertNotIn("gone", read_index(self.out))
        self.assertTrue((self.out / "scenes/One.yaml").exists())

        (self.out / "art/a@night.webp").unlink()
        self.bake()
        self.assertEqual(self.colour("a@night"), (0, 255, 0, 255))

    def test_mistakes_name_their_file_and_cause_until_they_are_mended(self):
        mistakes = {
            "feDropShadow": svg("<filter><feDropShadow/></filter>"),
            'no colour "bark"': svg('<rect fill="$bark"/>'),
            'the id "nowhere"': svg('<use href="#nowhere"/>'),
            '"dusk"': svg("", 'data-palettes="dusk"'),
            "line 2": svg("\n<g>"),
        }
        for number, text in enumerate(mistakes.values()):
            self.write(f"art/bad{number}.svg", text)
        self.bake(status=1)
        errors = self.bake(status=1)
        for number, cause in enumerate(mistakes):
            self.assertRegex(errors, f"content/art/bad{number}.svg: .*{cause}")

    def test_bakes_that_share_a_cache_can_run_at_once(self):
        for number in range(6):
            self.write(f"art/{number}.svg", svg(f'<circle r="{number + 9}"/>'))
        outs = [self.root / f"out{number}" for number in range(3)]
        for process in [self.start(out, self.root / "cache") for out in outs]:
            self.assertEqual(process.communicate()[1], "")
        for out in outs:
            self.assertEqual(len(list(out.glob("art/*.webp"))), 6)


class Backdrops(unittest.TestCase):
    def test_bands_join_up_and_are_solid_where_they_say(self):
        bands = {
            name: entry
            for name, entry in read_index(BAKED).items()
            if name.startswith("scenery/backdrop/") and entry["size"][0] > 30
        }
        self.assertTrue(bands)
        for name, entry in bands.items():
            with self.subTest(name), Image.open(BAKED / f"art/{name}.webp") as image:
                width, height = image.size
                below, above = (round(entry["border"][i] / entry["size"][1] * height) for i in (1, 3))
                for rows in ((height - below, height), (0, above)):
                    if rows[0] < rows[1]:
                        solid = image.convert("RGBA").crop((0, rows[0], width, rows[1])).getchannel("A")
                        self.assertEqual(solid.getextrema()[0], 255)
                ends = (image.convert("RGBA").crop((x, 0, x + 1, height)).getchannel("A") for x in (0, width - 1))
                self.assertLess(ImageStat.Stat(ImageChops.difference(*ends)).mean[0], 2)


if __name__ == "__main__":
    unittest.main()
