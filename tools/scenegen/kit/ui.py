"""UI building blocks for scene generators: anchored elements, images, texts, buttons,
full-screen panels and canvases.

Positions are screen pixels of a 1280 x 720 reference screen with the origin at the
bottom-left; every element is anchored to the screen edge or corner it sits by, so a
layout holds on other screen sizes.
"""

from kit.scene import Obj, Ref

WHITE = [1.0, 1.0, 1.0, 1.0]
DARK = [0.12, 0.14, 0.18, 0.86]
GREEN = [0.2, 0.75, 0.35, 1.0]
RED = [0.86, 0.22, 0.2, 1.0]
BLUE = [0.18, 0.45, 0.85, 1.0]
YELLOW = [1.0, 0.82, 0.2, 1.0]
INK = [0.15, 0.17, 0.22, 1.0]

# The first key of each input-map action, shown beside the button the action works
# (the game's input map is the source; a game test compares the two).
KEY_HINTS = {
    "Handbrake": "Left Ctrl", "Horn": "H", "Camera": "C", "Pause": "P", "Resume": "R", "Go": "Enter",
    "Back": "Escape", "Menu": "M", "Restart": "T", "Previous": "Left", "Next": "Right", "Buy": "B", "Search": "S", "Race": "R",
}

ANCHORS = {
    "bottom-left": [0, 0], "bottom": [0.5, 0], "bottom-right": [1, 0],
    "left": [0, 0.5], "centre": [0.5, 0.5], "right": [1, 0.5],
    "top-left": [0, 1], "top": [0.5, 1], "top-right": [1, 1],
}


def element(parent, name, anchor, pos, size, active=True, stretch=False):
    o = parent.add(Obj(name, active=active))
    a = ANCHORS[anchor]
    if stretch:
        o.comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], sizeDelta=[0, 0],
               anchoredPosition=[0, 0])
    else:
        o.comp("RectTransform", anchorMin=a, anchorMax=a, pivot=[0.5, 0.5], sizeDelta=list(size),
               anchoredPosition=list(pos))
    return o


def image(o, sprite="ui_panel", color=WHITE, sliced=True, hit=True, **extra):
    o.comp("Image", sprite=sprite, color=color, sliced=sliced, raycastTarget=hit, **extra)
    return o


def text(parent, name, value, anchor="centre", pos=(0, 0), box=(400, 60), font_size=28, color=WHITE):
    o = element(parent, name, anchor, pos, box)
    o.comp("Text", text=value, font="DejaVuSans-Bold", fontSize=font_size, alignment="middle-center", color=color)
    return o


def button(parent, name, anchor, pos, size, sprite, color, on_click=None, on_down=None, on_up=None, label=None,
           icon=None, active=True, label_color=WHITE, action=None, label_size=26, alternate=None):
    o = element(parent, name, anchor, pos, size, active=active)
    image(o, sprite=sprite, color=color, sliced=(sprite == "ui_button"))
    fields = {"interactable": True}
    if on_click:
        fields["onClick"] = on_click
    if on_down:
        fields["onDown"] = on_down
    if on_up:
        fields["onUp"] = on_up
    o.comp("Button", **fields)
    if action:
        extra = {"alternate": alternate} if alternate else {}
        o.comp("KeyShortcut", action=action, **extra)
    if icon:
        ic = element(o, "Icon", "centre", (0, 0), (size[0] * 0.7, size[1] * 0.7))
        image(ic, sprite=icon, sliced=False, hit=False)
    if label:
        text(o, "Label", label, box=(size[0], size[1]), font_size=label_size, color=label_color)
    if action:
        key_hint(o, KEY_HINTS[action], size)
    return o


def key_hint(o, hint, size):
    """The key that works a button, on a small badge at its lower right corner."""
    w = 18 + 11 * len(hint)
    badge = element(o, "KeyHint", "bottom-right", (-w / 2 + 10, 12), (w, 26))
    image(badge, sprite="ui_button", color=[0.1, 0.12, 0.16, 0.85], hit=False)
    text(badge, "Label", hint, box=(w, 26), font_size=16)


def canvas(name, sort_order=0, expand=False):
    """A screen canvas scaled from the reference screen, with a rect over the whole screen.
    EXPAND scales so the whole reference screen fits in any window shape (a HUD whose
    elements sit in its corners)."""
    c = Obj(name)
    fields = {"expand": True} if expand else {}
    c.comp("Canvas", sortOrder=sort_order, referenceResolution=[1280, 720], matchWidthOrHeight=0.5, **fields)
    c.comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], sizeDelta=[0, 0],
           anchoredPosition=[0, 0])
    return c


def layer(parent, name, active=True):
    """An invisible full-screen element that groups others (a set of controls, a panel stack)."""
    return element(parent, name, "centre", (0, 0), (0, 0), active=active, stretch=True)


def focus_frame(c):
    """The keyboard's highlight on canvas C. Make it after the rest of C, so it draws over
    every panel."""
    frame = c.add(Obj("FocusFrame", active=False))
    frame.comp("RectTransform", anchorMin=[0, 0], anchorMax=[0, 0], pivot=[0, 0], sizeDelta=[100, 60],
               anchoredPosition=[0, 0])
    image(frame, sprite="ui_button", color=[1.0, 0.85, 0.2, 0.35], hit=False)
    return frame


def keyboard_focus(c, main, sideways=True, frame=None):
    """The object whose KeyboardFocus lets the arrow keys move a highlight (FRAME, else a
    new focus_frame on canvas C) through the buttons and sliders on show, starting on MAIN
    (the screen's main choices, first first: the first on show is focused); Enter taps a
    button, Left and Right move a slider. SIDEWAYS False leaves Left and Right to the
    screen's own job elsewhere."""
    frame = frame or focus_frame(c)
    return Obj("KeyboardFocus").comp("KeyboardFocus", frame=Ref(frame), mainChoices=[Ref(b) for b in main],
                                     sideways=sideways)
