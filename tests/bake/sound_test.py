"""Measures loudness as the standard does, bakes small sounds at their levels, and looks over
the shipped ones."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy

TOOLS = Path(__file__).resolve().parents[2] / "tools/bake"
sys.path[:0] = [str(TOOLS), str(TOOLS / "kinds")]
import loudness  # noqa: E402
import sounds  # noqa: E402

BAKED = Path(sys.argv.pop(1))


class Folder(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def synth(self, name, effects, channels=1):
        path = self.root / f"{name}.wav"
        command = ["sox", "-R", "-n", "-r", "48000", "-c", str(channels), "-e", "float"]
        subprocess.run([*command, path, *effects.split()], check=True)
        return path


class Measures(Folder):
    def test_a_tone_reads_as_the_standard_gives_it_and_silence_is_gated_out(self):
        # A 997 Hz tone at -20 dB in one channel reads -23 LUFS; in both, -20. The mixer plays a
        # mono clip in both speakers at -4.5 dB.
        cases = [  # name, sox, channels, integrated and momentary loudness
            ("stereo", "synth 3 sine 997 gain -20", 2, -20.0, -20.0),
            ("mono", "synth 3 sine 997 gain -20", 1, -24.5, -24.5),
            ("pause", "synth 1 sine 997 gain -20 pad 0 4", 2, -20.7, -20.0),  # edges count a little
            ("bright", "synth 3 sine 8000 gain -20", 2, -16.7, -16.7),
        ]
        for name, effects, channels, whole, loudest in cases:
            with self.subTest(name):
                path = self.synth(name, effects, channels)
                self.assertAlmostEqual(loudness.integrated(path), whole, delta=0.1)
                self.assertAlmostEqual(loudness.momentary_max(path), loudest, delta=0.1)

    def test_the_true_peak_sees_between_the_samples(self):
        # At a quarter of the rate, a tone 45 degrees out of phase has its samples 3 dB under it.
        path = self.synth("between", "synth 1 sine 12000 0 12.5 gain -6")
        self.assertAlmostEqual(loudness.true_peak(path), -6, delta=0.3)

    def test_the_limiter_raises_a_sound_but_keeps_its_peaks_under_the_ceiling(self):
        click = self.synth("click", "synth 0.002 square 500 gain -1 pad 0.5")
        hum = self.synth("hum", "synth 1 sine 300 gain -40")
        mixed = self.root / "mixed.wav"
        subprocess.run(["sox", "-m", "-v", "1", click, "-v", "1", hum, mixed], check=True)
        raised = self.root / "raised.wav"
        loudness.limit(mixed, raised, 30, -3)
        samples, _ = loudness.read(raised)
        self.assertLessEqual(numpy.abs(samples).max(), 10 ** (-3 / 20) + 1e-6)
        later = numpy.sqrt(numpy.mean(samples[48000 // 2 + 4800 :] ** 2))
        self.assertAlmostEqual(20 * numpy.log10(later), -40 - 3 + 30, delta=0.5)


class Bakes(Folder):
    def test_an_effect_comes_out_at_its_loudness_under_the_peak_limit(self):
        knock = {"synth": "0.05 brownnoise", "then": "lowpass 500"}
        gust = {"synth": "0.5 pinknoise"}
        bed = {"synth": "6 pinknoise", "then": "fade q 1 6 1"}
        recipes = {
            "knock": {"layers": [knock], "loudness": -24},
            "gust": {"layers": [gust], "loudness": -6, "peak": -1.5, "stereo": True},
            "bed": {"layers": [bed], "loop": 5, "loudness": -30},
        }
        for name, recipe in recipes.items():
            with self.subTest(name):
                sounds.bake_effect(self.root, name, recipe)
                clip = self.root / f"sound/effects/{name}.ogg"
                measure = loudness.integrated if "loop" in recipe else loudness.momentary_max
                self.assertAlmostEqual(measure(clip), recipe["loudness"], delta=0.5)
                highest = min(recipe.get("peak", sounds.EFFECT_PEAK) + 0.5, sounds.TRUE_PEAK)
                self.assertLessEqual(loudness.true_peak(clip), highest)
                self.assertEqual(loudness.info(clip), (2 if "stereo" in recipe else 1, sounds.RATE))

    def test_a_tune_that_plays_louder_is_baked_that_much_under_the_others(self):
        score = self.root / "tune.abc"
        head = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"
        for name, under in ("even", ""), ("under", "%%under 6\n"):
            with self.subTest(name):
                score.write_text(head + under + "%%MIDI program 0\nC E G c | c G E C |\n")
                sounds.bake_tune(self.root, score)
                clip = self.root / "sound/music/tune.ogg"
                expected = sounds.MUSIC_LOUDNESS - (6 if under else 0)
                self.assertAlmostEqual(loudness.integrated(clip), expected, delta=0.5)


class Shipped(unittest.TestCase):
    def test_no_clip_peaks_over_the_limit_and_no_tune_sits_off_zero(self):
        clips = sorted((BAKED / "sound").rglob("*.ogg"))
        self.assertTrue(clips)
        for clip in clips:
            with self.subTest(clip.stem):
                self.assertLessEqual(loudness.true_peak(clip), sounds.TRUE_PEAK)
                if clip.parent.name == "music":
                    samples, _ = loudness.read(clip)
                    self.assertLess(numpy.abs(samples.mean(axis=0)).max(), 1e-3)


if __name__ == "__main__":
    unittest.main()
