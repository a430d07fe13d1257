"""Older name of kit.fleet, kept for generators that still import it."""

from kit.fleet import *  # noqa: F401,F403
