#!/usr/bin/env python3
"""Builds the parking level list "LevelSelParking" from content/menus/level_sel_parking.json.

Usage: gen_level_sel_parking.py DESCRIPTION.json OUT.json
"""

import sys

import level_list
from menu_ui import main


def build(desc):
    return level_list.build(desc, "LevelSelParking", ("miniGame", "CarGame", "StuntGame"))


if __name__ == "__main__":
    sys.exit(main(build, sys.argv, "gen_level_sel_parking.py"))
