"""Copies the fonts in from their Debian packages."""

import shutil

from job import BakeError, Job
from lettering import FONTS


def jobs(_source):
    for name, path in FONTS.items():
        if not path.exists():
            raise BakeError(f"fonts: {path} is not installed (see tools/packages.txt)")
        yield Job(f"fonts/{name}", copy_font, args=(name, str(path), path.stat().st_size))


def copy_font(out, name, path, _size):
    (out / "fonts").mkdir()
    shutil.copyfile(path, out / "fonts" / name)
