#!/usr/bin/env python3
"""Builds the parking level list "LevelSelParking" from content/menus/level_sel_parking.json.

Usage: scenes/level_sel_parking.py DESCRIPTION.json OUT.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from menus import level_list  # noqa: E402
from kit import build  # noqa: E402
from menus.ui import read  # noqa: E402


def screen(desc):
    return level_list.screen(desc, "LevelSelParking", ("miniGame", "CarGame", "StuntGame"))


def build_roots(description, registry):
    return screen(read(description))


if __name__ == "__main__":
    sys.exit(build.main(build_roots, sys.argv, "DESCRIPTION.json OUT.json"))
