#!/usr/bin/env python3
"""The parking scene "gameParking", from content/levels/parking.json: the five scenery
sets (levels/parking_world.py), the fifteen levels (levels/parking.py), the level
controller, the five vehicles with their parking handler, the chase camera, the HUD
(levels/parking_hud.py) and the level's sound (levels/audio.py).

Usage: game_parking.py LEVELS.json OUT.json
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit import build, fleet, settings  # noqa: E402
from kit.fleet import FLEET  # noqa: E402
from kit.scene import Call, Obj, Ref  # noqa: E402
from levels import audio as level_audio  # noqa: E402
from levels import parking_hud, parking_world  # noqa: E402
from levels.parking import LevelError, ParkingLevel  # noqa: E402

# How far past the lot's edge a bus may stand before it is off the lot.
LOT_MARGIN = 6.0


class ParkingScene:
    def __init__(self, desc, registry):
        self.desc = desc
        self.levels = registry.constant("uiButtonsParking.levels")
        self.reward = registry.constant("uiButtonsParking.reward")
        if len(parking_world.ENVIRONMENTS) != registry.constant("uiButtonsParking.environments"):
            raise LevelError("the scenery sets are not as many as the level controller cycles through")

    def build(self):
        levels = sorted(self.desc["levels"], key=lambda x: x["n"])
        if [d["n"] for d in levels] != list(range(1, self.levels + 1)):
            raise LevelError(f"level {len(levels) + 1}: the parking mode has levels 1 to {self.levels}, each once")
        built = [ParkingLevel(d) for d in levels]

        roots = [self.advertising()]
        ground = Obj("Ground")
        ground.comp("PlaneCollider")
        roots.append(ground)
        env_root = Obj("Environments")
        environments = parking_world.build_environments(env_root)
        roots.append(env_root)

        self.hud = parking_hud.ParkingHud(self.reward)
        self.controller = Obj("LevelController")
        vehicles = Obj("Vehicles")
        self.buses = [fleet.bus(vehicles, model) for model in FLEET]

        levels_root, starts_root = Obj("Levels"), Obj("StartPoints")
        level_objs = [levels_root.add(lv.build()) for lv in built]
        starts = [starts_root.add(lv.start_point()) for lv in built]

        cameras = Obj("Cameras")
        # Higher over a car park than over a street: a bus backing in sees its bay's end
        # in the overhead view from some 20 m out.
        self.chase_camera = fleet.chase_camera(cameras, overhead=44.0)
        # On a lot the way is short: the arrow looks less far ahead, and points behind
        # the bus where it backs into the bay.
        fleet.guidance_arrow(cameras, lookAhead=10.0, leadSeconds=1.0)
        self.hud.finish(self)
        for bus in self.buses:
            self.wire_player(bus)
        h = self.hud
        self.controller.comp(
            parking_hud.CONTROLLER, bike=[Ref(b) for b in self.buses], enviroment=[Ref(e) for e in environments],
            Levels=[Ref(lv) for lv in level_objs], position=[Ref(s) for s in starts], compDia=Ref(h.complete),
            failedDia=Ref(h.failed), pauseDia=Ref(h.pause), advertisementpannel=Ref(h.notice),
            loading=Ref(h.loading), btnNext=Ref(h.next_button), tilt=Ref(h.style_tilt),
            buttons=Ref(h.style_buttons), streeng=Ref(h.style_wheel), musicon=Ref(h.music_on),
            musicoff=Ref(h.music_off), audioSour=Ref(self.horn), audioClick=Ref(self.click),
            failReasonText=Ref(h.fail_reason), pauseButton=Ref(h.pause_button), controlStyles=Ref(h.control_styles))
        # A bus that leaves the lot (past its kerbs and the fence) or turns over fails the level.
        x0, x1, z0, z1 = parking_world.LOT
        m = LOT_MARGIN
        self.controller.comp("RouteWatch", bounded=True, areaMin=[x0 - m, 0.0, z0 - m], areaMax=[x1 + m, 0.0, z1 + m],
                             graceSeconds=1.5, onLeave=[Call(self.controller, "uiButtonsParking.offRoute")])
        hits = [c for bus in self.buses for c in bus.children if c.name == "HitSound"]
        roots.append(level_audio.wire(self.controller, vehicles, self.click, [self.horn] + self.buses + hits, h.pause))
        roots += [self.controller, vehicles, levels_root, starts_root, cameras, h.canvas]
        return roots

    @staticmethod
    def advertising():
        return Obj("Advertising").comp("InitializeVendrix", **settings.advert_identifiers())

    def wire_player(self, bus):
        sound = bus.add(Obj("HitSound"))
        sound.comp("AudioSource", clip="crash", loop=False, volume=0.9, playOnAwake=False)
        bus.comp("Player", m_MyAudioSource=Ref(sound), **self.hud.player_fields())


def build_roots(description, registry):
    with open(description, encoding="utf-8") as f:
        desc = json.load(f)
    return ParkingScene(desc, registry).build()


if __name__ == "__main__":
    sys.exit(build.main(build_roots, sys.argv, "LEVELS.json OUT.json"))
