"""The transport level's HUD: driving controls, HUD buttons, the damage bar, the result,
pause and advert-notice panels, the stop confirm panels and the boarding bars.

Positions are screen pixels of a 1280 x 720 reference screen with the origin at the
bottom-left; every element is anchored to the screen edge or corner it sits by, so the
layout holds on other screen sizes.
"""

from scene_ir import Call, Obj, Ref

WHITE = [1.0, 1.0, 1.0, 1.0]
DARK = [0.12, 0.14, 0.18, 0.86]
GREEN = [0.2, 0.75, 0.35, 1.0]
RED = [0.86, 0.22, 0.2, 1.0]
BLUE = [0.18, 0.45, 0.85, 1.0]
YELLOW = [1.0, 0.82, 0.2, 1.0]
INK = [0.15, 0.17, 0.22, 1.0]

# The first key of each input-map action, as the HUD names it beside the button the
# action works (the game's input map is the source; a game test compares the two).
KEY_HINTS = {
    "Handbrake": "Left Ctrl", "Horn": "H", "Camera": "C", "Pause": "P", "Resume": "R", "Go": "Enter",
    "Back": "Escape", "Previous": "Left", "Next": "Right", "Buy": "B", "Search": "S", "Race": "R",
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
           icon=None, active=True, label_color=WHITE, action=None, label_size=26):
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
        o.comp("KeyShortcut", action=action)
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


class Hud:
    """CONTROLLER is the level controller's component type whose operations the buttons
    call; TILT_STYLE adds the tilt control-style button, WITH_MAP the map camera's frame."""

    def __init__(self, controller="uiButtons", tilt_style=True, with_map=True):
        self.ctl_type = controller
        self.tilt_style = tilt_style
        self.with_map = with_map
        c = Obj("HUD")
        c.comp("Canvas", sortOrder=0, referenceResolution=[1280, 720], matchWidthOrHeight=0.5)
        c.comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], sizeDelta=[0, 0],
               anchoredPosition=[0, 0])
        self.canvas = c
        self.props = element(c, "Stops", "centre", (0, 0), (0, 0), stretch=True)
        self.panels = element(c, "StopPanels", "centre", (0, 0), (0, 0), stretch=True)
        self.driving_controls(c)
        self.damage(c)

    def finish(self, scene):
        c = self.canvas
        ctl = scene.controller
        self.hud_buttons(c, ctl, scene)
        if self.with_map:
            self.map_frame(c)
        self.result_panels(c, ctl)
        scene.horn = ctl.add(Obj("Horn", active=False)).comp("AudioSource", clip="horn", loop=True, volume=0.9,
                                                             playOnAwake=True)
        scene.click = ctl.add(Obj("Click")).comp("AudioSource", clip="click", loop=False, volume=0.8,
                                                 playOnAwake=False)

    def op(self, name):
        return f"{self.ctl_type}.{name}"

    def driving_controls(self, c):
        ctl = element(c, "DrivingControls", "centre", (0, 0), (0, 0), stretch=True)
        self.controls = ctl
        self.style_buttons = element(ctl, "ButtonSteering", "centre", (0, 0), (0, 0), stretch=True)
        self.style_tilt = element(ctl, "TiltSteering", "centre", (0, 0), (0, 0), stretch=True, active=False)
        self.style_wheel = element(ctl, "WheelSteering", "centre", (0, 0), (0, 0), stretch=True, active=False)
        # The ten on-screen controls, in control order 0 to 9.
        left = button(self.style_buttons, "SteerLeft", "bottom-left", (95, 125), (130, 130), "ui_circle",
                      [1, 1, 1, 0.85], icon="icon_arrow_left")
        right = button(self.style_buttons, "SteerRight", "bottom-left", (245, 125), (130, 130), "ui_circle",
                       [1, 1, 1, 0.85], icon="icon_arrow_right")
        gas = button(ctl, "Gas", "bottom-right", (-95, 120), (120, 170), "ui_button", [1, 1, 1, 0.9],
                     icon="icon_pedal_gas")
        brake = button(ctl, "Brake", "bottom-right", (-235, 100), (120, 130), "ui_button", [1, 1, 1, 0.9],
                       icon="icon_pedal_brake")
        handbrake = button(ctl, "Handbrake", "bottom-right", (-360, 90), (100, 100), "ui_circle", [1, 1, 1, 0.8],
                           label="Hand\nbrake", label_color=INK, label_size=18, action="Handbrake")
        wheel_obj = element(self.style_wheel, "SteeringWheel", "bottom-left", (170, 160), (240, 240))
        image(wheel_obj, sprite="icon_steering_wheel", sliced=False)
        wheel_obj.comp("SteeringWheel", maxAngle=270.0, returnSpeed=540.0)
        tilt_note = element(self.style_tilt, "TiltHint", "bottom-left", (170, 80), (260, 60))
        image(tilt_note, sprite="ui_panel", color=DARK, hit=False)
        text(tilt_note, "Label", "Tilt to steer", box=(260, 60), font_size=24)
        self.camera_button = button(ctl, "Camera", "top-right", (-60, -210), (90, 90), "ui_circle", [1, 1, 1, 0.85],
                                    icon="icon_camera", action="Camera")
        ctl.comp("DrivingControls", steerLeft=Ref(left), steerRight=Ref(right), gas=Ref(gas), brake=Ref(brake),
                 handbrake=Ref(handbrake), wheel=Ref(wheel_obj))

    def hud_buttons(self, c, ctl, scene):
        # Pause stays on show at a stop, where only the driving controls hide.
        self.pause_button = button(c, "Pause", "top-right", (-60, -110), (90, 90), "ui_circle", [1, 1, 1, 0.9],
               on_click=[Call(ctl, self.op("pause"))], icon="icon_pause", action="Pause")
        button(self.controls, "Horn", "bottom-right", (-480, 270), (90, 90), "ui_circle", [1, 1, 1, 0.85],
               on_down=[Call(ctl, self.op("beepUp"))], on_up=[Call(ctl, self.op("beepDown"))], icon="icon_horn",
               action="Horn")
        styles = element(c, "ControlStyles", "top-right", (-250, -110), (280, 90))
        button(styles, "StyleButtons", "left", (45, 0), (80, 80), "ui_circle", [1, 1, 1, 0.85],
               on_click=[Call(ctl, self.op("strng"))], icon="icon_arrow_left")
        if self.tilt_style:
            button(styles, "StyleTilt", "centre", (0, 0), (80, 80), "ui_circle", [1, 1, 1, 0.85],
                   on_click=[Call(ctl, self.op("tiltt"))], label="Tilt", label_color=INK)
        button(styles, "StyleWheel", "right", (-45, 0), (80, 80), "ui_circle", [1, 1, 1, 0.85],
               on_click=[Call(ctl, self.op("btns"))], icon="icon_steering_wheel")
        for type_name, fields in self.camera_button.components:
            if type_name == "Button":
                fields["onClick"] = [Call(scene.chase_camera, "ChaseCamera.nextView")]

    def damage(self, c):
        bar = element(c, "DamageBar", "top", (0, -45), (360, 34))
        image(bar, sprite="ui_bar", color=DARK, hit=False)
        fill_area = element(bar, "FillArea", "centre", (0, 0), (0, 0), stretch=True)
        fill = element(fill_area, "Fill", "centre", (0, 0), (0, 0), stretch=True)
        image(fill, sprite="ui_bar", color=GREEN, hit=False)
        bar.comp("Slider", minValue=0.0, maxValue=3.0, wholeNumbers=True, interactable=False, value=3.0,
                 fillRect=Ref(fill))
        text(bar, "Label", "Hits left", box=(360, 34), font_size=20)
        self.damage_bar = bar
        self.damage_fill = fill

    def map_frame(self, c):
        frame = element(c, "MapFrame", "top-left", (150, -205), (266, 266))
        image(frame, sprite="ui_panel", color=[1, 1, 1, 0.25], hit=False)

    def result_panels(self, c, ctl):
        self.notice = element(c, "AdNotice", "centre", (0, 0), (0, 0), stretch=True, active=False)
        image(self.notice, sprite="ui_panel", color=[0, 0, 0, 0.55], sliced=True)
        text(self.notice, "Label", "Advertisement", font_size=40)

        def panel(name, title, colour):
            p = element(c, name, "centre", (0, 0), (620, 420), active=False)
            image(p, sprite="ui_panel", color=[0.1, 0.12, 0.16, 0.92])
            text(p, "Title", title, anchor="top", pos=(0, -70), box=(600, 80), font_size=44, color=colour)
            return p

        self.complete = panel("CompletePanel", "Level complete!", YELLOW)
        self.next_button = button(self.complete, "Next", "bottom", (225, 90), (140, 80), "ui_button", GREEN,
                                  on_click=[Call(ctl, self.op("next"))], label="Next", action="Go")
        self.exit_buttons(self.complete, ctl)
        self.failed = panel("FailedPanel", "Level failed", RED)
        self.fail_reason = text(self.failed, "Reason", "Wrong way", anchor="centre", pos=(0, 40), box=(560, 60),
                                font_size=34)
        self.exit_buttons(self.failed, ctl, centre=True)
        self.pause = panel("PausePanel", "Paused", WHITE)
        button(self.pause, "Resume", "bottom", (225, 90), (140, 80), "ui_button", GREEN,
               on_click=[Call(ctl, self.op("resume"))], label="Resume", action="Resume")
        self.exit_buttons(self.pause, ctl)

    def exit_buttons(self, p, ctl, centre=False):
        """Menu, Levels and Restart in a row: left of the panel's own button, or centred
        when the panel has none."""
        x = -150 if centre else -225
        button(p, "MainMenu", "bottom", (x, 90), (140, 80), "ui_button", BLUE,
               on_click=[Call(ctl, self.op("main"))], label="Menu")
        button(p, "LevelList", "bottom", (x + 150, 90), (140, 80), "ui_button", BLUE,
               on_click=[Call(ctl, self.op("levels"))], label="Levels")
        button(p, "Restart", "bottom", (x + 300, 90), (140, 80), "ui_button", BLUE,
               on_click=[Call(ctl, self.op("restart"))], label="Restart")


def confirm_panel(parent, name, prompt, op, scene):
    """A stop's confirm panel: its button gives the controls back (PICK.crossbtn) and
    tells the vehicle's trigger handler that the stop is done."""
    p = element(parent, name, "bottom", (0, 200), (560, 150), active=False)
    image(p, sprite="ui_panel", color=DARK)
    text(p, "Prompt", prompt, anchor="top", pos=(0, -35), box=(540, 50), font_size=26)
    calls = [Call(bus, f"{scene.handler_of[bus]}.{op}") for bus in scene.buses]
    calls.append(Call(p, "PICK.crossbtn"))
    button(p, "Go", "bottom", (0, 45), (220, 64), "ui_button", GREEN, on_click=calls, label="Go", action="Go")
    p.components.insert(0, ("PICK", {"rigcanvs": Ref(scene.hud.controls)}))
    scene.pick_panels = getattr(scene, "pick_panels", [])
    scene.pick_panels.append(p)
    return p


def progress_props(parent, name, component, caption):
    """A stop's boarding or alighting bar; the bar hides itself when it is full."""
    p = element(parent, name, "top", (0, -130), (460, 80), active=False)
    image(p, sprite="ui_panel", color=DARK, hit=False)
    text(p, "Caption", caption, anchor="top", pos=(0, -20), box=(440, 36), font_size=24)
    back = element(p, "Bar", "bottom", (0, 22), (420, 24))
    image(back, sprite="ui_bar", color=[0.3, 0.32, 0.36, 1], hit=False)
    fill = element(back, "Fill", "centre", (0, 0), (0, 0), stretch=True)
    image(fill, sprite="ui_bar", color=YELLOW, hit=False, sliced=False, fillMethod="horizontal", fillAmount=0.0)
    p.comp(component, filler=Ref(fill))
    return p
