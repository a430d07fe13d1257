#!/usr/bin/env python3
"""Builds the route mode's menu "routeMenu" from content/menus/route_menu.json.

Usage: scenes/route_menu.py DESCRIPTION.json OUT.json

The menu is eight panels switched by MainMenu.ButtonFunction (main, play, mode choice
with the matchmaking panel, levels, the settings' controls and sound pages, settings,
exit confirmation); the level buttons call MainMenu.LevelFunction with their level
index and sit under their lock overlays, so a locked level takes no press.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit import build  # noqa: E402
from kit.scene import Call, Obj, Ref, SceneError  # noqa: E402
from kit.ui import canvas as screen_canvas  # noqa: E402
from kit.ui import (  # noqa: E402
    BLUE, GREEN, INK, RED, WHITE, YELLOW, button, element, focus_frame, image, keyboard_focus, text
)
from menus import route_common  # noqa: E402

BACKDROP = [0.1, 0.16, 0.26, 1.0]
CARD = [0.08, 0.1, 0.14, 0.9]
PANEL_NAMES = ["MainPanel", "PlayPanel", "ModePanel", "LevelPanel", "ControlsPage", "SoundPage", "SettingsPanel",
               "ExitPanel"]


class MenuError(SceneError):
    pass


def hex_colour(h):
    h = h.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [1.0]


class MenuBuilder:
    def __init__(self, desc, registry):
        self.desc = desc
        self.locks = registry.constant("MainMenu.lockedLevels")
        self.names = registry.constant("OnlinePlayerSelection.names")
        self.check()

    def check(self):
        d = self.desc
        if d["levels"] < self.locks + 1:
            raise MenuError(f"levels: the {self.locks} locks need {self.locks + 1} levels or more, got {d['levels']}")
        if len(d["portraits"]) != len(self.names):
            raise MenuError(f"portraits: matchmaking runs {len(self.names)} portraits, got {len(d['portraits'])}")
        if [s[0] for s in d["steering"]] != ["steering", "gyro", "buttons"]:
            raise MenuError("steering: the choices are \"steering\", \"gyro\" and \"buttons\", in that order")

    def build(self):
        menu = Obj("RouteMenu")
        self.music, self.click = route_common.sounds(menu)
        camera = Obj("MenuCamera", pos=(0, 2, -10))
        camera.comp("Camera", clear="color", clearColor=BACKDROP)
        camera.comp("AudioListener")
        canvas = screen_canvas("Canvas", expand=True)
        self.menu = menu
        self.canvas = canvas
        back = element(canvas, "Backdrop", "centre", (0, 0), (0, 0), stretch=True)
        image(back, sprite="ui_panel", color=BACKDROP, hit=False)

        panels = [self.panel(canvas, name) for name in PANEL_NAMES[:4]]
        settings = self.panel(canvas, "SettingsPanel")
        image(element(settings, "Card", "centre", (0, -60), (820, 420)), color=CARD, hit=False)
        controls = element(settings, "ControlsPage", "centre", (0, -60), (780, 300))
        sound = element(settings, "SoundPage", "centre", (0, -60), (780, 300), active=False)
        panels += [controls, sound, settings, self.panel(canvas, "ExitPanel")]
        self.main_panel(panels[0])
        self.play_panel(panels[1])
        self.mode_panel(panels[2])
        locks = self.level_panel(panels[3])
        self.settings_panel(panels[6], panels[4], panels[5])
        self.exit_panel(panels[7])
        menu.comp("MainMenu", levellock=[Ref(lock) for lock in locks], Panels=[Ref(p) for p in panels])
        self.keyboard_focus(canvas, panels)
        return [menu, camera, canvas]

    def keyboard_focus(self, canvas, panels):
        """The arrow keys and Enter reach every button and slider of a panel on show, as on
        the other menus, each panel starting on its main choice; the level panel keeps its
        own focus over the levels."""
        frame = focus_frame(canvas)
        mains = {"MainPanel": ["Play"], "PlayPanel": ["playerSelection"], "ModePanel": ["SinglePlayer", "busparking"],
                 "SettingsPanel": ["controlbtn"], "ExitPanel": ["Card", "yes"]}
        for p in panels:
            if p.name in mains:
                main = p
                for name in mains[p.name]:
                    main = next(c for c in main.children if c.name == name)
                p.add(keyboard_focus(canvas, [main], frame=frame))

    def panel(self, canvas, name):
        return element(canvas, name, "centre", (0, 0), (0, 0), stretch=True, active=(name == PANEL_NAMES[0]))

    def dispatch(self, parent, name, label, pos, size=(320, 78), colour=BLUE, action=None, anchor="centre"):
        return button(parent, name, anchor, pos, size, "ui_button", colour,
                      on_click=[Call(self.click, "AudioSource.Play"), Call(self.menu, "MainMenu.ButtonFunction", name)],
                      label=label, action=action)

    def title(self, parent, value):
        text(parent, "Title", value, anchor="top", pos=(0, -70), box=(900, 80), font_size=48, color=YELLOW)

    def main_panel(self, p):
        self.title(p, self.desc["title"])
        self.dispatch(p, "Play", "Play", (0, 150), colour=GREEN, action="Go")
        self.dispatch(p, "garage", "Garage", (0, 60))
        self.dispatch(p, "Settings", "Settings", (0, -30))
        self.dispatch(p, "AD", "More games", (0, -120))
        self.dispatch(p, "Exit", "Exit", (0, -210), colour=RED, action="Back")
        hub = button(p, "Hub", "top-left", route_common.TOP_LEFT, (180, 70), "ui_button", BLUE, label="Hub")
        hub.comp("SceneSwitch")
        route_common.on_click(hub, [Call(hub, "SceneSwitch.loadIndex", 0)])

    def play_panel(self, p):
        self.title(p, "Play")
        self.dispatch(p, "playerSelection", "Choose a mode", (0, 60), colour=GREEN, action="Go")
        self.dispatch(p, "garage", "Garage", (0, -30))
        self.dispatch(p, "PlayerBack", "Back", (0, -120), action="Back")

    def mode_panel(self, p):
        self.title(p, "Choose a mode")
        single = element(p, "SinglePlayer", "centre", (-330, -35), (460, 410))
        image(single, color=CARD)
        text(single, "Caption", "Single player", anchor="top", pos=(0, -50), box=(440, 60), font_size=34)
        text(single, "Hint", "Drive the routes one by one", anchor="top", pos=(0, -110), box=(440, 50),
             font_size=22)
        self.dispatch(single, "busparking", "Levels", (0, -30), colour=GREEN, action="Go")

        race = element(p, "Matchmaking", "centre", (250, -35), (620, 410))
        image(race, color=CARD)
        text(race, "Caption", "Race a rival", anchor="top", pos=(0, -50), box=(600, 60), font_size=34)
        you = element(race, "You", "centre", (-170, 40), (260, 200))
        text(you, "Caption", "You", anchor="top", pos=(0, -20), box=(260, 40), font_size=24, color=YELLOW)
        avatar = element(you, "Avatar", "centre", (0, 10), (100, 100))
        image(avatar, sprite="ui_circle", color=WHITE, sliced=False, hit=False)
        image(element(avatar, "Icon", "centre", (0, 0), (70, 70)), sprite="icon_steering_wheel", color=INK,
              sliced=False, hit=False)
        player_name = text(you, "PlayerName", "", anchor="bottom", pos=(0, 20), box=(260, 40), font_size=22)
        text(race, "Versus", "VS", pos=(0, 50), box=(80, 60), font_size=36, color=YELLOW)
        rival = element(race, "Rival", "centre", (170, 40), (260, 200))
        text(rival, "Caption", "Rival", anchor="top", pos=(0, -20), box=(260, 40), font_size=24, color=YELLOW)
        slot = element(rival, "Slot", "centre", (0, 10), (100, 100))
        image(slot, sprite="ui_circle", color=[1, 1, 1, 0.35], sliced=False, hit=False)
        text(slot, "Unknown", "?", box=(100, 100), font_size=48)
        portraits = []
        for k, (name, colour) in enumerate(zip(self.names, self.desc["portraits"])):
            o = element(rival, f"Portrait{k}", "centre", (0, 10), (100, 100), active=False)
            image(o, sprite="ui_circle", color=hex_colour(colour), sliced=False, hit=False)
            text(o, "Initial", name[0], box=(100, 100), font_size=48)
            portraits.append(o)
        ai_name = text(rival, "AiName", "", anchor="bottom", pos=(0, 20), box=(260, 40), font_size=22)
        race.comp("OnlinePlayerSelection", AiPlayers=[Ref(o) for o in portraits], PlayerName=Ref(player_name),
                  AiName=Ref(ai_name))
        button(race, "Search", "bottom", (-150, 70), (240, 78), "ui_button", BLUE, label="Search", action="Search",
               on_click=[Call(self.click, "AudioSource.Play"), Call(race, "OnlinePlayerSelection.SelectRandomAi")])
        self.dispatch(race, "Multiplayer", "Race", (150, 70), size=(240, 78), colour=GREEN, action="Race",
                      anchor="bottom")
        self.dispatch(p, "ModeBack", "Back", route_common.TOP_LEFT, size=(180, 70), action="Back", anchor="top-left")

    def level_panel(self, p):
        self.title(p, "Choose a level")
        d = self.desc
        cols = d["columns"]
        rows = (d["levels"] + cols - 1) // cols
        size, gap = 120, 24
        card = element(p, "Card", "centre", (0, -10), (cols * (size + gap) + 40, rows * (size + gap) + 60))
        image(card, color=CARD, hit=False)
        grid = element(p, "Levels", "centre", (0, -10), (cols * (size + gap), rows * (size + gap)))
        buttons, marks, locks = [], [], []
        for n in range(d["levels"]):
            x = (n % cols - (cols - 1) / 2) * (size + gap)
            y = ((rows - 1) / 2 - n // cols) * (size + gap)
            b = button(grid, f"Level{n}", "centre", (x, y), (size, size), "ui_button", BLUE,
                       on_click=[Call(self.click, "AudioSource.Play"), Call(self.menu, "MainMenu.LevelFunction", n)],
                       label=str(n + 1))
            mark = element(b, "Focus", "bottom", (0, 18), (size - 40, 10), active=False)
            image(mark, sprite="ui_bar", color=YELLOW, hit=False)
            buttons.append(b)
            marks.append(mark)
        # After every button, so each lock is drawn over its button and takes its press.
        for n in range(1, self.locks + 1):
            x = (n % cols - (cols - 1) / 2) * (size + gap)
            y = ((rows - 1) / 2 - n // cols) * (size + gap)
            lock = element(grid, f"Lock{n}", "centre", (x, y), (size, size))
            image(lock, sprite="ui_button", color=[0.05, 0.06, 0.09, 0.82])
            icon = element(lock, "Icon", "centre", (0, 0), (size * 0.55, size * 0.55))
            image(icon, sprite="icon_lock", sliced=False, hit=False)
            locks.append(lock)
        grid.comp("LevelLockImages", levels=[Ref(b) for b in buttons])
        grid.comp("LevelFocus", buttons=[Ref(b) for b in buttons], marks=[Ref(m) for m in marks])
        text(p, "KeysHint", "Left / Right: choose a level    Enter: drive it", anchor="bottom", pos=(0, 60),
             box=(900, 40), font_size=22)
        self.dispatch(p, "LevelBack", "Back", route_common.TOP_LEFT, size=(180, 70), action="Back", anchor="top-left")
        return locks

    def settings_panel(self, p, controls, sound):
        self.title(p, "Settings")
        self.dispatch(p, "controlbtn", "Controls", (-170, 200), size=(300, 70))
        self.dispatch(p, "Sound", "Sound", (170, 200), size=(300, 70))
        text(controls, "Hint", "How do you steer in the route levels?", anchor="top", pos=(0, -20),
             box=(740, 50), font_size=26)
        for k, (name, label, icon) in enumerate(self.desc["steering"]):
            b = self.dispatch(controls, name, None, ((k - 1) * 250, -30), size=(230, 170), colour=WHITE)
            ic = element(b, "Icon", "top", (0, -60), (90, 90))
            image(ic, sprite=icon, color=INK, sliced=False, hit=False)
            text(b, "Label", label, anchor="bottom", pos=(0, 28), box=(230, 40), font_size=22, color=INK)
        text(sound, "Hint", "Music and effects volume", anchor="top", pos=(0, -20), box=(740, 50), font_size=26)
        self.sound_page(sound)
        self.dispatch(p, "settingBack", "Back", route_common.TOP_LEFT, size=(180, 70), action="Back", anchor="top-left")

    def sound_page(self, page):
        sliders = [self.slider(page, "MusicVolume", "Music", 40, 1),
                   self.slider(page, "EffectsVolume", "Effects", -60, 2)]
        page.comp("AudioSystem", Music=Ref(sliders[0]), Sound=Ref(sliders[1]), MusicClip=Ref(self.music),
                  SoundClip=Ref(self.click))

    def slider(self, page, name, caption, y, live):
        """A volume slider that makes itself AudioSystem's live one when it moves."""
        text(page, f"{name}Caption", caption, anchor="centre", pos=(-250, y), box=(200, 50), font_size=28)
        bar = element(page, name, "centre", (90, y), (420, 36))
        image(bar, sprite="ui_bar", color=[0.3, 0.32, 0.36, 1.0])
        fill = element(bar, "Fill", "centre", (0, 0), (0, 0), stretch=True)
        image(fill, sprite="ui_bar", color=GREEN, hit=False)
        handle = element(bar, "Handle", "centre", (0, 0), (44, 44))
        image(handle, sprite="ui_circle", color=WHITE, sliced=False)
        bar.comp("Slider", minValue=0.0, maxValue=1.0, value=1.0, fillRect=Ref(fill), handleRect=Ref(handle),
                 onValueChanged=[Call(page, "AudioSystem.Button", live)])
        return bar

    def exit_panel(self, p):
        card = element(p, "Card", "centre", (0, 0), (620, 320))
        image(card, color=CARD)
        text(card, "Question", "Quit the game?", anchor="top", pos=(0, -80), box=(600, 70), font_size=40)
        self.dispatch(card, "yes", "Yes", (-140, 70), size=(220, 78), colour=RED, action="Go", anchor="bottom")
        self.dispatch(card, "no", "No", (140, 70), size=(220, 78), colour=GREEN, action="Back", anchor="bottom")


def build_roots(description, registry):
    with open(description, encoding="utf-8") as f:
        desc = json.load(f)
    return MenuBuilder(desc, registry).build()


if __name__ == "__main__":
    sys.exit(build.main(build_roots, sys.argv, "DESCRIPTION.json OUT.json"))
