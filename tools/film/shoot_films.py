#!/usr/bin/python3
"""Shoots every film that is out of date: scenes/films/NAME.yaml becomes video/NAME.ogv.

    shoot_films.py FILM_PROGRAM BAKED_CONTENT_DIR

A film is out of date when a content file that it read has changed; NAME.json beside it lists
them. If TALVORO_BAKE_CACHE names a folder, films are shared through it with other checkouts.
"""

import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PICTURE_INDEX = "art/index.txt"


def fingerprint(content, path, sources):
    if not (content / path).is_file():
        return None
    data = (content / path).read_bytes()
    if path == PICTURE_INDEX:  # It lists every picture of the game; only the film's own count.
        entries = data.decode().split("picture ")[1:]
        data = "".join(e for e in entries if f"art/{e.split()[0]}.webp" in sources).encode()
    return hashlib.sha1(data).hexdigest()


def is_fresh(content, film):
    try:
        sources = json.loads(film.with_suffix(".json").read_text())
    except (OSError, ValueError):
        return False
    return film.exists() and all(fingerprint(content, p, sources) == h for p, h in sources.items())


def copy_film(film, to):
    """The list comes last, so that a copy that was cut short doesn't count as fresh."""
    to.parent.mkdir(parents=True, exist_ok=True)
    to.with_suffix(".json").unlink(missing_ok=True)
    for suffix in (".ogv", ".json"):
        shutil.copyfile(film.with_suffix(suffix), to.with_suffix(suffix))


def update(program, content, name):
    """Returns what went wrong, if anything did."""
    film = content / f"video/{name}.ogv"
    if is_fresh(content, film):
        return None
    shared = os.environ.get("TALVORO_BAKE_CACHE")
    shelf = shared and Path(shared) / "films" / name
    for other in shelf.glob("*.ogv") if shelf else []:
        if is_fresh(content, other):
            return copy_film(other, film)
    with tempfile.TemporaryDirectory() as scratch:
        draft = Path(scratch) / "film.ogv"
        done = subprocess.run([program, name, draft], capture_output=True, text=True, check=False)
        if done.returncode != 0:
            return f"content/scenes/films/{name}.yaml can't be filmed: {done.stderr.strip()}"
        sources = done.stdout.splitlines()
        listing = json.dumps({path: fingerprint(content, path, sources) for path in sources})
        draft.with_suffix(".json").write_text(listing)
        copy_film(draft, film)
        if shelf:
            copy_film(draft, shelf / f"{hashlib.sha1(listing.encode()).hexdigest()}.ogv")
    return None


USAGE = "usage: shoot_films.py FILM_PROGRAM BAKED_CONTENT_DIR"


def main(arguments):
    if "--help" in arguments or "-h" in arguments:
        print(USAGE)
        return 0
    if len(arguments) != 2:
        print(USAGE, file=sys.stderr)
        return 2
    program, content = map(Path, arguments)
    names = sorted(scene.stem for scene in (content / "scenes/films").glob("*.yaml"))
    for file in (content / "video").glob("*"):
        if file.stem not in names:
            file.unlink()
    with ThreadPoolExecutor() as pool:
        faults = list(filter(None, pool.map(lambda name: update(program, content, name), names)))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
