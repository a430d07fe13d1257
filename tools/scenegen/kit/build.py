"""Turning a generator's objects into a scene file and the generators' command line.
Every scene goes through kit.scene.emit, which checks it against the registry first."""

import json
import os
import sys

from kit.registry import Registry
from kit.scene import SceneError, emit, write


def make_scene(roots, registry):
    """The scene file's content of ROOTS checked against REGISTRY."""
    return emit(roots, registry)


def build_file(build, description, out, registry):
    """Runs BUILD(DESCRIPTION, REGISTRY) -> roots and writes the checked scene to OUT.
    Returns the exit code: 0 written, 1 the description cannot be built, 2 unreadable."""
    try:
        scene = make_scene(build(description, registry), registry)
    except (OSError, json.JSONDecodeError) as e:
        print(f"{description}: {e}", file=sys.stderr)
        return 2
    except SceneError as e:
        print(f"{description}: {e}", file=sys.stderr)
        return 1
    except (KeyError, TypeError, ValueError) as e:
        print(f"{description}: the description is malformed: {e}", file=sys.stderr)
        return 1
    write(out, scene)
    return 0


def main(build, argv, usage):
    """A scene module's command line: DESCRIPTION OUT."""
    if len(argv) != 3:
        print(f"usage: {os.path.basename(argv[0])} {usage}", file=sys.stderr)
        return 2
    try:
        registry = Registry.load()
    except SceneError as e:
        print(e, file=sys.stderr)
        return 2
    return build_file(build, argv[1], argv[2], registry)


def generator_main(argv, tool, build, level_error):
    """The command line of a generator whose BUILD turns the read description into the
    emitted scene: TOOL DESCRIPTION.json OUT.json. A LEVEL_ERROR or a registry fault names
    the place and the fault; nothing is written unless the whole scene was built."""
    if len(argv) != 3:
        print(f"usage: {tool} LEVELS.json OUT.json", file=sys.stderr)
        return 2
    try:
        with open(argv[1], encoding="utf-8") as f:
            desc = json.load(f)
    except (OSError, json.JSONDecodeError) as e:
        print(f"{argv[1]}: {e}", file=sys.stderr)
        return 2
    try:
        scene = build(desc)
    except (level_error, SceneError) as e:
        print(f"{argv[1]}: {e}", file=sys.stderr)
        return 1
    except (KeyError, TypeError, ValueError, IndexError) as e:
        print(f"{argv[1]}: a level description is malformed: {e}", file=sys.stderr)
        return 1
    write(argv[2], scene)
    return 0
