"""Loudness as a listener hears it, after the broadcast standard: K-weighted, in LUFS.

A clip is measured as the game's mixer plays it: a stereo clip with a channel in each speaker, a
mono clip in the middle, at -4.5 dB in each (the mixer's pan law): 4.5 dB under a stereo clip
that has the same channel twice, and 1.5 dB under what the standard makes of one channel.
"""

import math
import re
import subprocess

import numpy

BLOCK = 0.4  # seconds: the momentary window, and the block that the integrated loudness gates
STEP = 0.1  # seconds between the starts of blocks
ABSOLUTE_GATE = -70  # LUFS
RELATIVE_GATE = -10  # LU under the loudness of the blocks above the absolute gate
SILENCE = -120  # what a clip with nothing in it measures
MONO_SPREAD = 2 * 0.5957**2  # the power of a mono clip in the two speakers


def k_weighting(rate):
    """The two filters, a high shelf for the head and a high pass, as sox biquad effects."""
    shelf, shelf_q, shelf_db = 1681.974450955533, 0.7071752369554196, 3.999843853973347
    k = math.tan(math.pi * shelf / rate)
    high, band = 10 ** (shelf_db / 20), 10 ** (shelf_db / 20 * 0.4996667741545416)
    a0 = 1 + k / shelf_q + k * k
    first = (
        (high + band * k / shelf_q + k * k) / a0,
        2 * (k * k - high) / a0,
        (high - band * k / shelf_q + k * k) / a0,
        1,
        2 * (k * k - 1) / a0,
        (1 - k / shelf_q + k * k) / a0,
    )
    corner, corner_q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * corner / rate)
    a0 = 1 + k / corner_q + k * k
    second = (1, -2, 1, 1, 2 * (k * k - 1) / a0, (1 - k / corner_q + k * k) / a0)
    return [f"biquad {' '.join(f'{c:.14g}' for c in taps)}" for taps in (first, second)]


def info(path):
    report = subprocess.run(["soxi", path], capture_output=True, text=True, check=True).stdout
    channels = int(re.search(r"Channels\s*:\s*(\d+)", report)[1])
    rate = round(float(re.search(r"Sample Rate\s*:\s*(\d+)", report)[1]))
    return channels, rate


def weighted_blocks(path):
    """The mean square of each block, summed over the speakers, and the block's start."""
    channels, rate = info(path)
    effects = " ".join(k_weighting(rate)).split()
    command = ["sox", "-V1", path, "-t", "f32", "-", *effects]
    raw = subprocess.run(command, capture_output=True, check=True).stdout
    samples = numpy.frombuffer(raw, numpy.float32).reshape(-1, channels).astype(numpy.float64)
    power = (samples**2).sum(axis=1) * (MONO_SPREAD if channels == 1 else 1)
    step, window = round(STEP * rate), round(BLOCK / STEP)
    pieces = max(-(-len(power) // step), window)  # a clip shorter than a block is one block
    padded = numpy.zeros(pieces * step)
    padded[: len(power)] = power
    sums = padded.reshape(pieces, step).sum(axis=1)
    sums = numpy.convolve(sums, numpy.ones(window), "valid")
    return sums / (window * step)


def lufs(mean_square):
    return -0.691 + 10 * math.log10(mean_square) if mean_square > 0 else SILENCE


def momentary_max(path):
    """The loudest 400 ms."""
    return lufs(weighted_blocks(path).max(initial=0))


def integrated(path):
    """The loudness of the whole, leaving out silence and what is far under the rest."""
    blocks = weighted_blocks(path)
    blocks = blocks[blocks > 10 ** ((ABSOLUTE_GATE + 0.691) / 10)]
    if not len(blocks):
        return SILENCE
    gate = 10 ** ((lufs(blocks.mean()) + RELATIVE_GATE + 0.691) / 10)
    return lufs(blocks[blocks > gate].mean())


def true_peak(path):
    """The highest level between the samples too, as a converter makes it: dB over full scale."""
    command = ("sh", "-c", 'sox -V1 "$0" -n rate -v 192k stats 2>&1', path)
    report = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    return float(re.search(r"Pk lev dB +(\S+)", report)[1])


def read(path):
    """The samples, one row a moment, and the rate."""
    channels, rate = info(path)
    raw = subprocess.run(["sox", "-V1", path, "-t", "f32", "-"], capture_output=True, check=True)
    return numpy.frombuffer(raw.stdout, numpy.float32).reshape(-1, channels), rate


def write(path, samples, rate):
    channels = str(samples.shape[1])
    command = ["sox", "-V1", "-t", "f32", "-r", str(rate), "-c", channels, "-", "-e", "float"]
    raw = samples.astype(numpy.float32).tobytes()
    subprocess.run([*command, "-b", "32", path], input=raw, capture_output=True, check=True)


def sliding(values, reach, pick):
    """`pick` (numpy.maximum or minimum) over the `reach` samples either side of each."""
    done, span = values.copy(), 0
    while span < reach:
        step = min(span + 1, reach - span)
        for shift in (step, -step):
            moved = numpy.roll(done, shift)
            done = pick(done, moved)
        span += step
    return done


def limit(source, out, gain_db, ceiling_db, ahead=0.003, release=0.03):
    """Raises the source by `gain_db` and keeps its peaks under the ceiling.

    A limiter holds them at twice the ceiling: its gain comes down `ahead` seconds before a peak
    and back up over `release`. What is left above half the ceiling is then rounded off, so that a
    loud sound keeps more of its body than a limiter alone would leave it.
    """
    samples, rate = read(source)
    samples = samples * 10 ** (gain_db / 20)
    ceiling = 10 ** (ceiling_db / 20)
    peaks = numpy.abs(samples).max(axis=1)
    wanted = numpy.minimum(1, 2 * ceiling / numpy.maximum(peaks, 1e-9))
    reach = round(ahead * rate)
    lowest = sliding(wanted, reach + round(release * rate), numpy.minimum)
    around = numpy.pad(lowest, reach, mode="wrap")  # a loop's end runs on into its beginning
    smooth = numpy.convolve(around, numpy.ones(2 * reach + 1) / (2 * reach + 1), "valid")
    samples = samples * smooth[:, None]
    knee = ceiling / 2
    size = numpy.abs(samples)
    rounded = knee + knee * numpy.tanh((size - knee) / knee)
    write(out, numpy.where(size > knee, numpy.sign(samples) * rounded, samples), rate)
