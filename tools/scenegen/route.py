"""Older name of kit.roads, kept for generators that still import it."""

from kit.roads import *  # noqa: F401,F403
