"""The harness of the tests that feed level descriptions to a scene generator: the real
description, and a build of a changed copy that reports the exit code, the error text and
whether a scene was written."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "..", "content")


class DescriptionCase(unittest.TestCase):
    DESCRIPTION = ""  # under content/, e.g. "levels/parking.json"
    GENERATOR = ""  # under tools/scenegen/, e.g. "scenes/game_parking.py"

    def setUp(self):
        with open(os.path.join(CONTENT, self.DESCRIPTION), encoding="utf-8") as f:
            self.good = json.load(f)

    def build(self, desc):
        with tempfile.TemporaryDirectory() as tmp:
            src = os.path.join(tmp, "levels.json")
            with open(src, "w", encoding="utf-8") as f:
                json.dump(desc, f)
            out = os.path.join(tmp, "scene.json")
            run = subprocess.run([sys.executable, os.path.join(HERE, self.GENERATOR), src, out],
                                 capture_output=True, text=True)
            return run.returncode, run.stderr, os.path.exists(out)
