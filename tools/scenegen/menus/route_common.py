"""What the route menu and the garage share: their music and click sources with the
stored volumes applied at start, the places of their corner elements, and late button
bindings."""

from kit.scene import Obj, Ref

# Corner elements sit clear of the banner the advertising service may show in that corner.
TOP_LEFT = (110, -130)
TOP_RIGHT = (-160, -130)
BOTTOM_RIGHT = (-150, 135)


def sounds(parent):
    """The menu's music and click sources, the stored volumes applied at start, and the
    pause label."""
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
