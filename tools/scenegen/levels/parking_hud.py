"""The parking level's HUD: the transport HUD's driving controls, hit meter, buttons and
dialogs bound to uiButtonsParking, with the parking mode's own parts: the eight marker
icons, the parking picture, the parked banner, the sound switch, the coins line of the
completion dialog and the loading overlay.
"""

from kit.scene import Call, Ref
from kit.ui import DARK, GREEN, RED, YELLOW, button, element, image, text
from levels.transport_hud import Hud

CONTROLLER = "uiButtonsParking"
# Marker name, arrow icon and place of its icons in the marker panel.
MARKERS = [("up", "icon_arrow_up", (0, 62)), ("down", "icon_arrow_down", (0, -62)),
           ("right", "icon_arrow_right", (62, 0)), ("left", "icon_arrow_left", (-62, 0))]


class ParkingHud(Hud):
    def __init__(self, reward):
        super().__init__(controller=CONTROLLER, tilt_style=False, with_map=False)
        self.reward = reward
        self.markers(self.canvas)

    def finish(self, scene):
        super().finish(scene)
        c, ctl = self.canvas, scene.controller
        # The parking controller gives no reason for a failure.
        for type_name, fields in self.fail_reason.components:
            if type_name == "Text":
                fields["text"] = "The bus did not park"
        self.sound_buttons(c, ctl)
        self.parked_banner(c)
        coins = element(self.complete, "Coins", "centre", (0, 30), (320, 70))
        image(element(coins, "Icon", "left", (35, 0), (56, 56)), sprite="icon_coin", sliced=False, hit=False)
        text(coins, "Label", f"+{self.reward} coins", anchor="right", pos=(-115, 0), box=(230, 60), font_size=34, color=YELLOW)
        self.loading = element(c, "Loading", "centre", (0, 0), (0, 0), stretch=True, active=False)
        image(self.loading, sprite="ui_panel", color=[0.05, 0.06, 0.08, 0.96], sliced=True)
        text(self.loading, "Label", "Loading...", font_size=44)
        # Dialogs and overlays last, so they lie over the driving HUD.
        order = ["AdNotice", "CompletePanel", "FailedPanel", "PausePanel", "Loading"]
        tail = [ch for name in order for ch in c.children if ch.name == name]
        c.children = [ch for ch in c.children if ch not in tail] + tail

    def markers(self, c):
        panel = element(c, "Markers", "top-left", (140, -200), (200, 200))
        image(panel, sprite="ui_circle", color=[0, 0, 0, 0.3], sliced=False, hit=False)
        self.reached, self.unreached = {}, {}
        for name, icon, pos in MARKERS:
            red = element(panel, f"cube{name}iconred", "centre", pos, (58, 58))
            image(red, sprite=icon, color=RED, sliced=False, hit=False)
            green = element(panel, f"cube{name}icon", "centre", pos, (58, 58), active=False)
            image(green, sprite=icon, color=GREEN, sliced=False, hit=False)
            self.unreached[name], self.reached[name] = red, green
        self.parking_image = element(panel, "ParkingImage", "centre", (0, 0), (60, 60), active=False)
        image(self.parking_image, sprite="ui_circle", color=[0.18, 0.45, 0.85, 1], sliced=False, hit=False)
        text(self.parking_image, "Label", "P", box=(60, 60), font_size=38)

    def parked_banner(self, c):
        b = element(c, "ParkedBanner", "top", (0, -170), (420, 64), active=False)
        image(b, sprite="ui_panel", color=DARK, hit=False)
        text(b, "Label", "Parked! Hold still", box=(420, 64), font_size=30, color=GREEN)
        self.parked = b

    def sound_buttons(self, c, ctl):
        # musicoff is the button that turns the sound off, shown while it is on.
        self.music_off = button(self.controls, "SoundOff", "top-right", (-160, -250), (90, 90), "ui_circle",
                                [1, 1, 1, 0.85], on_click=[Call(ctl, self.op("musicOfff"))], icon="icon_sound_on")
        self.music_on = button(self.controls, "SoundOn", "top-right", (-160, -250), (90, 90), "ui_circle",
                               [1, 1, 1, 0.85], on_click=[Call(ctl, self.op("musicOnn"))], icon="icon_sound_off",
                               active=False)

    def player_fields(self):
        fields = {"HealthBarslider": Ref(self.damage_bar), "fillarea": Ref(self.damage_fill), "hitsLeftText": Ref(self.hits_left),
                  "parkingimage": Ref(self.parking_image), "parkingimageslider": Ref(self.parked)}
        for name, _, _ in MARKERS:
            fields[f"cube{name}icon"] = Ref(self.reached[name])
            fields[f"cube{name}iconred"] = Ref(self.unreached[name])
        return fields
