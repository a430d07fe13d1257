"""The game's service settings (content/settings/services.json), for generators that
write identifiers the settings hold, so each identifier is written once."""

import json
import os

from kit.registry import ROOT

SERVICES = os.path.join(ROOT, "content", "settings", "services.json")


def services():
    with open(SERVICES, encoding="utf-8") as f:
        return json.load(f)


def advert_identifiers():
    """The advertising identifiers, by the names the start-up component's fields carry."""
    return dict(services()["identifiers"])
