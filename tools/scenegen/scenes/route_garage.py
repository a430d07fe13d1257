#!/usr/bin/env python3
"""Builds the route mode's garage "routeGarage" from content/menus/route_garage.json.

Usage: scenes/route_garage.py DESCRIPTION.json OUT.json

Five buses stand in a row, each on its own bay. The garage steps between them by
switching camera objects: MainCam shows bus 0 when the garage opens, cameras 0 to 3
show buses 1 to 4 when stepping right (seen from their right), 4, 5 and 6 show buses
3, 2 and 1 and 7 shows bus 0 when stepping left (seen from their left). The UI has the
arrows, the lock buttons with their prices, the coin bar, the purchase panels, the
short overlay of "select" and the loading panel that leads on to the route level.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit import build  # noqa: E402
from kit import fleet  # noqa: E402
from kit.scene import Call, Obj, Ref, SceneError  # noqa: E402
from kit.ui import canvas as screen_canvas  # noqa: E402
from kit.ui import BLUE, GREEN, INK, RED, WHITE, YELLOW, button, element, image, text  # noqa: E402
from menus import route_common  # noqa: E402

BACKDROP = [0.52, 0.74, 0.95, 1.0]
CARD = [0.08, 0.1, 0.14, 0.92]
DIM = [0, 0, 0, 0.55]
# The bus each camera shows, and the side it sees it from.
CAMERA_VIEWS = [(1, 1), (2, 1), (3, 1), (4, 1), (3, -1), (2, -1), (1, -1), (0, -1)]


class GarageError(SceneError):
    pass


def look_at(eye, target):
    """Euler angles (pitch, yaw, 0) that turn the forward axis +Z from EYE onto TARGET."""
    dx, dy, dz = (t - e for t, e in zip(target, eye))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return (pitch, yaw, 0.0)


class GarageBuilder:
    def __init__(self, desc, registry):
        self.desc = desc
        self.buses = desc["buses"]
        self.prices = registry.constant("garage.prices")
        self.check()

    def check(self):
        if len(self.buses) != len(self.prices):
            raise GarageError(f"buses: the garage sells {len(self.prices)} buses, got {len(self.buses)}")
        if not self.desc["next"]:
            raise GarageError("next: the loading panel needs a scene to lead to")

    def stand_at(self, k):
        return (k * float(self.desc["spacing"]), 0.0, 0.0)

    def build(self):
        env = Obj("Environment")
        env.add(Obj("Sun", rot=(50, 35, 0))).comp("Light", color=[1.0, 0.97, 0.9, 1.0], intensity=1.1, shadows=True)
        env.comp("RenderSettings", fog=False)
        floor_x = self.stand_at(2)[0]
        env.add(Obj("Floor", pos=(floor_x, 0, 0), scale=(1.2, 1, 0.6))).comp("MeshRenderer", mesh="ground_grass",
                                                                              material="art_grass")
        stands = Obj("Stands")
        for k, bus in enumerate(self.buses):
            stand = stands.add(Obj(f"Stand{k}", pos=self.stand_at(k), yaw=120.0))
            stand.add(Obj("Bay", pos=(0, 0.02, 0))).comp("MeshRenderer", mesh="parking_bay_bus", material="art_world")
            self.bus(stand, k, bus)
        cams = Obj("Cameras")
        main_cam = self.camera(cams, "MainCam", 0, 1, active=True)
        main_cam.comp("AudioListener")
        cameras = [self.camera(cams, f"Camera{c}", bus, side, active=False)
                   for c, (bus, side) in enumerate(CAMERA_VIEWS)]

        self.store = Obj("Garage")
        self.music, self.click = route_common.sounds(self.store)
        canvas = screen_canvas("Canvas", expand=True)
        ui = self.ui(canvas)
        self.store.comp("garage", Panels=[Ref(p) for p in ui["panels"]], cameras=[Ref(c) for c in cameras],
                        LockBtns=[Ref(b) for b in ui["locks"]], MainCam=Ref(main_cam),
                        loadingpanel=Ref(ui["loading"]), coinbar=Ref(ui["coinbar"]), i=0,
                        TotalCoins=Ref(ui["coins"]))
        return [env, stands, cams, self.store, canvas]

    def bus(self, stand, k, desc):
        buses = {b["name"]: b for b in fleet.FLEET}
        if desc["fleet"] not in buses:
            raise GarageError(f"buses[{k}]: no bus {desc['fleet']!r} in the fleet")
        art = buses[desc["fleet"]]
        body = fleet.display_model(stand, f"Bus{k}", art)
        # Dragging the bus itself turns it on its stand: the pointer finds it by its collider.
        w, h, ln = art["size"]
        body.comp("BoxCollider", size=[w, h, ln], center=[0.0, h / 2, 0.0])
        body.comp("rotObject1")

    def camera(self, parent, name, bus, side, active):
        x, _, z = self.stand_at(bus)
        eye = (x + side * 6.0, 3.6, z - 15.0)
        o = parent.add(Obj(name, active=active, pos=eye, rot=look_at(eye, (x, 1.4, z))))
        o.comp("Camera", fieldOfView=50.0, nearClip=0.3, farClip=300.0, clear="color", clearColor=BACKDROP)
        return o

    def store_button(self, parent, name, label, anchor, pos, size, colour, action=None, icon=None, label_color=WHITE,
                     alternate=None):
        calls = [Call(self.click, "AudioSource.Play"), Call(self.store, "garage.StoreFunction", name)]
        return button(parent, name, anchor, pos, size, "ui_button" if not icon else "ui_circle", colour,
                      on_click=calls, label=label, action=action, icon=icon, label_color=label_color,
                      alternate=alternate)

    def ui(self, c):
        garage_panel = element(c, "GaragePanel", "centre", (0, 0), (0, 0), stretch=True)
        title = element(c, "TitleBar", "top", (0, -50), (420, 70))
        image(title, color=CARD, hit=False)
        text(title, "Title", "Garage", box=(420, 70), font_size=40, color=YELLOW)
        self.store_button(garage_panel, "back", "Back", "top-left", route_common.TOP_LEFT, (180, 70), BLUE, action="Back")
        self.store_button(garage_panel, "Left", None, "left", (90, 0), (120, 120), [1, 1, 1, 0.9], action="Previous",
                          icon="icon_arrow_left")
        self.store_button(garage_panel, "Right", None, "right", (-90, 0), (120, 120), [1, 1, 1, 0.9], action="Next",
                          icon="icon_arrow_right")
        self.store_button(garage_panel, "select", "Drive", "bottom-right", route_common.BOTTOM_RIGHT, (240, 84), GREEN, action="Go")
        locks = [self.free_badge(garage_panel)]
        for k in range(1, 5):
            locks.append(self.lock_button(garage_panel, k))

        coinbar = element(c, "CoinBar", "top-right", route_common.TOP_RIGHT, (260, 70))
        image(coinbar, color=CARD, hit=False)
        coin = element(coinbar, "Coin", "left", (40, 0), (48, 48))
        image(coin, sprite="icon_coin", sliced=False, hit=False)
        coins = text(coinbar, "TotalCoins", "0", pos=(25, 0), box=(180, 60), font_size=32, color=YELLOW)

        done = self.notice(c, "PurchaseDone", "Bus bought!", "Step away and back to choose it.", "purchaseOK", "OK",
                           GREEN)
        short = self.notice(c, "NotEnoughCoins", "Not enough coins", "Win route levels to earn more.",
                            "failpurchaseclose", "Close", RED)
        ready = element(c, "GetReady", "centre", (0, 0), (0, 0), stretch=True, active=False)
        image(ready, sprite="ui_panel", color=DIM)
        text(ready, "Label", "Get ready...", font_size=48, color=YELLOW)
        loading = element(c, "LoadingPanel", "centre", (0, 0), (0, 0), stretch=True, active=False)
        image(loading, sprite="ui_panel", color=[0.06, 0.08, 0.12, 1.0])
        text(loading, "Label", "Loading...", font_size=48)
        loading.comp("loading", sceneName=self.desc["next"])
        return {"panels": [garage_panel, title, done, short, ready], "locks": locks, "coinbar": coinbar,
                "coins": coins, "loading": loading}

    def free_badge(self, parent):
        badge = element(parent, "Free", "bottom", (0, 70), (260, 84), active=False)
        image(badge, color=CARD, hit=False)
        text(badge, "Label", "Free bus", box=(260, 84), font_size=30, color=GREEN)
        return badge

    def lock_button(self, parent, k):
        b = self.store_button(parent, f"Lock{k}", None, "bottom", (0, 70), (260, 84), YELLOW, action="Buy")
        b.active = False
        icon = element(b, "Lock", "left", (40, 0), (48, 48))
        image(icon, sprite="icon_lock", color=INK, sliced=False, hit=False)
        text(b, "Price", str(self.prices[k]), pos=(0, 0), box=(120, 60), font_size=32, color=INK)
        coin = element(b, "Coin", "right", (-40, 0), (44, 44))
        image(coin, sprite="icon_coin", sliced=False, hit=False)
        return b

    def notice(self, c, name, title, hint, op, label, colour):
        p = element(c, name, "centre", (0, 0), (0, 0), stretch=True, active=False)
        image(p, sprite="ui_panel", color=DIM)
        card = element(p, "Card", "centre", (0, 0), (600, 320))
        image(card, color=CARD)
        text(card, "Title", title, anchor="top", pos=(0, -70), box=(580, 70), font_size=40, color=colour)
        text(card, "Hint", hint, anchor="top", pos=(0, -135), box=(580, 50), font_size=24)
        self.store_button(card, op, label, "bottom", (0, 70), (220, 78), BLUE, action="Go", alternate="Back")
        return p


def build_roots(description, registry):
    with open(description, encoding="utf-8") as f:
        desc = json.load(f)
    return GarageBuilder(desc, registry).build()


if __name__ == "__main__":
    sys.exit(build.main(build_roots, sys.argv, "DESCRIPTION.json OUT.json"))
