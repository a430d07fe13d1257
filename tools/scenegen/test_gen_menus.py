#!/usr/bin/env python3
"""Menu descriptions that cannot be built stop the content build, name the file and
the fault, and write nothing."""

import copy
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
MENUS = os.path.join(HERE, "..", "..", "content", "menus")


def real(name):
    with open(os.path.join(MENUS, name), encoding="utf-8") as f:
        return json.load(f)


class BadMenuDescriptions(unittest.TestCase):
    def build(self, generator, desc):
        with tempfile.TemporaryDirectory() as tmp:
            src = os.path.join(tmp, "menu.json")
            with open(src, "w", encoding="utf-8") as f:
                json.dump(desc, f)
            out = os.path.join(tmp, "scene.json")
            run = subprocess.run([sys.executable, os.path.join(HERE, generator), src, out], capture_output=True,
                                 text=True)
            return run.returncode, run.stderr, os.path.exists(out)

    def test_faults_name_the_file_and_write_nothing(self):
        def changed(name, change):
            d = copy.deepcopy(real(name))
            change(d)
            return d

        cases = [
            ("scenes/vehicle_selection.py", changed("vehicle_shop.json", lambda d: d["prices"].pop()),
             "the price list needs 5 prices"),
            ("scenes/vehicle_selection.py", changed("vehicle_shop.json", lambda d: d.__setitem__("prices", [0, 9, 5, 7, 8])),
             "prices start at 0 for the first bus and never fall"),
            ("scenes/vehicle_selection.py", changed("vehicle_shop.json", lambda d: d.__setitem__("prices", [-1, 0, 1, 2, 3])),
             "prices start at 0"),
            ("scenes/main_manu.py", changed("hub.json", lambda d: d["slides"].pop()), "the slideshow needs four pictures"),
            ("scenes/main_manu.py", changed("hub.json", lambda d: d.pop("whatsNew")), "'whatsNew'"),
            ("scenes/mode_selection.py", changed("mode_selection.json", lambda d: d["modes"].pop(0)),
             "the modes must be the choices selParking, selCargo"),
            ("scenes/mode_selection.py", changed("mode_selection.json", lambda d: d["modes"][2].pop("scene")),
             "mode 'Route' needs either an op or a scene"),
            ("scenes/level_selection.py", changed("level_selection.json", lambda d: d["otherGames"].reverse()),
             "the other-game buttons call miniGame, CarGame, StuntGame, ArmiGame in that order"),
            ("scenes/level_sel_parking.py", changed("level_sel_parking.json", lambda d: d.pop("levels")), "'levels'"),
            ("scenes/splash.py", changed("splash.json", lambda d: d["consent"].pop("text")), "'text'"),
        ]
        for generator, desc, message in cases:
            with self.subTest(generator=generator, message=message):
                rc, err, made = self.build(generator, desc)
                self.assertEqual(rc, 1, err)
                self.assertIn("menu.json: ", err)
                self.assertIn(message, err)
                self.assertFalse(made)

    def test_an_unreadable_description_is_refused(self):
        with tempfile.TemporaryDirectory() as tmp:
            src = os.path.join(tmp, "menu.json")
            with open(src, "w", encoding="utf-8") as f:
                f.write("{\"title\": ")
            run = subprocess.run([sys.executable, os.path.join(HERE, "scenes/splash.py"), src,
                                  os.path.join(tmp, "out.json")], capture_output=True, text=True)
            self.assertEqual(run.returncode, 2)
            self.assertIn("menu.json", run.stderr)


if __name__ == "__main__":
    unittest.main()
