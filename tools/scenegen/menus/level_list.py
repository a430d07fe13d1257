"""A level list screen: a grid of numbered level buttons, each under its lock picture,
the other-game buttons, the back button, the click and the loading overlay. The level
buttons pass 1, 2, 3 ... in order; only the first starts playable."""

from kit.ui import KEY_HINTS, key_hint
from menus.ui import GREEN, GREY, ORANGE, Call, MenuError, Obj, Ref, Screen, action_button, element, image


def screen(desc, component, ops):
    s = Screen(title=desc["title"])
    owner = s.root(Obj("LevelList"))
    click = s.sound("Click", "click", 0.8)
    s.volumes(effects=click)
    c = s.canvas
    count, columns = int(desc["levels"]), int(desc["columns"])
    rows = (count + columns - 1) // columns
    grid = element(c, "Levels", "centre", (0, 30), (columns * 140, rows * 120))
    buttons, locks = [], []
    for i in range(count):
        col, row = i % columns, i // columns
        x = (col - (columns - 1) / 2) * 140
        y = ((rows - 1) / 2 - row) * 120
        b = action_button(grid, f"Level{i + 1}", "centre", (x, y), (116, 100),
                          [Call(owner, f"{component}.Levels", i + 1)], str(i + 1), color=GREEN, label_size=38)
        for type_name, fields in b.components:
            if type_name == "Button":
                fields["interactable"] = i == 0
        lock = element(b, "Lock", "centre", (0, 0), (116, 100), active=(i != 0))
        image(lock, sprite="ui_button", color=[0.1, 0.12, 0.16, 1.0], hit=False)
        icon = element(lock, "Icon", "centre", (0, 0), (60, 60))
        image(icon, sprite="icon_lock", sliced=False, hit=False)
        buttons.append(b)
        locks.append(lock)
    games = desc["otherGames"]
    if [g["op"] for g in games] != list(ops):
        raise MenuError(f"the other-game buttons call {', '.join(ops)} in that order")
    width = 230
    for i, g in enumerate(games):
        x = (i - (len(games) - 1) / 2) * (width + 20)
        action_button(c, g["label"].replace(" ", ""), "bottom", (x, 140), (width, 64),
                      [Call(owner, f"{component}.{g['op']}")], g["label"], color=ORANGE, label_size=22)
    back = action_button(c, "Back", "top-left", (130, -130), (200, 72), [Call(owner, f"{component}.Backbtn")], "Back",
                         color=GREY)
    # The list itself goes back a build index while the back key is held.
    key_hint(back, KEY_HINTS["Back"], (200, 72))
    overlay = s.loading_overlay()
    owner.comp(component, Level=[Ref(b) for b in buttons], LockImages=[Ref(lk) for lk in locks],
               Loading=Ref(overlay), audioClick=Ref(click), navBtnCount=count)
    # The first unlocked level is the main choice.
    s.keyboard_focus(main=buttons)
    return s.finish()
