#!/usr/bin/env python3
"""Builds the hub "mainManu" from content/menus/hub.json: the slideshow, the buttons to
play, the settings (sound switch, volume sliders, the player's name, the control
layout and the route mode), the daily reward in the gifts panel, more games, rating,
privacy, exit, and the what's-new panel.

Usage: scenes/main_manu.py DESCRIPTION.json OUT.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit import build  # noqa: E402
from menus.ui import (  # noqa: E402
    BLUE, CARD, GREEN, GREY, ORANGE, RED, WHITE, YELLOW, action_button, Call,
    element, image, MenuError, Obj, panel, read, Ref, Screen, slider, text
)

HUB_GAMES = ("miniGame", "busGame", "carGame", "truckGame")


def slideshow(c, desc):
    frame = element(c, "Slideshow", "centre", (-230, -10), (620, 400))
    image(frame, sprite="ui_panel", color=CARD, hit=False)
    pictures = []
    for i, slide in enumerate(desc["slides"]):
        pic = element(frame, f"Picture{i}", "centre", (0, 0), (600, 380), active=(i == 0))
        icon = element(pic, "Icon", "centre", (0, 50), (180, 180))
        image(icon, sprite=slide["icon"], sliced=False, hit=False)
        text(pic, "Caption", slide["caption"], anchor="bottom", pos=(0, 105), box=(580, 50), font_size=36,
             color=YELLOW)
        body = element(pic, "Text", "bottom", (0, 50), (560, 60))
        body.comp("Text", text=slide["text"], font="DejaVuSans", fontSize=22, alignment="middle-center", color=WHITE)
        pictures.append(pic)
    if len(pictures) != 4:
        raise MenuError("the slideshow needs four pictures")
    return pictures


def quality_row(card):
    """Low, Medium and High drawing quality; a bar under the chosen one. Multisampling is
    chosen when the window opens, so the row says when a choice takes effect."""
    text(card, "QualityLabel", "Quality", anchor="top", pos=(-250, -400), box=(180, 40), font_size=26)
    row = element(card, "Quality", "top", (70, -400), (440, 60))
    marks = {}
    for i, name in enumerate(("Low", "Medium", "High")):
        b = action_button(row, name, "centre", (-150 + 150 * i, 4), (136, 52), [Call(row, "QualityChoice.choose", i)],
                          name, color=BLUE, label_size=22)
        mark = element(b, "Chosen", "bottom", (0, -8), (110, 6), active=False)
        image(mark, sprite="ui_bar", color=YELLOW, hit=False)
        marks[name] = mark
    row.comp("QualityChoice", LowMark=Ref(marks["Low"]), MediumMark=Ref(marks["Medium"]), HighMark=Ref(marks["High"]))
    text(card, "QualityNote", "Takes effect at the next start", anchor="top", pos=(70, -448), box=(440, 30),
         font_size=18)


def settings_panel(s, hub, music, click):
    shade, card = panel(s.canvas, "SettingsPanel", "Settings", (760, 640))
    musicoff = action_button(card, "SoundOff", "top", (0, -120), (300, 70), [Call(hub, "main.musicOfff")],
                             "Mute sound", icon=None, color=GREY)
    musicon = action_button(card, "SoundOn", "top", (0, -120), (300, 70), [Call(hub, "main.musicOnn")],
                            "Unmute sound", color=GREEN, active=False)
    text(card, "MusicLabel", "Music", anchor="top", pos=(-250, -200), box=(180, 40), font_size=26)
    text(card, "EffectsLabel", "Effects", anchor="top", pos=(-250, -260), box=(180, 40), font_size=26)
    mixer = shade
    m = slider(card, "MusicSlider", "top", (70, -200), 420, 1.0, [Call(mixer, "AudioSystem.Button", 1)])
    e = slider(card, "EffectsSlider", "top", (70, -260), 420, 1.0, [Call(mixer, "AudioSystem.Button", 2)])
    mixer.comp("AudioSystem", Music=Ref(m), Sound=Ref(e), MusicClip=Ref(music), SoundClip=Ref(click))
    text(card, "NameLabel", "Your name", anchor="top", pos=(-250, -330), box=(180, 40), font_size=26)
    field = element(card, "NameField", "top", (70, -330), (420, 56))
    image(field, sprite="ui_button", color=[0.92, 0.93, 0.96, 1.0])
    label = element(field, "Text", "centre", (0, 0), (400, 50))
    label.comp("Text", text="", font="DejaVuSans", fontSize=24, alignment="middle-left", color=[0.15, 0.17, 0.22, 1])
    caret = element(field, "Caret", "right", (-16, 0), (4, 34), active=False)
    image(caret, sprite="ui_bar", color=[0.15, 0.17, 0.22, 1.0], hit=False)
    field.comp("Button", interactable=True, onClick=[Call(field, "PlayerName.edit")])
    field.comp("PlayerName", label=Ref(label), caret=Ref(caret))
    quality_row(card)
    switch = s.root(Obj("SceneSwitch")).comp("SceneSwitch")
    action_button(card, "ControlLayout", "bottom", (-190, 140), (320, 70),
                  [Call(switch, "SceneSwitch.loadNamed", "controlLayout")], "Control layout", color=BLUE)
    action_button(card, "RouteMode", "bottom", (190, 140), (320, 70),
                  [Call(switch, "SceneSwitch.loadNamed", "routeMenu")], "Route mode", color=ORANGE)
    action_button(card, "Close", "bottom", (0, 55), (240, 66), [Call(hub, "main.settingclose")], "Close",
                  color=GREY, action="Back")
    return shade, musicon, musicoff


def gifts_panel(s, hub, desc):
    shade, card = panel(s.canvas, "GiftsPanel", "Daily reward", (1000, 500))
    reward = element(card, "DailyReward", "centre", (0, 0), (0, 0), stretch=True)
    status = text(reward, "Status", "", anchor="top", pos=(0, -105), box=(700, 44), font_size=30)
    countdown = text(reward, "Countdown", "", anchor="top", pos=(0, -150), box=(400, 40), font_size=26)
    days = desc["rewardDays"]
    buttons = []
    for d in range(days):
        x = (d - (days - 1) / 2) * 132
        tile = element(reward, f"Day{d + 1}", "centre", (x, -25), (120, 190))
        image(tile, sprite="ui_panel", color=[0.22, 0.27, 0.4, 1.0], hit=False)
        text(tile, "Day", f"Day {d + 1}", anchor="top", pos=(0, -22), box=(120, 34), font_size=22)
        coin = element(tile, "Coin", "centre", (0, 30), (54, 54))
        image(coin, sprite="icon_coin", sliced=False, hit=False)
        text(tile, "Amount", str(desc["rewardCoins"]), anchor="bottom", pos=(0, 78), box=(120, 30), font_size=22)
        claim = action_button(tile, "Claim", "bottom", (0, 32), (104, 48), [Call(reward, "Timer24hrs.ClaimReward")],
                              "Claim", color=GREEN, active=False, label_size=22)
        buttons.append(claim)
    balance = text(reward, "Balance", "", anchor="bottom", pos=(0, 118), box=(300, 40), font_size=28, color=YELLOW)
    reward.comp("Timer24hrs", txt_timer=Ref(status), txt_timer1=Ref(countdown), ClaimButton=[Ref(b) for b in buttons],
                highscoretext=Ref(balance))
    action_button(card, "Close", "bottom", (0, 50), (240, 64), [Call(hub, "main.GiftPanlclose")], "Close", color=GREY,
                  action="Back")
    return shade


def more_panel(s, hub, desc):
    shade, card = panel(s.canvas, "MoreGamesPanel", "More games", (760, 500))
    for i, (name, op) in enumerate(zip(desc["otherGames"], HUB_GAMES)):
        x = -170 if i % 2 == 0 else 170
        y = 80 - (i // 2) * 100
        action_button(card, name.replace(" ", ""), "centre", (x, y), (300, 76), [Call(hub, f"main.{op}")], name)
    featured = s.root(Obj("CrossPromotion")).comp("GameAdsLinks")
    action_button(card, "Featured", "bottom", (-170, 140), (300, 70), [Call(featured, "GameAdsLinks.ZevEvodo_GameLink")],
                  desc["featuredGame"], color=ORANGE)
    action_button(card, "AllGames", "bottom", (170, 140), (300, 70), [Call(hub, "main.moreGame")], "All our games",
                  color=ORANGE)
    action_button(card, "Close", "bottom", (0, 55), (240, 64), [Call(hub, "main.MorePanlClose")], "Close",
                  color=GREY, action="Back")
    return shade


def exit_panel(s, hub):
    shade, card = panel(s.canvas, "ExitPanel", "Leave the game?", (620, 300))
    action_button(card, "Yes", "bottom", (-140, 70), (220, 76), [Call(hub, "main.yes")], "Yes", color=RED)
    action_button(card, "No", "bottom", (140, 70), (220, 76), [Call(hub, "main.no")], "No", color=GREEN,
                  action="Back")
    return shade


def whats_new(s, hub, desc):
    info = desc["whatsNew"]
    shade, card = panel(s.canvas, "WhatsNewPanel", info["title"], (700, 400))
    body = element(card, "Text", "centre", (0, 20), (620, 180))
    body.comp("Text", text=info["text"], font="DejaVuSans", fontSize=26, alignment="middle-center", color=WHITE)
    action_button(card, "GotIt", "bottom", (0, 60), (260, 72), [Call(hub, "main.CloseWhats")], "Got it",
                  color=GREEN, action="Go", alternate="Back")
    return shade


def screen(desc):
    s = Screen(title=desc["title"])
    hub = s.root(Obj("Hub"))
    music = s.sound("Music", "music_loop", 0.6, loop=True, play=True)
    click = s.sound("Click", "click", 0.8)
    s.volumes(music=music, effects=click)
    c = s.canvas
    pictures = slideshow(c, desc)
    column = element(c, "Buttons", "centre", (390, -30), (360, 560))
    play = action_button(column, "Play", "top", (0, -40), (340, 96), [Call(hub, "main.play")], "Play", color=GREEN,
                  action="Go", label_size=38)
    rows = [("Settings", "main.settings", BLUE), ("DailyReward", "main.GiftsPanl", ORANGE),
            ("MoreGames", "main.MorePanl", BLUE), ("Rate", "main.rate", BLUE), ("Privacy", "main.privacy", GREY),
            ("Exit", "main.exit", RED)]
    labels = {"Settings": "Settings", "DailyReward": "Daily reward", "MoreGames": "More games", "Rate": "Rate us",
              "Privacy": "Privacy", "Exit": "Exit"}
    for i, (name, op, colour) in enumerate(rows):
        x = -88 if i % 2 == 0 else 88
        y = -150 - (i // 2) * 82
        action_button(column, name, "top", (x, y), (168, 68), [Call(hub, op)], labels[name], color=colour,
                      action="Back" if name == "Exit" else None, label_size=22)
    settings, musicon, musicoff = settings_panel(s, hub, music, click)
    gifts = gifts_panel(s, hub, desc)
    more = more_panel(s, hub, desc)
    exit_dia = exit_panel(s, hub)
    news = whats_new(s, hub, desc)
    hub.comp("main", exitDia=Ref(exit_dia), settingDia=Ref(settings), MorePanlDia=Ref(more), GiftPanlDia=Ref(gifts),
             whatsnew=Ref(news), CloseWhatsNew=Ref(news), musicon=Ref(musicon), musicoff=Ref(musicoff),
             imag=Ref(pictures[0]), imag1=Ref(pictures[1]), imag2=Ref(pictures[2]), imag3=Ref(pictures[3]))
    s.keyboard_focus(main=[play])
    return s.finish()


def build_roots(description, registry):
    return screen(read(description))


if __name__ == "__main__":
    sys.exit(build.main(build_roots, sys.argv, "DESCRIPTION.json OUT.json"))
