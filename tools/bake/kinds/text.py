"""Topic files in ten languages to each language's table, files and sprites. See docs/text.md."""

import json
import re
from collections import namedtuple
from xml.sax.saxutils import escape

import yaml

from job import BakeError, Job
from kinds.pictures import bake_drawing
from lettering import check_glyphs

Language = namedtuple("Language", "code suffix sprite_code")
LANGUAGES = [
    Language("en", "EN", "enUS"),
    Language("zh-Hans", "CH", "zhCN"),
    Language("zh-Hant", "HK", "zhHK"),
    Language("ja", "JP", "jaJP"),
    Language("de", "DE", "deDE"),
    Language("fr", "FR", "frFR"),
    Language("it", "IT", "itIT"),
    Language("es", "ES", "esES"),
    Language("ru", "RU", "ruRU"),
    Language("pt", "PT", "ptPT"),
]
CODES = [language.code for language in LANGUAGES]
JSON_TABLES = {"en": "localizedText_en.json", "zh-Hans": "localizedText_ch.json"}
PLACEHOLDER = re.compile(r"\{(\w+)\}")


def jobs(source):
    topics = sorted((source / "text").glob("*.yaml"))
    book = Book()
    for path in topics:
        book.read(path, path.relative_to(source))
    for path in topics:
        yield Job(path.relative_to(source), check_topic, inputs=[path], args=(path,))
    yield Job("text", write_book, args=(book.texts, book.tips, book.prologues, book.subtitles))
    for path in sorted((source / "text/sprites").glob("*.svg")):
        yield from sprite_jobs(source, path, book.texts)


def finish(results):
    return {"art/index.txt": "".join(entry for entry in results if entry)}


class Book:
    """All topics together. A phrase is {language code: words}."""

    def __init__(self):
        self.texts, self.prologues, self.subtitles, self.tips = {}, {}, {}, []
        self.where = None

    def read(self, path, where):
        self.where = where
        try:
            root = yaml.compose(path.read_text(), yaml.CBaseLoader)
        except yaml.YAMLError as error:
            raise BakeError(f"{where}: {error}") from None
        for section, node in self.pairs(root) if root else []:
            if section.value == "tips":
                self.tips += [self.phrase(tip, forbidden="\n") for tip in self.items(node)]
            elif section.value in ("texts", "prologues"):
                self.add(getattr(self, section.value), node, self.phrase)
            elif section.value == "subtitles":
                self.add(self.subtitles, node, lambda film: list(map(self.caption, self.items(film))))
            else:
                self.fail(section, f'there is no section "{section.value}"')

    def fail(self, node, cause):
        raise BakeError(f"{self.where}:{node.start_mark.line + 1}: {cause}")

    def pairs(self, node):
        return node.value if isinstance(node, yaml.MappingNode) else self.fail(node, "expected a map")

    def items(self, node):
        return node.value if isinstance(node, yaml.SequenceNode) else self.fail(node, "expected a list")

    def add(self, table, node, read):
        for key, value in self.pairs(node):
            if key.value in table:
                self.fail(key, f'"{key.value}" is already defined')
            table[key.value] = read(value)

    def phrase(self, node, forbidden="", extra=()):
        phrase = {}
        for code, words in self.pairs(node):
            if code.value not in (*CODES, *extra) or code.value in phrase:
                self.fail(code, f'"{code.value}" is no language, or is given twice')
            if not isinstance(words, yaml.ScalarNode) or set(forbidden) & set(words.value):
                self.fail(words, f"expected plain words, without any of {forbidden!r}")
            phrase[code.value] = words.value.rstrip("\n")
        missing = [code for code in (*CODES, *extra) if not phrase.get(code)]
        if missing:
            self.fail(node, f"missing: {', '.join(missing)}")
        return phrase

    def caption(self, node):
        if [key.value for key, _ in self.pairs(node)] == ["seconds"]:  # a silence
            caption = dict.fromkeys(CODES, "") | {"seconds": node.value[0][1].value}
        else:
            caption = self.phrase(node, forbidden="$\n", extra=["seconds"])
        if not re.fullmatch(r"\d+(\.\d+)?", str(caption["seconds"])):
            self.fail(node, "seconds must be a number")
        return caption


def check_topic(_out, path):
    check_glyphs(json.dumps(yaml.load(path.read_text(), yaml.CBaseLoader), ensure_ascii=False))


def write(out, name, text):
    (out / name).parent.mkdir(parents=True, exist_ok=True)
    (out / name).write_text(text)


def write_book(out, texts, tips, prologues, subtitles):
    for code, suffix, _ in LANGUAGES:
        words = {"ExtensionName": suffix} | {key: phrase[code] for key, phrase in texts.items()}
        entries = [{"name": key, "value": value} for key, value in words.items()]
        table = json.dumps({"language": code, "dataList": entries}, ensure_ascii=False)
        write(out, f"text/Tables/{suffix}.json", table)
        if code in JSON_TABLES:
            items = [{"key": key, "value": phrase[code]} for key, phrase in texts.items()]
            write(out, f"streaming/{JSON_TABLES[code]}", json.dumps({"items": items}))

        # A tip follows its title directly, and a final line feed would count as an empty tip.
        write(out, f"text/Tips/Tip_{suffix}.txt", "\n".join(" " + tip[code] for tip in tips))
        for index, prologue in prologues.items():
            write(out, f"text/Prologues/Prologue_{index}{suffix}.txt", prologue[code])
        for film, captions in subtitles.items():
            lines = [f"{caption[code]}${caption['seconds']}\n" for caption in captions]
            write(out, f"text/Subtitles/{film}{suffix}.txt", "".join(lines))


def sprite_jobs(source, path, texts):
    where, drawing = path.relative_to(source), path.read_text()
    for key in PLACEHOLDER.findall(drawing):
        if key not in texts:
            raise BakeError(f'{where}: there is no text "{key}"')
    shared = (source / "art/_paper.svg").read_text() if "data-defs" in drawing else None
    for language in LANGUAGES:
        worded = PLACEHOLDER.sub(lambda key: escape(texts[key[1]][language.code]), drawing)
        name = f"LocalizationSprite/{path.stem}@{language.sprite_code}_Phone"
        yield Job(where, bake_drawing, args=(name, list(filter(None, [worded, shared])), None, {}, {}))
