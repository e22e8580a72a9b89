"""Bakes small topic files: what the game will read, and the mistakes that must stop the bake."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/bake"))

from job import BakeError
from kinds import text


def phrase(words, without=None, more=""):
    return "{" + more + ", ".join(f"{code}: {words}" for code in text.CODES if code != without) + "}"


class TextBake(unittest.TestCase):
    def bake(self, *topics):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (root / "source/text").mkdir(parents=True)
        for number, topic in enumerate(topics):
            (root / f"source/text/topic{number}.yaml").write_text(topic)
        for job in text.jobs(root / "source"):
            job.function(root / "out", *job.args)
        return root / "out/text"

    def test_writes_the_files_that_the_game_reads(self):
        out = self.bake(
            f"subtitles: {{Film_: [{{seconds: 1.5}}, {phrase('猫', more='seconds: 2, ')}]}}",
            f"prologues: {{1: {phrase('No')}}}",
        )
        self.assertEqual((out / "Subtitles/Film_JP.txt").read_text(), "$1.5\n猫$2\n")
        self.assertEqual((out / "Prologues/Prologue_1DE.txt").read_text(), "No")

    def test_mistakes_stop_it(self):
        key = f"texts: {{Key: {phrase('a')}}}"
        cases = {
            "topic0.yaml:2: missing: ru": [f"texts:\n  Key: {phrase('a', without='ru')}"],
            'topic1.yaml:1: "Key" is already defined': [key, key],
            "no glyph for": [f"tips: [{phrase('🐈')}]"],
            "is no language": [f"tips: [{phrase('one, two')}]"],
            "without any of": [f"subtitles: {{F: [{phrase('5$', more='seconds: 1, ')}]}}"],
            "seconds must be a number": ["subtitles: {F: [{seconds: soon}]}"],
        }
        for cause, topics in cases.items():
            with self.subTest(cause), self.assertRaisesRegex(BakeError, cause):
                self.bake(*topics)


if __name__ == "__main__":
    unittest.main()
