"""The ten on-screen driving controls as the control layout sees them: their order, the
default size every control is authored at, and the component that gives a level's HUD
the player's arrangement.

Every control is authored at the default size: its own scale is DEFAULT_SCALE on all
three axes and its rect and children are drawn 1 / DEFAULT_SCALE times larger, so it
looks as the HUD lays it out, and a reset to the default size changes nothing.
"""

from kit.scene import Ref

DEFAULT_SCALE = 0.4166667

# Control order 0 to 9, by the names the HUD gives them.
CONTROL_NAMES = ["SteerLeft", "SteerRight", "Gas", "Brake", "Handbrake", "Horn", "Camera", "Pause",
                 "SteeringWheel", "ControlStyles"]
# The style switch is a group of buttons: its own picture is a light panel behind them.
STYLES_PANEL = [1.0, 1.0, 1.0, 0.3]


def find(root, name):
    if root.name == name:
        return root
    for c in root.children:
        hit = find(c, name)
        if hit:
            return hit
    return None


def _grow(fields, k):
    for key in ("sizeDelta", "anchoredPosition"):
        if key in fields:
            fields[key] = [v * k for v in fields[key]]


def at_default_size(o):
    """Scales O to DEFAULT_SCALE while drawing it the same size and in the same place."""
    k = 1.0 / DEFAULT_SCALE
    o.scale = (DEFAULT_SCALE,) * 3
    for type_name, fields in o.components:
        if type_name == "RectTransform" and "sizeDelta" in fields:
            fields["sizeDelta"] = [v * k for v in fields["sizeDelta"]]

    def inner(p):
        for c in p.children:
            for type_name, fields in c.components:
                if type_name == "RectTransform":
                    _grow(fields, k)
                elif type_name == "Text" and "fontSize" in fields:
                    fields["fontSize"] = round(fields["fontSize"] * k)
            inner(c)

    inner(o)


def hud_controls(canvas):
    """The ten controls of a HUD canvas, in control order."""
    controls = [find(canvas, n) for n in CONTROL_NAMES]
    missing = [n for n, c in zip(CONTROL_NAMES, controls) if c is None]
    if missing:
        raise ValueError(f"the HUD has no control named {', '.join(missing)}")
    return controls


def fit_hud(hud, control_sets):
    """Authors the HUD's ten controls at the default size and puts buttonsetGamePlay on
    each control set the level controller shows and hides (the first is the one on show
    when the level starts), so each switch applies the stored arrangement."""
    controls = hud_controls(hud.canvas)
    styles = controls[9]
    styles.components.insert(1, ("Image", {"sprite": "ui_panel", "color": STYLES_PANEL, "sliced": True,
                                            "raycastTarget": False}))
    for c in controls:
        at_default_size(c)
    for s in control_sets:
        s.comp("buttonsetGamePlay", btn=[Ref(c) for c in controls])
    return controls
