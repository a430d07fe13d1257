#!/usr/bin/env python3
"""Generates every generated scene of content/scenes from its description, each checked
against the game's component registry (content/registry.json) before it is written.

    build_all.py                 write the scenes
    build_all.py --check         fail when a committed scene differs from what its description gives
    build_all.py --game BINARY   first write content/registry.json from `BINARY --list-components`
    build_all.py --check --game BINARY
                                 also fail when content/registry.json is not what BINARY registers
"""

import filecmp
import importlib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

from kit.build import build_file  # noqa: E402
from kit.registry import DEFAULT_PATH, Registry  # noqa: E402
from kit.scene import SceneError  # noqa: E402

# scene file <- (scene module under scenes/, or a generator script NAME.py, description)
GENERATED = {
    "content/scenes/gameScene.json": ("game_scene", "content/levels/transport.json"),
    "content/scenes/gameParking.json": ("game_parking", "content/levels/parking.json"),
    "content/scenes/routeMenu.json": ("route_menu", "content/menus/route_menu.json"),
    "content/scenes/routeGarage.json": ("route_garage", "content/menus/route_garage.json"),
    "content/scenes/splash.json": ("splash", "content/menus/splash.json"),
    "content/scenes/mainManu.json": ("main_manu", "content/menus/hub.json"),
    "content/scenes/VehicleSelection.json": ("vehicle_selection", "content/menus/vehicle_shop.json"),
    "content/scenes/ModeSelection.json": ("mode_selection", "content/menus/mode_selection.json"),
    "content/scenes/LevelSelParking.json": ("level_sel_parking", "content/menus/level_sel_parking.json"),
    "content/scenes/LevelSelection.json": ("level_selection", "content/menus/level_selection.json"),
    "content/scenes/routeLevel.json": ("gen_route.py", "content/levels/route.json"),
    "content/scenes/controlLayout.json": ("control_layout", "content/menus/control_layout.json"),
}

REGISTRY = os.path.relpath(DEFAULT_PATH, ROOT)


def registered(game):
    """The registry text the game binary prints, or None when it cannot be run."""
    try:
        run = subprocess.run([game, "--list-components"], capture_output=True, text=True)
    except OSError as e:
        print(f"{game}: {e}", file=sys.stderr)
        return None
    if run.returncode != 0:
        print(f"{game} --list-components failed: {run.stderr.strip()}", file=sys.stderr)
        return None
    return run.stdout


def refresh_registry(game, check):
    """Writes (or, with CHECK, compares) content/registry.json; the exit code."""
    text = registered(game)
    if text is None:
        return 2
    if check:
        with open(DEFAULT_PATH, encoding="utf-8") as f:
            if f.read() != text:
                print(f"{REGISTRY} is not what the game registers: run "
                      f"tools/scenegen/build_all.py --game {game}", file=sys.stderr)
                return 1
        return 0
    with open(DEFAULT_PATH, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


def generate(module, description, out, registry):
    if module.endswith(".py"):
        # A generator script checks against content/registry.json through kit.scene.emit.
        cmd = [sys.executable, os.path.join(HERE, module), os.path.join(ROOT, description), out]
        return subprocess.run(cmd).returncode
    scene = importlib.import_module("scenes." + module)
    return build_file(scene.build_roots, os.path.join(ROOT, description), out, registry)


def main(argv):
    check = "--check" in argv
    game = None
    if "--game" in argv:
        at = argv.index("--game") + 1
        if at >= len(argv):
            print("--game needs the game binary", file=sys.stderr)
            return 2
        game = argv[at]
    status = refresh_registry(game, check) if game else 0
    if status == 2:
        return status
    try:
        registry = Registry.load()
    except SceneError as e:
        print(e, file=sys.stderr)
        return 2
    for scene, (module, description) in GENERATED.items():
        target = os.path.join(ROOT, scene)
        if not check:
            status = status or generate(module, description, target, registry)
            continue
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, os.path.basename(scene))
            rc = generate(module, description, out, registry)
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
