#!/usr/bin/env python3
"""Builds the splash scene "splash" from content/menus/splash.json: the title, the
loading bar that fills over the splash's wait, the consent panel with its policy link,
and the advertising start-up, which runs only once consent is given.

Usage: scenes/splash.py DESCRIPTION.json OUT.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit import build, settings  # noqa: E402
from menus.ui import (  # noqa: E402
    GREEN, GREY, WHITE, action_button, Call, element, image, Obj, panel, read, Ref, Screen, text
)


def screen(desc):
    s = Screen()
    ads = s.root(Obj("Advertising")).comp("InitializeVendrix", **settings.advert_identifiers())
    splash = s.root(Obj("Splash"))
    c = s.canvas
    text(c, "Title", desc["title"], pos=(0, 120), box=(900, 130), font_size=96, color=[1.0, 0.82, 0.2, 1.0])
    text(c, "Subtitle", desc["subtitle"], pos=(0, 30), box=(900, 60), font_size=34)
    bar = element(c, "LoadingBar", "bottom", (0, 150), (640, 34))
    image(bar, sprite="ui_bar", color=[0.32, 0.35, 0.42, 1.0], hit=False)
    fill = element(bar, "Fill", "centre", (0, 0), (0, 0), stretch=True)
    image(fill, sprite="ui_bar", color=GREEN, hit=False, fillMethod="horizontal", fillAmount=0.0)
    fill.comp("Animation", enabled=False, clip="fill", duration=float(desc["loadingSeconds"]), **{"from": 0.0},
              to=1.0)
    text(c, "LoadingLabel", "Loading...", anchor="bottom", pos=(0, 200), box=(640, 44), font_size=26)

    consent = desc["consent"]
    shade, card = panel(c, "ConsentPanel", consent["title"], (780, 460), active=True)
    body = element(card, "Text", "centre", (0, 20), (700, 230))
    body.comp("Text", text=consent["text"], font="DejaVuSans", fontSize=26, alignment="middle-center", color=WHITE)
    action_button(card, "Policy", "bottom", (-170, 70), (280, 76), [Call(splash, "sploading.viewpermissions")],
                  "Privacy policy", color=GREY)
    accept = action_button(card, "Accept", "bottom", (170, 70), (280, 76),
                  [Call(ads, "InitializeVendrix.Consented"), Call(splash, "sploading.acceptpermission")], "Accept",
                  color=GREEN, action="Go")
    splash.comp("sploading", permissionpannel=Ref(shade), fillbar=Ref(fill))
    s.keyboard_focus(main=[accept])
    return s.finish()


def build_roots(description, registry):
    return screen(read(description))


if __name__ == "__main__":
    sys.exit(build.main(build_roots, sys.argv, "DESCRIPTION.json OUT.json"))
