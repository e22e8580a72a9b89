#!/usr/bin/python3
"""Bakes the content sources into the one folder that the game reads.

    bake.py SOURCE_CONTENT_DIR OUT_CONTENT_DIR

Each module in kinds/ has `jobs(source)`, and may have `finish(results)`, which returns
{path: text} for files made from the results of all its jobs. If TALVORO_BAKE_CACHE names a
folder, results are shared through it with other checkouts.
"""

import hashlib
import json
import os
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
LEDGER = ".baked.json"


def survey(*folders):
    """A hash of the name, size and age of every file: cheap proof that nothing has changed."""
    digest = hashlib.sha1()
    for folder in folders:
        for parent, children, files in os.walk(folder):
            children[:] = sorted(child for child in children if child != "__pycache__")
            for name in sorted(files):
                status = os.stat(os.path.join(parent, name))
                digest.update(f"{parent}/{name} {status.st_size} {status.st_mtime_ns}\n".encode())
    return digest.hexdigest()


def read_ledger(out):
    try:
        return json.loads((out / LEDGER).read_text())
    except (OSError, ValueError):
        return {"survey": None, "jobs": {}, "files": []}


USAGE = "usage: bake.py SOURCE_CONTENT_DIR OUT_CONTENT_DIR"


def main(arguments):
    if "--help" in arguments or "-h" in arguments:
        print(USAGE)
        return 0
    if len(arguments) != 2 or not os.path.isdir(arguments[0]):
        print(USAGE, file=sys.stderr)
        return 2
    source, out = (Path(argument).resolve() for argument in arguments)
    before = read_ledger(out)
    state = survey(source, HERE)
    if before["survey"] == state and all(os.path.exists(f"{out}/{f}") for f in before["files"]):
        return 0

    from oven import Oven  # Imported late: a build with nothing to bake shouldn't pay for it.

    oven = Oven(source, out, before)
    oven.bake()
    ledger = {"survey": None if oven.errors else state, "jobs": oven.done, "files": oven.files}
    (out / LEDGER).write_text(json.dumps(ledger))
    for error in dict.fromkeys(oven.errors):
        print(f"{source.name}/{error}", file=sys.stderr)
    return 1 if oven.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
