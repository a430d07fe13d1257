#!/usr/bin/env python3
"""Route menu and garage descriptions that cannot be built stop the content build and say why."""

import copy
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
MENUS = os.path.join(HERE, "..", "..", "content", "menus")


def build(generator, desc):
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "desc.json")
        with open(src, "w", encoding="utf-8") as f:
            f.write(desc if isinstance(desc, str) else json.dumps(desc))
        out = os.path.join(tmp, "scene.json")
        run = subprocess.run([sys.executable, os.path.join(HERE, "scenes", generator), src, out], capture_output=True,
                             text=True)
        return run.returncode, run.stderr, os.path.exists(out)


class BadDescriptions(unittest.TestCase):
    def good(self, name):
        with open(os.path.join(MENUS, name), encoding="utf-8") as f:
            return json.load(f)

    def test_faults_are_named_and_nothing_is_written(self):
        cases = [
            ("route_menu.py", "route_menu.json", lambda d: d.__setitem__("levels", 14), 1,
             "levels: the 14 locks need 15 levels or more, got 14"),
            ("route_menu.py", "route_menu.json", lambda d: d["portraits"].pop(), 1,
             "portraits: matchmaking runs 8 portraits, got 7"),
            ("route_menu.py", "route_menu.json", lambda d: d["steering"].reverse(), 1, "steering: the choices"),
            ("route_menu.py", "route_menu.json", lambda d: d.pop("title"), 1, "the description is malformed"),
            ("route_garage.py", "route_garage.json", lambda d: d["buses"].pop(), 1,
             "buses: the garage sells 5 buses, got 4"),
            ("route_garage.py", "route_garage.json", lambda d: d["buses"][2].__setitem__("fleet", "Tram"), 1,
             "buses[2]: no bus 'Tram' in the fleet"),
            ("route_garage.py", "route_garage.json", lambda d: d.__setitem__("next", ""), 1,
             "next: the loading panel needs a scene"),
        ]
        for generator, name, change, code, message in cases:
            with self.subTest(message=message):
                desc = copy.deepcopy(self.good(name))
                change(desc)
                rc, err, made = build(generator, desc)
                self.assertEqual(rc, code, err)
                self.assertIn(message, err)
                self.assertFalse(made)

    def test_broken_json_names_its_place(self):
        rc, err, made = build("route_garage.py", '{"buses": [')
        self.assertEqual(rc, 2)
        self.assertIn("desc.json: Expecting value: line 1", err)
        self.assertFalse(made)


if __name__ == "__main__":
    unittest.main()
