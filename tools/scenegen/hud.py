"""Older name of the UI blocks (kit.ui) and the transport HUD (levels.transport_hud),
kept for generators that still import it."""

from kit.ui import *  # noqa: F401,F403
from levels.transport_hud import Hud, confirm_panel, progress_props  # noqa: F401
