"""What every menu screen is made of: a camera that clears to the menu colour, a canvas
laid out on the 1280 x 720 reference screen, the focus-loss watcher, and the widgets the
screens share (titles, buttons, modal panels, sliders, the loading overlay).

The four corners are where banners show (320 x 50 at the reference size), so nothing a
player must reach sits in a 330 x 60 corner box.
"""

import json

from kit.scene import Call, Obj, Ref, SceneError
import kit.ui as kit_ui
from kit.ui import BLUE, DARK, GREEN, INK, RED, WHITE, YELLOW, button, canvas, element, image, layer, text

BACKGROUND = [0.09, 0.13, 0.22, 1.0]
CARD = [0.14, 0.19, 0.3, 1.0]
SHADE = [0.0, 0.0, 0.0, 0.6]
ORANGE = [0.95, 0.55, 0.15, 1.0]
GREY = [0.45, 0.48, 0.55, 1.0]
ROAD = [0.13, 0.15, 0.2, 1.0]
KERB = [0.3, 0.33, 0.4, 1.0]
LANE = [0.55, 0.5, 0.3, 1.0]

__all__ = ["BLUE", "DARK", "GREEN", "INK", "RED", "WHITE", "YELLOW", "ORANGE", "GREY", "CARD", "Call", "Obj",
           "Ref", "Screen", "button", "element", "image", "text", "action_button", "panel", "slider",
           "read", "MenuError"]


class MenuError(SceneError):
    """A description this screen cannot be built from; the message names the fault."""


def read(description):
    with open(description, encoding="utf-8") as f:
        return json.load(f)


class Screen:
    """A menu scene: roots in order, the canvas and the objects the generator adds."""

    def __init__(self, title=None, clear_color=BACKGROUND, camera=True):
        self.roots = []
        if camera:
            cam = self.root(Obj("MenuCamera", pos=(0, 1, -10)))
            cam.comp("Camera", fieldOfView=50.0, nearClip=0.3, farClip=200.0, clear="color", clearColor=clear_color)
            cam.comp("AudioListener")
            self.camera = cam
        self.root(Obj("FocusWatch")).comp("AppPaused")
        # The whole reference screen fits any window, so no button leaves a tall or square one.
        c = canvas("Canvas", expand=True)
        self.canvas = c
        self.sounds = Obj("Sounds")
        if camera:
            self.backdrop(c)
        if title:
            text(c, "Title", title, anchor="top", pos=(0, -52), box=(600, 70), font_size=46, color=YELLOW)

    @staticmethod
    def backdrop(c):
        """A street along the bottom of the screen, behind everything: the kerb, the road
        and its lane marks."""
        street = c.add(Obj("Street"))
        street.comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 0.34], pivot=[0.5, 0.5], sizeDelta=[0, 0],
                    anchoredPosition=[0, 0])
        image(street, sprite="ui_bar", color=ROAD, sliced=True, hit=False)
        kerb = element(street, "Kerb", "top", (0, 0), (2000, 14))
        image(kerb, sprite="ui_bar", color=KERB, hit=False)
        for i in range(9):
            mark = element(street, f"LaneMark{i}", "left", (70 + i * 160, -20), (90, 10))
            image(mark, sprite="ui_bar", color=LANE, hit=False)

    def root(self, o):
        self.roots.append(o)
        return o

    def sound(self, name, clip, volume, loop=False, play=False):
        return self.sounds.add(Obj(name)).comp("AudioSource", clip=clip, volume=volume, loop=loop, playOnAwake=play)

    def volumes(self, music=None, effects=None):
        """The stored slider volumes applied to this screen's sources at start."""
        fields = {"Gameplay": False}
        if music is not None:
            fields["MusicClip"] = Ref(music)
        if effects is not None:
            fields["SoundClip"] = Ref(effects)
        self.sounds.comp("AudioSystemSet", **fields)

    def loading_overlay(self, name="Loading"):
        o = layer(self.canvas, name, active=False)
        image(o, sprite="ui_panel", color=[0.05, 0.07, 0.12, 0.94])
        text(o, "Label", "Loading...", font_size=44)
        return o

    def keyboard_focus(self, main, sideways=True):
        """The keyboard's highlight over the screen's buttons and sliders (kit.ui's
        keyboard_focus). Call it last, so the highlight draws over every panel."""
        self.root(kit_ui.keyboard_focus(self.canvas, main, sideways))

    def finish(self):
        """The scene's root objects, the canvas last so it draws over the world."""
        roots = list(self.roots)
        if self.sounds.components or self.sounds.children:
            roots.append(self.sounds)
        roots.append(self.canvas)
        return roots


def action_button(parent, name, anchor, pos, size, calls, label, color=BLUE, action=None, icon=None, active=True,
                  label_size=26, alternate=None):
    """A labelled button whose click runs CALLS (a list of Call)."""
    return button(parent, name, anchor, pos, size, "ui_button", color, on_click=calls, label=label, icon=icon,
                  active=active, action=action, label_size=label_size, alternate=alternate)


def panel(parent, name, title, size, active=False):
    """A modal panel: a shade over the whole screen that takes every press, and a card
    in the middle with its title. Returns (the shade, the card)."""
    shade = layer(parent, name, active=active)
    image(shade, sprite="ui_panel", color=SHADE)
    card = element(shade, "Card", "centre", (0, 0), size)
    image(card, sprite="ui_panel", color=CARD)
    text(card, "Title", title, anchor="top", pos=(0, -45), box=(size[0] - 40, 60), font_size=36, color=YELLOW)
    return shade, card


def slider(parent, name, anchor, pos, width, value, on_change):
    """A horizontal 0 to 1 slider with a fill and a handle."""
    s = element(parent, name, anchor, pos, (width, 36))
    image(s, sprite="ui_bar", color=[0.25, 0.28, 0.34, 1.0])
    area = element(s, "FillArea", "centre", (0, 0), (0, 0), stretch=True)
    fill = element(area, "Fill", "centre", (0, 0), (0, 0), stretch=True)
    image(fill, sprite="ui_bar", color=GREEN, hit=False)
    handle_area = element(s, "HandleArea", "centre", (0, 0), (0, 0), stretch=True)
    handle = element(handle_area, "Handle", "left", (0, 0), (44, 44))
    image(handle, sprite="ui_circle", color=WHITE, sliced=False)
    s.comp("Slider", minValue=0.0, maxValue=1.0, value=float(value), fillRect=Ref(fill), handleRect=Ref(handle),
           onValueChanged=on_change)
    return s
