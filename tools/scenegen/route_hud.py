"""The route level's HUD: the driving controls, the pause, steering-scheme and camera
buttons, the life icons and level label, the arrival panel with the boarding bar, the
race's countdown and map, the tutorial hints, and the covering, pause, complete, fail
and race result panels.

Positions are pixels of the 1280 x 720 reference screen, anchored to the edge or corner
each element sits by.
"""

from types import SimpleNamespace

from kit.scene import Call, Obj, Ref
from kit.ui import BLUE, DARK, GREEN, INK, RED, WHITE, YELLOW, button, element, image, text
from levels.transport_hud import Hud

BUS_COUNT = 5


class RouteHud:
    def __init__(self):
        c = Obj("HUD")
        c.comp("Canvas", sortOrder=0, referenceResolution=[1280, 720], matchWidthOrHeight=0.5)
        c.comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], sizeDelta=[0, 0],
               anchoredPosition=[0, 0])
        self.canvas = c
        self.driving_controls()
        Hud.speedometer(self, c)

    def driving_controls(self):
        """The vehicle package's controls as the transport level lays them, with each
        steering scheme's controls shown by the scheme selected."""
        made = SimpleNamespace()
        Hud.driving_controls(made, self.canvas)
        ctl = made.controls
        ctl.children.remove(made.camera_button)
        for type_name, fields in ctl.components:
            if type_name == "DrivingControls":
                fields.update(buttonSteering=[Ref(made.style_buttons)], tiltSteering=[Ref(made.style_tilt)],
                              wheelSteering=[Ref(made.style_wheel)])
        self.controls = ctl

    def finish(self, scene):
        c, m = self.canvas, scene.manager
        self.status(c)
        self.hud_buttons(c, m)
        self.arrival_panel(c)
        self.messages(c)
        self.race_hud(c)
        self.hints(c, m)
        self.panels(c, m)

    def status(self, c):
        self.level_label = text(c, "LevelLabel", "Level No: 1", anchor="top-left", pos=(150, -40), box=(280, 50),
                                font_size=30)
        lives = element(c, "Lives", "top-left", (110, -95), (200, 50))
        self.lives = []
        for i in range(3):
            life = element(lives, f"Life{i + 1}", "left", (30 + 55 * i, 0), (46, 46))
            image(life, sprite="ui_circle", color=GREEN, sliced=False, hit=False)
            text(life, "Label", "+", box=(46, 46), font_size=30)
            self.lives.append(life)

    def hud_buttons(self, c, m):
        self.pause_button = button(c, "Pause", "top-right", (-60, -60), (90, 90), "ui_circle", [1, 1, 1, 0.9],
                                   on_click=[Call(m, "GamePlay.Pause")], icon="icon_pause", action="Pause")
        self.scheme_button = button(c, "SteeringScheme", "top-right", (-260, -60), (90, 90), "ui_circle",
                                    [1, 1, 1, 0.85], on_click=[Call(m, "GamePlay.ChangeControl")],
                                    icon="icon_steering_wheel")
        views = element(c, "CameraButtons", "top-right", (-160, -60), (90, 90))
        self.camera_buttons = []
        for i in range(BUS_COUNT):
            b = button(views, f"Camera{i}", "centre", (0, 0), (90, 90), "ui_circle", [1, 1, 1, 0.85],
                       icon="icon_camera", action="Camera", active=False)
            for type_name, fields in b.components:
                if type_name == "Button":
                    fields["onClick"] = [Call(b, "ChangeCam.CameraChanging")]
            b.comp("ChangeCam")
            self.camera_buttons.append(b)

    def arrival_panel(self, c):
        p = element(c, "Arrival", "bottom", (0, 260), (460, 90), active=False)
        image(p, sprite="ui_panel", color=DARK, hit=False)
        text(p, "Caption", "Passengers boarding", anchor="top", pos=(0, -22), box=(440, 36), font_size=24)
        back = element(p, "Bar", "bottom", (0, 22), (420, 24))
        image(back, sprite="ui_bar", color=[0.3, 0.32, 0.36, 1], hit=False)
        fill = element(back, "Fill", "centre", (0, 0), (0, 0), stretch=True)
        image(fill, sprite="ui_bar", color=YELLOW, hit=False, fillMethod="horizontal", fillAmount=0.0)
        p.comp("Animation", clip="pulse", duration=0.8, loop=True, **{"from": 1.0, "to": 1.04})
        self.arrival = p
        self.fill_bar = fill

    def messages(self, c):
        self.comp = element(c, "BayStop", "top", (0, -120), (520, 70), active=False)
        image(self.comp, sprite="ui_panel", color=DARK, hit=False)
        text(self.comp, "Label", "Bay stop: passengers on and off", box=(520, 70), font_size=26, color=YELLOW)
        self.msg = element(c, "BayDone", "top", (0, -120), (520, 70), active=False)
        image(self.msg, sprite="ui_panel", color=DARK, hit=False)
        text(self.msg, "Label", "The road is open: drive on", box=(520, 70), font_size=26, color=GREEN)

    def race_hud(self, c):
        self.countdown = []
        for i, figure in enumerate(("3", "2", "1")):
            n = element(c, f"Count{figure}", "centre", (0, 80), (220, 220), active=False)
            image(n, sprite="ui_circle", color=[0.1, 0.12, 0.16, 0.8], sliced=False, hit=False)
            text(n, "Figure", figure, box=(220, 220), font_size=120, color=YELLOW)
            self.countdown.append(n)
        self.map = element(c, "Map", "top-left", (150, -260), (266, 266), active=False)
        image(self.map, sprite="ui_panel", color=[1, 1, 1, 0.2], hit=False)
        label = element(self.map, "Rival", "bottom", (0, -30), (266, 40))
        image(label, sprite="ui_panel", color=DARK, hit=False)
        text(label, "Caption", "Rival:", anchor="left", pos=(45, 0), box=(80, 40), font_size=22)
        self.rival_name = text(label, "RivalName", "", anchor="right", pos=(-85, 0), box=(170, 40), font_size=22,
                               color=YELLOW)

    def hints(self, c, m):
        self.intro_images = element(c, "IntroImages", "centre", (0, 0), (0, 0), stretch=True)
        self.hint = {}
        for name, icon, caption in (("RaceIntro", "icon_pedal_gas", "Hold the pedal to drive"),
                                    ("BrakeIntro", "icon_pedal_brake", "The brake slows the bus"),
                                    ("LeftIntro", "icon_arrow_left", "Steer left and right"),
                                    ("GearIntro", "icon_arrow_down", "Brake at a standstill to reverse")):
            h = element(self.intro_images, name, "centre", (0, 110), (520, 150), active=False)
            image(h, sprite="ui_panel", color=DARK, hit=False)
            pic = element(h, "Picture", "left", (75, 0), (110, 110))
            image(pic, sprite=icon, sliced=False, hit=False)
            text(h, "Caption", caption, anchor="right", pos=(-185, 0), box=(340, 60), font_size=24)
            self.hint[name] = h
        self.skip = button(c, "Skip", "top", (0, -50), (160, 64), "ui_button", BLUE,
                           on_click=[Call(m, "Intro.Skip")], label="Skip", action="Go", active=False)

    def intro_fields(self, rig_camera, camera, start_scene):
        return {"Introimages": Ref(self.intro_images), "skipBtn": Ref(self.skip),
                "RaceIntro": Ref(self.hint["RaceIntro"]), "BrakeIntro": Ref(self.hint["BrakeIntro"]),
                "LeftIntro": Ref(self.hint["LeftIntro"]), "GearIntro": Ref(self.hint["GearIntro"]),
                "RigCamera": Ref(rig_camera), "Camera": Ref(camera), "startscene": Ref(start_scene)}

    def panels(self, c, m):
        self.covering = element(c, "LoadingPanel", "centre", (0, 0), (0, 0), stretch=True, active=False)
        image(self.covering, sprite="ui_panel", color=[0, 0, 0, 0.6])
        text(self.covering, "Label", "Loading...", font_size=40)

        def panel(name, title, colour):
            p = element(c, name, "centre", (0, 0), (620, 440), active=False)
            image(p, sprite="ui_panel", color=[0.1, 0.12, 0.16, 0.92])
            text(p, "Title", title, anchor="top", pos=(0, -60), box=(600, 70), font_size=42, color=colour)
            return p

        self.complete = panel("LevelCompletePanel", "Route complete!", YELLOW)
        self.reward(self.complete)
        self.complete.comp("LevelLock")
        self.result_buttons(self.complete, m, next_button=True)
        self.race_won = panel("RaceWonPanel", "You won the race!", YELLOW)
        self.reward(self.race_won)
        self.result_buttons(self.race_won, m, next_button=True)
        self.failed = panel("LevelFailPanel", "Level failed", RED)
        self.fail_reason = text(self.failed, "Reason", "Too many hits", anchor="centre", pos=(0, 30), box=(560, 60),
                                font_size=34)
        self.result_buttons(self.failed, m)
        self.race_lost = panel("RaceLostPanel", "The rival got there first", RED)
        self.result_buttons(self.race_lost, m)
        self.pause = panel("PausePanel", "Paused", WHITE)
        button(self.pause, "Resume", "bottom", (150, 80), (170, 80), "ui_button", GREEN,
               on_click=[Call(m, "GamePlay.Resume")], label="Resume", action="Resume")
        self.exit_buttons(self.pause, m)

    def reward(self, p):
        stars = []
        for i in range(3):
            s = element(p, f"Star{i + 1}", "centre", (-90 + 90 * i, 70), (76, 76), active=False)
            image(s, sprite="ui_circle", color=YELLOW, sliced=False, hit=False)
            text(s, "Label", "*", box=(76, 76), font_size=48, color=INK)
            stars.append(s)
        coin = element(p, "Coin", "centre", (-170, -20), (56, 56))
        image(coin, sprite="ui_circle", sliced=False, hit=False)
        coin.comp("temp", img=Ref(coin), tex="icon_coin")
        text(p, "RewardCaption", "Reward", anchor="centre", pos=(-60, -20), box=(160, 50), font_size=26)
        level_coins = text(p, "LevelCoins", "0", anchor="centre", pos=(90, -20), box=(160, 50), font_size=30,
                           color=YELLOW)
        text(p, "TotalCaption", "Coins", anchor="centre", pos=(-60, -70), box=(160, 44), font_size=22)
        total = text(p, "TotalCoins", "0", anchor="centre", pos=(90, -70), box=(160, 44), font_size=24)
        p.comp("CointextScript", lvlcoins=Ref(level_coins), TotalCoins=Ref(total), star1=Ref(stars[0]),
               star2=Ref(stars[1]), star3=Ref(stars[2]))

    def result_buttons(self, p, m, next_button=False):
        if next_button:
            button(p, "Next", "bottom", (150, 80), (170, 80), "ui_button", GREEN,
                   on_click=[Call(m, "GamePlay.Next")], label="Next", action="Go")
        self.exit_buttons(p, m, centre=not next_button)

    def exit_buttons(self, p, m, centre=False):
        """Menu and Restart: left of the panel's own button, or centred when it has none."""
        x = -85 if centre else -190
        # The back key returns to the route menu the level was chosen from.
        button(p, "Menu", "bottom", (x, 80), (150, 80), "ui_button", BLUE, on_click=[Call(m, "GamePlay.Menu")],
               label="Menu", action="Back")
        button(p, "Restart", "bottom", (x + 170, 80), (150, 80), "ui_button", BLUE,
               on_click=[Call(m, "GamePlay.Restart")], label="Restart", action="Restart")
