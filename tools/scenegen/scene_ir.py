"""Older name of kit.scene (and of the generators' command line, kit.build), kept for
generators that still import it."""

from kit.build import generator_main  # noqa: F401
from kit.scene import *  # noqa: F401,F403
from kit.scene import _emit, _value  # noqa: F401
