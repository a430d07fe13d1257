#!/usr/bin/env python3
"""Builds the mode choice "ModeSelection" from content/menus/mode_selection.json: a card
per mode, the way back to the vehicle screen, and the loading overlay.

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
    if sorted(m["op"] for m in modes) != sorted(OPS):
        raise MenuError(f"the modes must be the choices {', '.join(OPS)}, once each")
    for i, m in enumerate(modes):
        x = -250 if i == 0 else 250
        card = element(c, m["name"].replace(" ", ""), "centre", (x, 10), (440, 400))
        image(card, sprite="ui_panel", color=CARD, hit=False)
        icon = element(card, "Icon", "top", (0, -110), (150, 150))
        image(icon, sprite=m["icon"], sliced=False, hit=False)
        text(card, "Name", m["name"], anchor="top", pos=(0, -225), box=(420, 50), font_size=32, color=YELLOW)
        body = element(card, "Text", "top", (0, -280), (400, 60))
        body.comp("Text", text=m["text"], font="DejaVuSans", fontSize=22, alignment="middle-center", color=WHITE)
        action_button(card, "Choose", "bottom", (0, 55), (260, 72), [Call(mode, f"modeSelection.{m['op']}")], "Play",
                      color=GREEN)
    action_button(c, "Back", "bottom-left", (130, 130), (200, 76), [Call(mode, "modeSelection.back")], "Back",
                  color=GREY, action="Back")
    overlay = s.loading_overlay()
    mode.comp("modeSelection", Loading=Ref(overlay))
    s.keyboard_focus()
    return s.finish()


def build_roots(description, registry):
    return screen(read(description))


if __name__ == "__main__":
    sys.exit(build.main(build_roots, sys.argv, "DESCRIPTION.json OUT.json"))
