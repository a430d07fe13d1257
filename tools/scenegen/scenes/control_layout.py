#!/usr/bin/env python3
"""The control layout screen "controlLayout", from content/menus/control_layout.json.

Usage: control_layout.py LAYOUT.json OUT.json

The ten controls are the level HUD's own (levels/transport_hud.py), in their places and
at their default size, so a control dragged here lands on the same pixel in a level.
Each carries its selection marker as its first child, a button bound to its buttonIndex
(press: select, release: show the marker) and a mousedrag. Behind them a bus stands on a
road as the level's view; the selected control's opacity and size sliders sit at the
top, with Back and Reset beside them.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit import build  # noqa: E402
from kit.fleet import FLEET  # noqa: E402
from kit.scene import Call, Obj, Ref, SceneError  # noqa: E402
from kit.ui import (  # noqa: E402
    BLUE, DARK, GREEN, WHITE, YELLOW, button, canvas, element, image, keyboard_focus, layer, text
)
from levels import layout_controls  # noqa: E402
from levels.transport_hud import Hud  # noqa: E402

BACKDROP = [0.52, 0.74, 0.95, 1.0]
# What a level gives a control that the layout screen leaves out.
LEVEL_ONLY = {"Button", "KeyShortcut", "SteeringWheel", "DrivingControls"}


def look_at(eye, target):
    dx, dy, dz = (t - e for t, e in zip(target, eye))
    return (math.degrees(math.atan2(-dy, math.hypot(dx, dz))), math.degrees(math.atan2(dx, dz)), 0.0)


def level_controls():
    """The ten controls of the transport HUD, as a level lays them out."""
    h = Hud()
    stand_in = Obj("Stand-in")
    stand_in.controller = Obj("Controller")
    stand_in.chase_camera = Obj("Camera")
    h.finish(stand_in)
    return layout_controls.hud_controls(h.canvas)


def strip(o):
    o.components = [(t, f) for t, f in o.components if t not in LEVEL_ONLY]
    o.children = [c for c in o.children if c.name != "KeyHint"]
    for c in o.children:
        strip(c)


def fields_of(o, type_name):
    return next(f for t, f in o.components if t == type_name)


class LayoutBuilder:
    def __init__(self, desc, registry):
        self.desc = desc
        count = registry.constant("buttonset.controlCount")
        scale = registry.constant("buttonset.defaultScale")
        if count != len(layout_controls.CONTROL_NAMES) or abs(scale - layout_controls.DEFAULT_SCALE) > 1e-6:
            raise SceneError("the game's control count or default size is not what levels/layout_controls.py has")
        for name in ("opacity", "size"):
            r = desc[name]
            if not r["min"] < r["max"]:
                raise SceneError(f"{name}: the slider's min must lie below its max")
        if not desc["size"]["min"] <= scale <= desc["size"]["max"]:
            raise SceneError("size: the range must hold the default size")
        fleet = {b["name"]: b for b in FLEET}
        if desc["preview"]["fleet"] not in fleet:
            raise SceneError(f"preview.fleet: no bus {desc['preview']['fleet']!r} in the fleet")
        self.bus_art = fleet[desc["preview"]["fleet"]]

    def build(self):
        view = self.preview()
        self.layout = Obj("Layout")
        self.nav = Obj("Navigation")
        self.nav.comp("SceneSwitch")
        # The level HUD's scaling, so every control has the same size and place in both.
        c = canvas("Canvas", expand=True)
        self.controls = self.place_controls(c)
        self.slider_panel(c)
        self.buttons(c)
        for i, control in enumerate(self.controls):
            self.wire(control, i)
        # The defaults are recorded (buttonReset) before the stored arrangement moves a control.
        refs = [Ref(x) for x in self.controls]
        self.layout.comp("buttonReset", buttons=refs)
        self.layout.comp("buttonset", buttons=refs)
        # The keys reach the sliders on show first, then the controls, Back and Reset.
        focus = keyboard_focus(c, self.alphas)
        return view + [self.layout, self.nav, c, focus]

    def preview(self):
        env = Obj("Environment")
        env.add(Obj("Sun", rot=(50, 35, 0))).comp("Light", color=[1.0, 0.97, 0.9, 1.0], intensity=1.1, shadows=True)
        env.comp("RenderSettings", fog=False)
        env.add(Obj("Grass", scale=(0.6, 1, 0.6))).comp("MeshRenderer", mesh="ground_grass", material="art_grass")
        road = env.add(Obj("Road"))
        for k in range(9):
            road.add(Obj(f"Piece{k}", pos=(0, 0.01, (k - 4) * 10.0))).comp("MeshRenderer", mesh="road_straight",
                                                                         material="art_world")
        art = self.bus_art
        body = Obj("PreviewBus", pos=(0, 0.02, 0))
        body.comp("MeshRenderer", mesh=art["body"], material="art_vehicle")
        for w, wheel in enumerate(art["wheels"]):
            x, y, z = wheel["pos"]
            body.add(Obj(f"Wheel{w}", pos=(x, y, z), yaw=180 if x < 0 else 0)).comp(
                "MeshRenderer", mesh=art["wheel"], material="art_vehicle")
        p = self.desc["preview"]
        cam = Obj("MainCam", pos=tuple(p["eye"]), rot=look_at(p["eye"], p["target"]))
        cam.comp("Camera", fieldOfView=50.0, nearClip=0.3, farClip=300.0, clear="color", clearColor=BACKDROP)
        cam.comp("AudioListener")
        watch = Obj("FocusWatch").comp("AppPaused")
        return [env, body, cam, watch]

    def place_controls(self, c):
        controls = level_controls()
        wheel = layout_controls.CONTROL_NAMES.index("SteeringWheel")
        for control in controls:
            control.parent = None
            strip(control)
        fields_of(controls[-1], "Image")["raycastTarget"] = True
        for i, control in enumerate(controls):
            if i == wheel:
                # The wheel stands where the steering arrows do (they are alternatives in
                # a level): it draws beneath them, on a layer of its own.
                below = layer(c, "WheelLayer")
                below.comp("Canvas", sortOrder=-1, overrideSorting=True)
                below.add(control)
            else:
                c.add(control)
        return controls

    def wire(self, control, i):
        k = 1.0 / layout_controls.DEFAULT_SCALE
        w = fields_of(control, "RectTransform")["sizeDelta"][0]
        marker = Obj("Selected", active=False)
        marker.parent = control
        control.children.insert(0, marker)
        marker.comp("RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0.5], sizeDelta=[w, 12 * k],
                    anchoredPosition=[0, -14 * k])
        image(marker, sprite="ui_bar", color=YELLOW, hit=False)
        control.comp("Button", interactable=True, onDown=[Call(control, "buttonIndex.brakedown", i)],
                     onUp=[Call(control, "buttonIndex.brakeUp")])
        control.comp("buttonIndex", Buttons=[Ref(x) for x in self.controls],
                     AlphaSliders=[Ref(s) for s in self.alphas], ScaleSliders=[Ref(s) for s in self.scales])
        control.comp("mousedrag")

    def slider_panel(self, c):
        p = element(c, "SliderPanel", "top", (-110, -165), (620, 170))
        image(p, color=DARK, hit=False)
        text(p, "Hint", self.desc["hint"], anchor="top", pos=(0, -25), box=(600, 36), font_size=22, color=YELLOW)
        text(p, "OpacityLabel", "Opacity", anchor="left", pos=(75, 10), box=(130, 40), font_size=24)
        text(p, "SizeLabel", "Size", anchor="left", pos=(75, -45), box=(130, 40), font_size=24)
        self.alphas, self.scales = [], []
        for i, control in enumerate(self.controls):
            alpha = fields_of(control, "Image")["color"][3]
            self.alphas.append(self.slider(p, f"Opacity{i}", (360, 10), "opacity", alpha, "buttonAlpha", control, i))
            self.scales.append(self.slider(p, f"Size{i}", (360, -45), "size", layout_controls.DEFAULT_SCALE,
                                           "buttonScale", control, i))

    def slider(self, parent, name, pos, kind, value, component, control, j):
        r = self.desc[kind]
        s = element(parent, name, "left", pos, (400, 28))
        image(s, sprite="ui_bar", color=[0.3, 0.33, 0.4, 1.0])
        fill = layer(s, "Fill")
        image(fill, sprite="ui_bar", color=GREEN, hit=False)
        handle = element(s, "Handle", "centre", (0, 0), (40, 40))
        image(handle, sprite="ui_circle", color=WHITE, sliced=False, hit=False)
        s.comp("Slider", minValue=float(r["min"]), maxValue=float(r["max"]), value=float(value), fillRect=Ref(fill),
               handleRect=Ref(handle))
        s.comp(component, alpha=float(value), volume=Ref(s), btn=Ref(control), j=j)
        return s

    def buttons(self, c):
        button(c, "Back", "top-left", (110, -130), (180, 70), "ui_button", BLUE,
               on_click=[Call(self.nav, "SceneSwitch.loadIndex", int(self.desc["back"]))], label="Back",
               action="Back")
        button(c, "Reset", "top-left", (110, -215), (180, 70), "ui_button", BLUE,
               on_click=[Call(self.layout, "buttonReset.resetButton")], label="Reset")


def build_roots(description, registry):
    with open(description, encoding="utf-8") as f:
        desc = json.load(f)
    return LayoutBuilder(desc, registry).build()


if __name__ == "__main__":
    sys.exit(build.main(build_roots, sys.argv, "LAYOUT.json OUT.json"))
