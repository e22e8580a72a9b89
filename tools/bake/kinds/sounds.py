"""Bakes scores (sound/music/*.abc) and effect recipes (sound/effects/*.yaml) to Ogg Vorbis.

docs/sound.md describes both. Every step is repeatable, so the same source gives the same bytes.
"""

import re
import struct
import tempfile
from pathlib import Path

import yaml

import loudness
from job import BakeError, Job, run_tool

SOUND_BANK = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RATE = 48000  # the rate at which the game opens its sound device: nothing is resampled in play
TAIL = 4  # seconds for the last note and its reverb to die away
CEILING = -1.5  # dB true peak while baking; the Vorbis codec may overshoot it a little
TRUE_PEAK = -1  # dB; no clip is shipped above it
QUALITY = 5  # Vorbis; at 5 and above a listener can't tell it from what was baked
MUSIC_LOUDNESS = -15  # LUFS; played at 0.6 that is -19.4, as handheld games are mastered
EFFECT_LOUDNESS = -12  # LUFS at the loudest moment, unless a recipe says
EFFECT_PEAK = -3  # dB true peak unless a recipe says: at full volume it leaves room for the music
MUSIC_ROOM = "highpass 38 treble -2 6000 reverb -w 62 55 90 100 18"
DC_CUT = "highpass 18"  # the bank's samples sit a little off zero
MUSIC_ROOM_LEVEL = 0.7
SOX = ("sox", "-R", "-V1")
FLOATS = ("-e", "float", "-b", 32)
TRIM_END = "reverse silence 1 0.005 -62d fade 0.02 reverse"
RECIPE_KEYS = {"layers", "then", "loudness", "peak", "stereo", "loop", "variants"}
LOUDNESS_SOURCE = Path(loudness.__file__)
LAYER_KEYS = {"synth", "notes", "program", "tempo", "then", "at", "gain"}


def jobs(source):
    for score in sorted(source.glob("sound/music/*.abc")):
        yield Job(score.relative_to(source), bake_tune, [score, LOUDNESS_SOURCE], (score,))
    for book in sorted(source.glob("sound/effects/*.yaml")):
        try:
            recipes = yaml.load(book.read_text(), yaml.CSafeLoader)
        except yaml.YAMLError as error:
            raise BakeError(f"{book.relative_to(source)}: {error}") from None
        for name, recipe in recipes.items():
            name_in_book = f"{book.relative_to(source)}: {name}"
            yield Job(name_in_book, bake_effect, [LOUDNESS_SOURCE], (name, recipe))


class Studio(tempfile.TemporaryDirectory):
    """Works on takes: temporary files of samples. Each step returns a new one."""

    def __enter__(self):
        self.takes = 0
        return self

    def new_file(self, suffix=".wav"):
        self.takes += 1
        return Path(self.name) / f"{self.takes}{suffix}"

    def sox(self, inputs, effects=""):
        take = self.new_file()
        run_tool(*SOX, *inputs, *FLOATS, take, *effects.split())
        return take

    def mix(self, takes):
        return self.sox(["-m", *takes]) if len(takes) > 1 else takes[0]

    def perform(self, score):
        """Plays ABC on the sound bank. Returns the take and the written length in seconds."""
        text, midi, take = self.new_file(".abc"), self.new_file(".mid"), self.new_file()
        text.write_text(score)
        report = run_tool("abc2midi", text, "-o", midi).decode()
        faults = [line for line in report.splitlines() if re.match("Warning|Error", line)]
        if faults:
            raise BakeError("; ".join(faults))
        ticks, seconds_a_tick = measure_score(midi)
        add_silent_track(midi, ticks + round(TAIL / seconds_a_tick))
        dry = ("-R", 0, "-C", 0, "-g", 0.3)
        run_tool("fluidsynth", "-niq", *dry, "-r", RATE, "-O", "float", "-F", take, SOUND_BANK, midi)
        return take, ticks * seconds_a_tick

    def wrap(self, take, seconds):
        """Lays what sounds after `seconds` over the beginning, so that the loop has no seam."""
        samples = round(seconds * RATE)
        tail = self.sox([take], f"trim {samples}s")
        return self.sox(["-m", take, tail], f"trim 0 {samples}s")


def measure_score(midi):
    """The length in ticks, which every voice must share, and the seconds in a tick."""
    listing = run_tool("mftext", midi).decode()
    beat = int(re.search(r"division=(\d+)", listing)[1])
    tempos = set(re.findall(r"quarter-note=(\d+)", listing))
    if len(tempos) != 1:
        raise BakeError("a score keeps one tempo")
    grid = beat // 4  # abc2midi ends each track a few ticks after its last bar
    ends = [int(end) // grid * grid for end in re.findall(r"Time=(\d+).*end of track", listing)]
    if len(set(ends)) != 1:
        raise BakeError(f"the voices differ in length: {[end / beat for end in ends]} beats")
    return ends[0], int(tempos.pop()) / 1e6 / beat


def add_silent_track(midi, ticks):
    """The synthesizer stops with the longest track; this one lets the last notes ring out."""
    data = midi.read_bytes()
    (tracks,) = struct.unpack_from(">H", data, 10)
    wait = bytes(ticks >> shift & 0x7F | (0x80 if shift else 0) for shift in (21, 14, 7, 0))
    events = wait + b"\xff\x2f\x00"
    track = b"MTrk" + struct.pack(">I", len(events)) + events
    midi.write_bytes(data[:8] + struct.pack(">HH", 1, tracks + 1) + data[12:] + track)


def level(studio, take, measure, target, ceiling):
    """Brings the take to `target` LUFS by `measure`, limiting the peaks at the ceiling."""
    gain, limit_at = target - measure(take), ceiling
    for _ in range(30):
        leveled = studio.new_file()
        loudness.limit(take, leveled, gain, limit_at)
        over = loudness.true_peak(leveled) - ceiling
        missing = target - measure(leveled)
        if over <= 0 and abs(missing) < 0.1:
            return leveled
        limit_at -= max(over, 0)  # the limiter sees the samples, not what lies between them
        gain += missing
    raise BakeError(f"{target} LUFS is more than the peaks leave room for")


def ship(studio, take, measure, target, file, ceiling=CEILING):
    """Levels and encodes the take, and levels it again under a lower ceiling while the codec's
    overshoot takes it over the true-peak limit."""
    file.parent.mkdir(parents=True, exist_ok=True)
    highest = min(TRUE_PEAK, ceiling + 0.5)
    for _ in range(4):
        leveled = level(studio, take, measure, target, ceiling)
        run_tool(*SOX, leveled, "-C", QUALITY, "--comment", "", file)
        over = loudness.true_peak(file) - highest
        if over <= 0:
            return
        ceiling -= over + 0.1
    raise BakeError(f"{target} LUFS is more than the peaks leave room for, once encoded")


def bake_tune(out, score):
    text = score.read_text()
    # A tune that plays louder than the others says by how much it is baked under them.
    under = re.search(r"^%%under (\S+)", text, re.MULTILINE)
    target = MUSIC_LOUDNESS - float(under[1] if under else 0)
    with Studio() as studio:
        dry, seconds = studio.perform(text)
        wet = studio.sox([dry], MUSIC_ROOM)
        take = studio.sox(["-m", dry, "-v", MUSIC_ROOM_LEVEL / 2, wet], DC_CUT)
        if re.search("^%%once", text, re.MULTILINE):
            take = studio.sox([take], f"norm -6 {TRIM_END}")
        else:
            take = studio.wrap(take, seconds)
        ship(studio, take, loudness.integrated, target, out / f"sound/music/{score.stem}.ogg")


def check_keys(table, known):
    for key in sorted(table.keys() - known):
        raise BakeError(f'unknown key "{key}"')


def render_layer(studio, layer):
    """One mono take whose peak is the layer's gain below a level that is safe to work at."""
    check_keys(layer, LAYER_KEYS)
    if "notes" in layer:
        head = f"X:1\nM:none\nL:1/16\nQ:1/4={layer.get('tempo', 120)}\nK:C\n"
        voice = f"%%MIDI program {layer['program']}\n%%MIDI beat 96 96 96 1\n{layer['notes']}\n"
        take, _ = studio.perform(head + voice)
        inputs, making = [take], "remix -"
    else:
        inputs, making = ["-r", RATE, "-c", 1, "-n"], f"synth {layer['synth']} gain -12"
    placing = f"norm {layer.get('gain', 0) - 12} pad {layer.get('at', 0)}"
    return studio.sox(inputs, f"{making} {layer.get('then', '')} {placing}")


def bake_effect(out, name, recipe):
    """A loop is brought to its loudness over the whole of it, anything else at its loudest."""
    check_keys(recipe, RECIPE_KEYS)
    with Studio() as studio:
        take = studio.mix([render_layer(studio, layer) for layer in recipe["layers"]])
        if recipe.get("stereo"):  # heard from both speakers at full level, not panned
            take = studio.sox([take], "channels 2")
        take = studio.sox([take], f"pad 0 {TAIL} {recipe.get('then', '')} highpass 30 norm -6")
        if "loop" in recipe:
            take = studio.wrap(take, recipe["loop"])
        else:
            take = studio.sox([take], f"{TRIM_END} fade 0.001")
        measure = loudness.integrated if "loop" in recipe else loudness.momentary_max
        target = recipe.get("loudness", EFFECT_LOUDNESS)
        ceiling = min(recipe.get("peak", EFFECT_PEAK), CEILING)
        if "variants" not in recipe:
            ship(studio, take, measure, target, out / f"sound/effects/{name}.ogg", ceiling)
        for number, semitones in enumerate(recipe.get("variants", []), 1):
            pitched = studio.sox([take], f"speed {semitones * 100}c rate {RATE}")
            file = out / f"sound/effects/{name}_{number}.ogg"
            ship(studio, pitched, measure, target, file, ceiling)
