#!/usr/bin/env python3
"""Generates every generated scene of content/scenes from its description.

    build_all.py          write the scenes
    build_all.py --check  fail when a committed scene differs from what its description gives
"""

import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

# scene file <- (generator, description)
GENERATED = {
    "content/scenes/gameScene.json": ("gen_transport.py", "content/levels/transport.json"),
    "content/scenes/gameParking.json": ("gen_parking.py", "content/levels/parking.json"),
    "content/scenes/routeMenu.json": ("gen_route_menu.py", "content/menus/route_menu.json"),
    "content/scenes/routeGarage.json": ("gen_route_garage.py", "content/menus/route_garage.json"),
    "content/scenes/splash.json": ("gen_splash.py", "content/menus/splash.json"),
    "content/scenes/mainManu.json": ("gen_hub.py", "content/menus/hub.json"),
    "content/scenes/VehicleSelection.json": ("gen_vehicle_shop.py", "content/menus/vehicle_shop.json"),
    "content/scenes/ModeSelection.json": ("gen_mode_selection.py", "content/menus/mode_selection.json"),
    "content/scenes/LevelSelParking.json": ("gen_level_sel_parking.py", "content/menus/level_sel_parking.json"),
    "content/scenes/LevelSelection.json": ("gen_level_selection.py", "content/menus/level_selection.json"),
    "content/scenes/routeLevel.json": ("gen_route.py", "content/levels/route.json"),
}


def generate(generator, description, out):
    cmd = [sys.executable, os.path.join(HERE, generator), os.path.join(ROOT, description), out]
    return subprocess.run(cmd).returncode


def main(argv):
    check = "--check" in argv
    status = 0
    for scene, (generator, description) in GENERATED.items():
        target = os.path.join(ROOT, scene)
        if not check:
            rc = generate(generator, description, target)
            status = status or rc
            continue
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, os.path.basename(scene))
            rc = generate(generator, description, out)
            if rc != 0:
                status = rc
            elif not os.path.exists(target) or not filecmp.cmp(out, target, shallow=False):
                print(f"{scene} is not what {description} gives: run tools/scenegen/build_all.py", file=sys.stderr)
                status = 1
    if check and status == 0:
        print("generated scenes are up to date")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
