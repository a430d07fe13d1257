#!/usr/bin/env python3
"""Builds the mode choice "ModeSelection" from content/menus/mode_selection.json: a card
per mode (the route mode's opens its own menu), the way back to the vehicle screen, and the loading overlay.

Usage: scenes/mode_selection.py DESCRIPTION.json OUT.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit import build  # noqa: E402
from menus.ui import (  # noqa: E402
    CARD, GREEN, GREY, WHITE, YELLOW, action_button, Call, element, image,
    MenuError, Obj, read, Ref, Screen, text
)

OPS = ("selParking", "selCargo")


def screen(desc):
    s = Screen(title=desc["title"])
    mode = s.root(Obj("Modes"))
    c = s.canvas
    modes = desc["modes"]
    for m in modes:
        if ("op" in m) == ("scene" in m):
            raise MenuError(f"mode {m['name']!r} needs either an op or a scene")
    if sorted(m["op"] for m in modes if "op" in m) != sorted(OPS):
        raise MenuError(f"the modes must be the choices {', '.join(OPS)}, once each")
    switch = None
    choices = []
    width = 1160 / len(modes)
    for i, m in enumerate(modes):
        x = (i - (len(modes) - 1) / 2) * width
        card = element(c, m["name"].replace(" ", ""), "centre", (x, 10), (width - 30, 400))
        image(card, sprite="ui_panel", color=CARD, hit=False)
        icon = element(card, "Icon", "top", (0, -100), (140, 140))
        image(icon, sprite=m["icon"], sliced=False, hit=False)
        text(card, "Name", m["name"], anchor="top", pos=(0, -205), box=(width - 50, 50), font_size=28, color=YELLOW)
        body = element(card, "Text", "top", (0, -262), (width - 70, 64))
        body.comp("Text", text=m["text"], font="DejaVuSans", fontSize=21, alignment="middle-center", color=WHITE)
        if "op" in m:
            calls = [Call(mode, f"modeSelection.{m['op']}")]
        else:
            # A mode with a menu of its own: the route mode keeps its own garage and coins.
            switch = switch or s.root(Obj("SceneSwitch")).comp("SceneSwitch")
            calls = [Call(switch, "SceneSwitch.loadNamed", m["scene"])]
        choices.append(action_button(card, "Choose", "bottom", (0, 55), (260, 72), calls, "Play", color=GREEN))
    action_button(c, "Back", "bottom-left", (130, 130), (200, 76), [Call(mode, "modeSelection.back")], "Back",
                  color=GREY, action="Back")
    overlay = s.loading_overlay()
    mode.comp("modeSelection", Loading=Ref(overlay))
    # The first mode's card is the main choice.
    s.keyboard_focus(main=choices[:1])
    return s.finish()


def build_roots(description, registry):
    return screen(read(description))


if __name__ == "__main__":
    sys.exit(build.main(build_roots, sys.argv, "DESCRIPTION.json OUT.json"))
