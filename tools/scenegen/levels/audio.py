"""Sound of a level scene: a music source, the stored slider volumes applied to every
source when the level starts, the pause panel silencing the game while it is shown,
and the focus-loss watcher.

The volume component takes a music source, the main effects source and four further
effects sources; a level has more than four (every bus has its engine), so the rest go
to further instances of it, four at a time."""

from kit.scene import Obj, Ref


def wire(controller, effects_root, click, effects, pause_panel):
    """CONTROLLER carries the first volume component and a new music source, EFFECTS_ROOT
    the other volume components; returns the root object of the focus watcher."""
    music = controller.add(Obj("Music")).comp("AudioSource", clip="music_loop", loop=True, volume=0.35,
                                              playOnAwake=True)
    return attach(controller, effects_root, music, click, effects, pause_panel)


def attach(controller, effects_root, music, click, effects, pause_panel):
    """The same for a level that has its music source already."""
    groups = [effects[i:i + 4] for i in range(0, len(effects), 4)] or [[]]
    controller.comp("AudioSystemSet", MusicClip=Ref(music), SoundClip=Ref(click), Gameplay=True,
                    SoundClipS=[Ref(e) for e in groups[0]])
    for group in groups[1:]:
        effects_root.comp("AudioSystemSet", Gameplay=True, SoundClipS=[Ref(e) for e in group])
    pause_panel.comp("SoundController")
    return Obj("FocusWatch").comp("AppPaused")
