"""Runs the jobs that are out of date and keeps the output folder in step with the sources."""

import functools
import hashlib
import importlib
import json
import os
import shutil
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from job import BakeError

PLAIN_FOLDERS = ("scenes", "templates", "animation", "shaders", "data", "text")


@functools.cache
def file_hash(path):
    return hashlib.sha1(Path(path).read_bytes()).hexdigest()


def job_key(job, source):
    """The same in every checkout that would bake the same bytes."""
    module = sys.modules[job.function.__module__]
    parts = [job.name, job.function.__name__, repr(job.args).replace(str(source), "")]
    parts += [file_hash(path) for path in [module.__file__, *job.inputs]]
    return hashlib.sha1("\n".join(parts).encode()).hexdigest()


def produce(job, entry):
    """Fills the store's folder `entry`. It appears whole or not at all, so bakes can race."""
    if entry.exists():
        return
    with tempfile.TemporaryDirectory(dir=entry.parent) as scratch:
        draft = Path(scratch) / "entry"
        (draft / "files").mkdir(parents=True)
        result = job.function(draft / "files", *job.args)
        (draft / "result.json").write_text(json.dumps(result))
        try:
            draft.rename(entry)
        except OSError:
            if not entry.exists():
                raise


def run_job(job, entry, out):
    produce(job, entry)
    made = entry / "files"
    files = sorted(str(path.relative_to(made)) for path in made.rglob("*") if path.is_file())
    for name in files:
        shutil.copyfile(made / name, prepare(out, name))
    return {"files": files, "result": json.loads((entry / "result.json").read_text())}


def prepare(out, name):
    """Makes room for an output, and never through a link into the sources."""
    top = out / Path(name).parts[0]
    if top.is_symlink():
        top.unlink(missing_ok=True)
    (out / name).parent.mkdir(parents=True, exist_ok=True)
    return out / name


def load_kinds():
    modules = sorted((Path(__file__).parent / "kinds").glob("*.py"))
    return [importlib.import_module(f"kinds.{module.stem}") for module in modules]


class Oven:
    def __init__(self, source, out, before):
        self.source = source
        self.out = out
        self.before = before
        self.done = {}  # job key -> its files and result
        self.files = []
        self.errors = []

    def bake(self):
        self.out.mkdir(parents=True, exist_ok=True)
        plans = {kind: self.plan(kind) for kind in load_kinds()}
        self.run({key: job for plan in plans.values() for key, job in plan.items()})
        for kind, plan in plans.items():
            self.finish(kind, [self.done[key]["result"] for key in plan if key in self.done])
        self.remove_stale()
        self.link_plain_folders()

    def plan(self, kind):
        try:
            return {job_key(job, self.source): job for job in kind.jobs(self.source)}
        except (BakeError, OSError) as error:
            self.errors.append(str(error))
            return {}

    def run(self, jobs):
        shared = os.environ.get("TALVORO_BAKE_CACHE")
        with tempfile.TemporaryDirectory() as private, ProcessPoolExecutor() as pool:
            store = Path(shared or private)
            store.mkdir(parents=True, exist_ok=True)
            running = {}
            for key, job in jobs.items():
                old = self.before["jobs"].get(key)
                if old and all((self.out / name).exists() for name in old["files"]):
                    self.done[key] = old
                else:
                    running[key] = pool.submit(run_job, job, store / key, self.out)
            for key, future in running.items():
                try:
                    self.done[key] = future.result()
                except Exception as error:  # Whatever went wrong, say which source caused it.
                    cause = error if isinstance(error, BakeError) else repr(error)
                    self.errors.append(f"{jobs[key].name}: {cause}")
        self.files = [name for record in self.done.values() for name in record["files"]]

    def finish(self, kind, results):
        if hasattr(kind, "finish"):
            for name, text in kind.finish(results).items():
                with prepare(self.out, name).open("a" if name in self.files else "w") as file:
                    file.write(text)  # Several kinds may add to one index.
                self.files.append(name)

    def remove_stale(self):
        for name in set(self.before["files"]) - set(self.files) - set(PLAIN_FOLDERS):
            (self.out / name).unlink(missing_ok=True)

    def link_plain_folders(self):
        baked = {name.split("/")[0] for name in self.files}
        for name in PLAIN_FOLDERS:
            link = self.out / name
            if name in baked:
                continue
            if link.is_symlink():
                link.unlink()
            elif link.is_dir():
                shutil.rmtree(link)
            if (self.source / name).is_dir():
                link.symlink_to(self.source / name)
                self.files.append(name)
