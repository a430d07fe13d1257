#!/usr/bin/env python3
"""Level descriptions that cannot be built stop the content build and name the level."""

import copy
import unittest

from description_case import DescriptionCase


class BadDescriptions(DescriptionCase):
    DESCRIPTION = "levels/transport.json"
    GENERATOR = "scenes/game_scene.py"

    def broken(self, level, change):
        desc = copy.deepcopy(self.good)
        change(desc["levels"][level - 1])
        return self.build(desc)

    def test_the_real_descriptions_build(self):
        rc, err, made = self.build(self.good)
        self.assertEqual(rc, 0, err)
        self.assertTrue(made)

    def test_faults_name_the_level_and_write_nothing(self):
        cases = [
            (3, lambda l: l.pop("drop"), "level 3: the description has no 'drop' target"),
            (4, lambda l: l.__setitem__("route", [[0, 0], [0, 150], [110, 150], [110, 180]]), "level 4: "),
            (5, lambda l: l.__setitem__("pick", 400), "level 5: the pick-up must lie"),
            (6, lambda l: l["bay"].__setitem__("width", 2.0), "level 6: the bay is too small"),
            (7, lambda l: l["bay"].__setitem__("length", 15.0), "level 7: the bay must be at least 15.5 m by 3.75 m"),
            (7, lambda l: l["obstacles"].append([141, -0.75, "cone"]), "level 7: obstacle 5 lies in a corner"),
            (2, lambda l: l.__setitem__("traffic", [["cross", 1, 5]]), "level 2: traffic lane 'cross'"),
            (8, lambda l: l.__setitem__("finish", "garage"), "level 8: the finish 'garage' is neither"),
            (5, lambda l: l.__setitem__("finish", "endpoint") or l.pop("pick"), "level 5: the description has no 'pick'"),
        ]
        for level, change, message in cases:
            with self.subTest(level=level, message=message):
                rc, err, made = self.broken(level, change)
                self.assertEqual(rc, 1)
                self.assertIn(message, err)
                self.assertFalse(made)

    def test_a_bay_on_a_short_last_straight_is_unreachable(self):
        def short_end(l):
            l["route"] = [[0, 0], [0, 140], [40, 140]]
            l["drop"] = 100

        rc, err, _ = self.broken(2, short_end)
        self.assertEqual(rc, 1)
        self.assertIn("level 2: the bay is unreachable", err)


if __name__ == "__main__":
    unittest.main()
