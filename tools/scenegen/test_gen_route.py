#!/usr/bin/env python3
"""Route descriptions that cannot be built stop the content build and name the level."""

import copy
import unittest

from description_case import DescriptionCase


class BadRoutes(DescriptionCase):
    DESCRIPTION = "levels/route.json"
    GENERATOR = "gen_route.py"

    def test_the_real_descriptions_build(self):
        rc, err, made = self.build(self.good)
        self.assertEqual(rc, 0, err)
        self.assertTrue(made)

    def test_faults_name_the_level_and_write_nothing(self):
        def level(n, change):
            def apply(desc):
                change(desc["levels"][n])
            return apply

        def race(change):
            return lambda desc: change(desc["race"])

        cases = [
            (level(4, lambda l: l.__setitem__("route", [[0, 0], [0, 150], [110, 150], [110, 180]])),
             "route level index 4: the station cannot be reached facing it: the last straight is 30 m"),
            (level(2, lambda l: l.update(route=[[0, 0], [0, 140], [30, 60]], obstacles=[], traffic=[], parked=[])),
             "route level index 2: the reference path leaves the road near (5, 102)"),
            (level(10, lambda l: l.pop("bay")), "route level index 10: the mid-route bay is missing"),
            (level(14, lambda l: l.pop("bay")), "route level index 14: the mid-route bay is missing"),
            (level(3, lambda l: l.__setitem__("bay", 60)), "route level index 3: a mid-route bay works only in"),
            (level(10, lambda l: l.__setitem__("bay", 250)), "route level index 10: the mid-route bay must lie"),
            (level(5, lambda l: l["obstacles"].append([145, 3.8, "cone"])), "route level index 5: obstacle 3 lies in"),
            (level(1, lambda l: l.__setitem__("route", [[0, 0], [50, 200]])), "route level index 1: a route starts"),
            (race(lambda r: r.__setitem__("route", [[0, 0], [0, 220], [140, 220], [140, 250]])),
             "the race: the station cannot be reached facing it"),
            (lambda d: d["levels"].pop(7), "route levels must be numbered 0 to 15"),
        ]
        for change, message in cases:
            with self.subTest(message=message):
                desc = copy.deepcopy(self.good)
                change(desc)
                rc, err, made = self.build(desc)
                self.assertEqual(rc, 1, err)
                self.assertIn(message, err)
                self.assertFalse(made)


if __name__ == "__main__":
    unittest.main()
