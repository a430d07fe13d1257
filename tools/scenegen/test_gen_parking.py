#!/usr/bin/env python3
"""Parking level descriptions that a bus could not finish stop the content build and
name the level."""

import copy
import unittest

from description_case import DescriptionCase


class BadParkingDescriptions(DescriptionCase):
    DESCRIPTION = "levels/parking.json"
    GENERATOR = "scenes/game_parking.py"

    def test_the_real_descriptions_build(self):
        rc, err, made = self.build(self.good)
        self.assertEqual(rc, 0, err)
        self.assertTrue(made)

    def test_faults_name_the_level_and_write_nothing(self):
        def markers(**rects):
            return lambda l: l.__setitem__("markers", rects)

        cases = [
            (4, lambda l: l["bay"].__setitem__("width", 3.2), "level 4: the bay (3.2 m) is narrower than the widest bus"),
            (2, lambda l: l["bay"].__setitem__("length", 13), "level 2: the bay (13 m) is too short"),
            # A down marker at the very mouth: a bus standing in the bay does not reach back to it.
            (5, markers(down=[-0.6, 0.6, -8, -7.2]), "level 5: the cubedown marker cannot be touched by a "),
            # Side markers out on the bay lines: a centred bus touches neither.
            (7, markers(right=[1.5, 1.9, -1, 1], left=[-1.9, -1.5, -1, 1]), "level 7: the cuberight marker cannot"),
            (9, markers(up=[-0.6, 0.6, 8.2, 9]), "level 9: the cubeup marker lies outside the bay"),
            (1, lambda l: l["path"].__setitem__(-1, [0, 30]), "level 1: the reference path does not end in the bay"),
            (8, lambda l: l["path"].__setitem__(1, [10, 39]), "level 8: the reference path does not run straight"),
            (11, lambda l: l.__setitem__("coneLane", {"lateral": 2.0, "from": 0, "to": 9}), "level 11: the cone lane"),
            (3, lambda l: l["path"].__setitem__(0, [-60, -18]), "level 3: the reference path leaves the lot at point 0"),
            (2, lambda l: l.pop("reverse"), "level 2: the bus starts facing against a path it drives forwards"),
            (4, lambda l: l.__setitem__("reverse", True), "level 4: the bus starts facing along a path it drives backwards"),
        ]
        for level, change, message in cases:
            with self.subTest(level=level, message=message):
                desc = copy.deepcopy(self.good)
                change(desc["levels"][level - 1])
                rc, err, made = self.build(desc)
                self.assertEqual(rc, 1, err)
                self.assertIn(message, err)
                self.assertFalse(made)

    def test_fifteen_levels_each_once(self):
        desc = copy.deepcopy(self.good)
        desc["levels"].pop()
        rc, err, _ = self.build(desc)
        self.assertEqual(rc, 1)
        self.assertIn("the parking mode has levels 1 to 15", err)


if __name__ == "__main__":
    unittest.main()
