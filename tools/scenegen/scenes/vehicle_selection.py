#!/usr/bin/env python3
"""Builds the vehicle screen "VehicleSelection" from content/menus/vehicle_shop.json: the
five fleet buses on a turning platform, the light that follows the bus on show, and
the purchase browser with its arrows, price, coin balance, buy and select buttons and
its two panels.

Usage: scenes/vehicle_selection.py DESCRIPTION.json OUT.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit import build  # noqa: E402
from menus.ui import (  # noqa: E402
    BLUE, GREEN, GREY, WHITE, YELLOW, action_button, button, Call, element,
    image, MenuError, Obj, panel, read, Ref, Screen, text
)
from kit import fleet  # noqa: E402
from kit.fleet import FLEET  # noqa: E402

SHOWROOM = [0.2, 0.26, 0.38, 1.0]


def display_model(parent, index, bus):
    return fleet.display_model(parent, bus["name"], bus, active=(index == 0), tag="Player")


def screen(desc):
    prices = [int(p) for p in desc["prices"]]
    if len(prices) != len(FLEET):
        raise MenuError(f"the price list needs {len(FLEET)} prices, one per bus")
    if prices[0] != 0 or any(p < 0 for p in prices) or prices != sorted(prices):
        raise MenuError("prices start at 0 for the first bus and never fall")
    s = Screen(title=desc["title"], clear_color=SHOWROOM, camera=False)
    cam = s.root(Obj("ShowroomCamera", pos=(0, 4.6, -15.5), rot=(11, 0, 0)))
    cam.comp("Camera", fieldOfView=50.0, nearClip=0.3, farClip=200.0, clear="color", clearColor=SHOWROOM)
    cam.comp("AudioListener")
    light = s.root(Obj("Spotlight", pos=(-9, 14, -12)))
    light.comp("Light", color=[1.0, 0.97, 0.92, 1.0], intensity=1.15, shadows=True)
    light.comp("VehicleSelectionLookAt")
    # A drag anywhere turns the whole stand, beneath the platform that vehicleRotate turns.
    stand = s.root(Obj("TurntableStand"))
    stand.comp("rotObject")
    table = stand.add(Obj("Turntable", yaw=35))
    table.comp("vehicleRotate")
    table.add(Obj("Platform", pos=(0, -0.05, 0), scale=(1.3, 1, 1.3))).comp("MeshRenderer", mesh="road_junction",
                                                                            material="art_world")
    models = [display_model(table, i, bus) for i, bus in enumerate(FLEET)]

    shop = s.root(Obj("Shop"))
    click = s.sound("Click", "click", 0.8)
    s.volumes(effects=click)
    c = s.canvas
    coins = element(c, "Coins", "top", (0, -120), (260, 56))
    image(coins, sprite="ui_button", color=[0.1, 0.12, 0.16, 0.85], hit=False)
    icon = element(coins, "Icon", "left", (32, 0), (44, 44))
    image(icon, sprite="icon_coin", sliced=False, hit=False)
    total = text(coins, "Amount", "0", pos=(20, 0), box=(180, 50), font_size=30, color=YELLOW)
    button(c, "Left", "left", (90, 0), (120, 120), "ui_circle", [1, 1, 1, 0.9],
           on_click=[Call(shop, "VehicleSelectionN.Left")], icon="icon_arrow_left", action="Previous")
    button(c, "Right", "right", (-90, 0), (120, 120), "ui_circle", [1, 1, 1, 0.9],
           on_click=[Call(shop, "VehicleSelectionN.Right")], icon="icon_arrow_right", action="Next")
    tag = element(c, "PriceTag", "bottom", (0, 150), (300, 56))
    image(tag, sprite="ui_button", color=[0.1, 0.12, 0.16, 0.85], hit=False)
    text(tag, "Label", "Price", anchor="left", pos=(60, 0), box=(110, 50), font_size=26)
    price = text(tag, "Amount", "0", anchor="right", pos=(-80, 0), box=(140, 50), font_size=30, color=YELLOW)
    buy = action_button(c, "Buy", "bottom", (0, 70), (300, 84), [Call(shop, "VehicleSelectionN.Buy")], "Buy",
                        color=BLUE, action="Buy", label_size=32)
    select = action_button(c, "Select", "bottom", (0, 70), (300, 84), [Call(shop, "VehicleSelectionN.SelectVehicle")],
                           "Select", color=GREEN, action="Go", label_size=32)
    action_button(c, "Back", "bottom-left", (130, 130), (200, 76), [Call(shop, "VehicleSelectionN.Back")], "Back",
                  color=GREY, action="Back")
    short, card = panel(c, "NotEnoughCoins", "Not enough coins", (640, 320))
    body = element(card, "Text", "centre", (0, 10), (560, 100))
    body.comp("Text", text="Win coins in parking levels and with the daily reward.", font="DejaVuSans", fontSize=26,
              alignment="middle-center", color=WHITE)
    action_button(card, "Ok", "bottom", (0, 60), (200, 72), [Call(shop, "VehicleSelectionN.Ok")], "OK",
                  color=GREEN, action="Go", alternate="Back")
    done, card = panel(c, "PurchaseDone", "Bus bought!", (640, 320))
    body = element(card, "Text", "centre", (0, 10), (560, 100))
    body.comp("Text", text="It is yours: select it to drive it.", font="DejaVuSans", fontSize=26,
              alignment="middle-center", color=WHITE)
    action_button(card, "Ok", "bottom", (0, 60), (200, 72), [Call(shop, "VehicleSelectionN.Ok")], "OK",
                  color=GREEN, action="Go", alternate="Back")
    shop.comp("VehicleSelectionN", Panel=[Ref(short), Ref(done)], Vehicle=[Ref(m) for m in models],
              VehiclePrice=prices, buyButton=Ref(buy), selectButton=Ref(select), totalCoins=Ref(total),
              price=Ref(price), sound=Ref(click))
    # The bus on show is bought or selected; Left and Right browse the buses.
    s.keyboard_focus(main=[select, buy], sideways=False)
    return s.finish()


def build_roots(description, registry):
    return screen(read(description))


if __name__ == "__main__":
    sys.exit(build.main(build_roots, sys.argv, "DESCRIPTION.json OUT.json"))
