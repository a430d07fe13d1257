#!/usr/bin/env python3
"""Builds the passenger transport level list "LevelSelection" from
content/menus/level_selection.json.

Usage: gen_level_selection.py DESCRIPTION.json OUT.json
"""

import sys

import level_list
from menu_ui import main


def build(desc):
    return level_list.build(desc, "LevelSelection", ("miniGame", "CarGame", "StuntGame", "ArmiGame"))


if __name__ == "__main__":
    sys.exit(main(build, sys.argv, "gen_level_selection.py"))
