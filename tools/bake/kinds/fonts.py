"""Takes the fonts from their Debian packages, and of the large one only what the game writes."""

import shutil

from job import BakeError, Job
from lettering import FONTS

# The debug menu's words, which stand in the code and not in the content.
CODE_WORDS = "请输入数字分辨率猫坐标倒计时结束ヒント小提示"


def jobs(source):
    for name, path in FONTS.items():
        if not path.exists():
            raise BakeError(f"fonts: {path} is not installed (see tools/packages.txt)")
        arguments = (name, str(path), path.stat().st_size)
        if name == "fallback.ttf":
            yield Job(f"fonts/{name}", cut_font, args=(*arguments, characters_in(source)))
        else:
            yield Job(f"fonts/{name}", copy_font, args=arguments)


def characters_in(source):
    files = [path for path in (source / "text").rglob("*") if path.is_file()]
    return "".join(sorted(set(CODE_WORDS).union(*(path.read_text() for path in files))))


def copy_font(out, name, path, _size):
    (out / "fonts").mkdir()
    shutil.copyfile(path, out / "fonts" / name)


def cut_font(out, name, path, _size, characters):
    from fontTools import subset  # Imported late: it is slow, and seldom needed.

    options = subset.Options(font_number=0, name_IDs=["*"], notdef_outline=True)
    options.drop_tables.append("FFTM")
    font = subset.load_font(path, options)
    cutter = subset.Subsetter(options)
    cutter.populate(text=characters)
    cutter.subset(font)
    (out / "fonts").mkdir()
    subset.save_font(font, str(out / "fonts" / name), options)
