#!/usr/bin/env python3
"""Writes random but valid scenario files that play the game like a restless child.

    gen_monkey.py --seed S --events N [--scene NAME] OUT.scn

Each event is a tap on a button on show (picked by the game's own seeded random numbers),
a tap or a drag anywhere, a key, a focus or pause change, or a wait; after every event the
file checks the game's invariants (`expect invariants`). Scene changes happen only through
the game's own buttons and keys. The same seed writes the same file.
"""

import argparse
import random
import sys

KEYS = ("escape", "up", "down", "left", "right", "space")
SCREEN = (1280, 720)


def point(rng):
    return rng.randrange(SCREEN[0]), rng.randrange(SCREEN[1])


def tap_anywhere(rng):
    x, y = point(rng)
    return [f"pointer down {x} {y}", "frames 1", "pointer up", "frames 1"]


def drag(rng):
    x, y = point(rng)
    lines = [f"pointer down {x} {y}", "frames 1"]
    for _ in range(rng.randrange(1, 6)):
        x = min(max(x + rng.randrange(-200, 201), 0), SCREEN[0] - 1)
        y = min(max(y + rng.randrange(-200, 201), 0), SCREEN[1] - 1)
        lines += [f"pointer move {x} {y}", "frames 1"]
    return lines + ["pointer up", "frames 1"]


def key(rng):
    k = rng.choice(KEYS)
    if rng.random() < 0.5:
        return [f"key tap {k}", "frames 1"]
    return [f"key down {k}", f"frames {rng.randrange(2, 40)}", f"key up {k}", "frames 1"]


def application(rng):
    pair = rng.choice((("focus lost", "focus gained"), ("app pause", "app resume")))
    return [pair[0], f"frames {rng.randrange(1, 10)}", pair[1], "frames 1"]


def wait(rng):
    return [f"wait {rng.choice((0.1, 0.5, 1, 2, 2.5, 3))}"]


EVENTS = ((tap_any := lambda rng: ["tap-any-button"]), 45), (tap_anywhere, 12), (drag, 8), (key, 15), \
    (application, 4), (wait, 16)


def scenario(seed, events, scene):
    rng = random.Random(seed)
    kinds = [e for e, _ in EVENTS]
    weights = [w for _, w in EVENTS]
    out = [f"# monkey run: seed {seed}, {events} events from {scene} (tools/monkey/gen_monkey.py)",
           f"seed {seed}", f"load {scene}", "frames 2", "expect invariants"]
    for n in range(events):
        out += rng.choices(kinds, weights)[0](rng)
        out.append("expect invariants")
        if n % 200 == 199:
            out.append("log clear")
    return "\n".join(out) + "\n"


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--events", type=int, default=1000)
    p.add_argument("--scene", default="splash")
    p.add_argument("out")
    a = p.parse_args(argv)
    if a.events < 0 or a.seed < 0:
        p.error("seed and events cannot be negative")
    with open(a.out, "w", encoding="utf-8") as f:
        f.write(scenario(a.seed, a.events, a.scene))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
