#!/usr/bin/env python3
"""Older name of scenes/game_scene.py and levels/transport.py: importable, and run as
gen_transport.py LEVELS.json OUT.json it builds "gameScene"."""

import os
import sys

from levels.transport import *  # noqa: F401,F403
from scenes.game_scene import SceneBuilder, build_roots  # noqa: F401
from kit import build

if __name__ == "__main__":
    sys.argv[0] = os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenes", "game_scene.py")
    sys.exit(build.main(build_roots, sys.argv, "LEVELS.json OUT.json"))
