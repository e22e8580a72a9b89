"""What a kind of content tells the bake: the jobs that turn its sources into files."""

import subprocess


class BakeError(Exception):
    """A mistake in content. The message gives the cause; the driver adds the job's name."""


class Job:
    """Calls function(out, *args), which writes its files below the empty folder `out`.

    `name` is the source that errors are blamed on, relative to the content folder. The job runs
    again when the bytes of `inputs`, the `args` or the module of `function` change, so these must
    cover all that it reads. What the function returns (JSON data) goes to its kind's `finish`.
    """

    def __init__(self, name, function, inputs=(), args=()):
        self.name = str(name)
        self.function = function
        self.inputs = list(inputs)
        self.args = tuple(args)


def run_tool(*command, stdin=None):
    """Runs a program and returns its output; its failure becomes a BakeError."""
    command = [str(word) for word in command]
    try:
        done = subprocess.run(command, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed (see tools/packages.txt)") from None
    if done.returncode != 0:
        raise BakeError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout
