"""The transport level's HUD: driving controls, HUD buttons, the damage bar, the result,
pause and advert-notice panels, the stop confirm panels and the boarding bars.
"""

from kit.scene import Call, Obj, Ref
from levels import layout_controls
from kit.ui import BLUE, DARK, GREEN, INK, RED, WHITE, YELLOW, button, canvas, element, image, layer, text

TRACK = [0.8, 0.82, 0.86, 0.92]  # the damage bar behind its fill


# The top edge is kept for the banner (320 x 50 on the short side of 720 pixels, 89
# units of a portrait window's canvas), so the elements anchored to it start below.
class Hud:
    """CONTROLLER is the level controller's component type whose operations the buttons
    call; TILT_STYLE adds the tilt control-style button, WITH_MAP the map camera's frame."""

    def __init__(self, controller="uiButtons", tilt_style=True, with_map=True):
        self.ctl_type = controller
        self.tilt_style = tilt_style
        self.with_map = with_map
        c = canvas("HUD", expand=True)
        self.canvas = c
        self.props = layer(c, "Stops")
        self.panels = layer(c, "StopPanels")
        self.driving_controls(c)
        self.damage(c)
        self.speedometer(c)

    def finish(self, scene):
        c = self.canvas
        ctl = scene.controller
        self.hud_buttons(c, ctl, scene)
        if self.with_map:
            self.map_frame(c)
        self.result_panels(c, ctl)
        layout_controls.fit_hud(self, [self.style_buttons, self.style_tilt, self.style_wheel])
        scene.horn = ctl.add(Obj("Horn", active=False)).comp("AudioSource", clip="horn", loop=True, volume=0.9,
                                                             playOnAwake=True)
        scene.click = ctl.add(Obj("Click")).comp("AudioSource", clip="click", loop=False, volume=0.8,
                                                 playOnAwake=False)

    def op(self, name):
        return f"{self.ctl_type}.{name}"

    def driving_controls(self, c):
        ctl = layer(c, "DrivingControls")
        self.controls = ctl
        self.style_buttons = layer(ctl, "ButtonSteering")
        self.style_tilt = layer(ctl, "TiltSteering", active=False)
        self.style_wheel = layer(ctl, "WheelSteering", active=False)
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
        self.camera_button = button(ctl, "Camera", "top-right", (-60, -250), (90, 90), "ui_circle", [1, 1, 1, 0.85],
                                    icon="icon_camera", action="Camera")
        ctl.comp("DrivingControls", steerLeft=Ref(left), steerRight=Ref(right), gas=Ref(gas), brake=Ref(brake),
                 handbrake=Ref(handbrake), wheel=Ref(wheel_obj))

    def hud_buttons(self, c, ctl, scene):
        # Pause stays on show at a stop, where only the driving controls hide.
        self.pause_button = button(c, "Pause", "top-right", (-60, -150), (90, 90), "ui_circle", [1, 1, 1, 0.9],
               on_click=[Call(ctl, self.op("pause"))], icon="icon_pause", action="Pause")
        button(self.controls, "Horn", "bottom-right", (-480, 270), (90, 90), "ui_circle", [1, 1, 1, 0.85],
               on_down=[Call(ctl, self.op("beepUp"))], on_up=[Call(ctl, self.op("beepDown"))], icon="icon_horn",
               action="Horn")
        styles = element(c, "ControlStyles", "top-right", (-250, -150), (280, 90))
        self.control_styles = styles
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
        bar = element(c, "DamageBar", "top", (0, -112), (360, 34))
        # A light track: once hits shrink the fill, the label's end lies on the track.
        image(bar, sprite="ui_bar", color=TRACK, hit=False)
        fill_area = layer(bar, "FillArea")
        fill = layer(fill_area, "Fill")
        image(fill, sprite="ui_bar", color=GREEN, hit=False)
        bar.comp("Slider", minValue=0.0, maxValue=3.0, wholeNumbers=True, interactable=False, value=3.0,
                 fillRect=Ref(fill))
        # Dark ink reads on the track and on the green, yellow and red fills alike.
        self.hits_left = text(bar, "Label", "Hits left: 3", box=(360, 34), font_size=22, color=INK)
        self.damage_bar = bar
        self.damage_fill = fill

    def speedometer(self, c):
        """The road speed, low in the middle between the steering and the pedals."""
        box = element(c, "Speedometer", "bottom", (0, 42), (190, 56))
        image(box, sprite="ui_button", color=DARK, hit=False)
        t = text(box, "Readout", "0 km/h", box=(190, 56), font_size=30)
        box.comp("Speedometer", readout=Ref(t))
        self.speed_readout = box

    def map_frame(self, c):
        frame = element(c, "MapFrame", "top-left", (150, -205), (266, 266))
        image(frame, sprite="ui_panel", color=[1, 1, 1, 0.25], hit=False)
        self.map_frame_obj = frame

    def result_panels(self, c, ctl):
        self.notice = layer(c, "AdNotice", active=False)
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
               on_click=[Call(ctl, self.op("main"))], label="Menu", action="Menu")
        # The back key steps back to the list the level was chosen from, so a keyboard
        # alone can leave a paused, finished or failed level.
        button(p, "LevelList", "bottom", (x + 150, 90), (140, 80), "ui_button", BLUE,
               on_click=[Call(ctl, self.op("levels"))], label="Levels", action="Back")
        button(p, "Restart", "bottom", (x + 300, 90), (140, 80), "ui_button", BLUE,
               on_click=[Call(ctl, self.op("restart"))], label="Restart", action="Restart")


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
    p = element(parent, name, "top", (0, -195), (460, 80), active=False)
    image(p, sprite="ui_panel", color=DARK, hit=False)
    text(p, "Caption", caption, anchor="top", pos=(0, -20), box=(440, 36), font_size=24)
    back = element(p, "Bar", "bottom", (0, 22), (420, 24))
    image(back, sprite="ui_bar", color=[0.3, 0.32, 0.36, 1], hit=False)
    fill = layer(back, "Fill")
    image(fill, sprite="ui_bar", color=YELLOW, hit=False, fillMethod="horizontal", fillAmount=0.0)
    p.comp(component, filler=Ref(fill))
    return p
