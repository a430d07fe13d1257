"""What the menu scene generators share: the screen canvas, late button bindings and
the command line that reads a description, builds the scene and writes it."""

import json
import sys

from scene_ir import Obj, Ref, write


def canvas(name="Canvas"):
    c = Obj(name)
    c.comp("Canvas", sortOrder=0, referenceResolution=[1280, 720], matchWidthOrHeight=0.5)
    c.comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], sizeDelta=[0, 0],
           anchoredPosition=[0, 0])
    return c


def sounds(parent):
    """The menu's music and click sources, with the stored volumes applied at start."""
    music = parent.add(Obj("Music")).comp("AudioSource", clip="music_loop", loop=True, volume=0.6, playOnAwake=True)
    click = parent.add(Obj("Click")).comp("AudioSource", clip="click", loop=False, volume=0.8, playOnAwake=False)
    parent.comp("AudioSystemSet", MusicClip=Ref(music), SoundClip=Ref(click))
    parent.comp("AppPaused")
    return music, click


def on_click(obj, calls):
    """Binds a button made before the object its calls name existed."""
    for type_name, fields in obj.components:
        if type_name == "Button":
            fields["onClick"] = calls


def main(argv, tool, build, error, what):
    """tool DESCRIPTION.json OUT.json: 2 when the description cannot be read, 1 when it
    cannot be built (ERROR or a malformed WHAT), and nothing written then."""
    if len(argv) != 3:
        print(f"usage: {tool} DESCRIPTION.json OUT.json", file=sys.stderr)
        return 2
    try:
        with open(argv[1], encoding="utf-8") as f:
            desc = json.load(f)
    except (OSError, json.JSONDecodeError) as e:
        print(f"{argv[1]}: {e}", file=sys.stderr)
        return 2
    try:
        scene = build(desc)
    except error as e:
        print(f"{argv[1]}: {e}", file=sys.stderr)
        return 1
    except (KeyError, TypeError, ValueError, IndexError) as e:
        print(f"{argv[1]}: the {what} description is malformed: {e!r}", file=sys.stderr)
        return 1
    write(argv[2], scene)
    return 0
