#!/usr/bin/env python3
"""The passenger transport scene "gameScene", from content/levels/transport.json: every
level of the mode (levels/transport.py), the level controller, the five vehicles, the
cameras and the HUD.

Usage: game_scene.py LEVELS.json OUT.json
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit import build, fleet, settings  # noqa: E402
from kit.fleet import FLEET, CHASSIS_Y  # noqa: E402
from kit.scene import Call, Obj, Ref  # noqa: E402
from levels.transport import LEVEL_SPACING, LevelBuilder, LevelError  # noqa: E402
import levels.transport_hud as hud  # noqa: E402
from levels import audio as level_audio  # noqa: E402


class SceneBuilder:
    def __init__(self, levels_desc, registry):
        self.desc = levels_desc
        self.registry = registry
        self.boarding = {}
        self.alighting = {}
        self.handler_of = {}

    def build(self):
        road_width = float(self.desc["roadWidth"])
        roots = []
        env = Obj("Environment")
        env.add(Obj("Sun", rot=(50, 35, 0))).comp("Light", color=[1.0, 0.97, 0.9, 1.0], intensity=1.1, shadows=True)
        env.comp("RenderSettings", fog=True, fogColor=[0.78, 0.86, 0.95, 1.0], fogStart=120.0, fogEnd=520.0)
        ground = env.add(Obj("Ground"))
        ground.comp("PlaneCollider")
        roots.append(env)
        roots.append(self.advertising())

        self.hud = hud.Hud()
        self.cameras = Obj("Cameras")
        controller = Obj("LevelController")
        self.controller = controller
        vehicles = Obj("Vehicles")
        self.buses = [self.bus(vehicles, i, tuning) for i, tuning in enumerate(FLEET)]

        levels_root = Obj("Levels")
        starts_root = Obj("StartPoints")
        levels = [levels_root.add(Obj("Level0", active=False))]
        starts = [starts_root.add(Obj("Start0", pos=(0, CHASSIS_Y + 0.25, 0)))]
        self.level_stages = {}
        for i, d in enumerate(sorted(self.desc["levels"], key=lambda x: x["n"])):
            if d["n"] != i + 1:
                raise LevelError(f"level {d['n']}: levels must be numbered 1, 2, 3 ... without gaps")
            lb = LevelBuilder(d, road_width, LEVEL_SPACING * i)
            levels.append(levels_root.add(lb.build(self)))
            starts.append(starts_root.add(lb.start_point()))
            self.level_stages[d["n"]] = lb.stage
        last = self.registry.constant("uiButtons.lastLevel")
        if len(levels) > last + 1:
            raise LevelError(f"level {len(levels) - 1}: the level controller sets up levels 0 to {last} only")

        self.chase_camera = fleet.chase_camera(self.cameras)
        cameras = self.cameras
        marker = cameras.add(Obj("BusMarker", pos=(0, 299.7, 0)))
        # The marker turns with the bus, and the map camera on it: a heading-up map.
        marker.comp("TractorPoint").comp("MapHeading").comp("MeshRenderer", mesh="map_marker",
                                                             material="art_map_marker")
        map_cam = marker.add(Obj("MapCamera", pos=(0, 40, 0), rot=(90, 0, 0)))
        map_cam.comp("Camera", orthographic=True, orthographicSize=45.0, nearClip=1.0, farClip=400.0, depth=1.0,
                      viewportPosition=[0.015, 0.524], viewportSize=[0.2, 0.355])

        for bus in self.buses:
            self.wire_handler(bus)
        self.hud.finish(self)
        map_cam.comp("MapViewport", frame=Ref(self.hud.map_frame_obj))
        fleet.guidance_arrow(cameras)
        controller.comp("uiButtons", bike=[Ref(b) for b in self.buses], Levels=[Ref(l) for l in levels],
                        _Position=[Ref(s) for s in starts], compDia=Ref(self.hud.complete),
                        failedDia=Ref(self.hud.failed), pauseDia=Ref(self.hud.pause),
                        advertisementpannel=Ref(self.hud.notice), tilt=Ref(self.hud.style_tilt),
                        buttons=Ref(self.hud.style_buttons), streeng=Ref(self.hud.style_wheel),
                        audioSour=Ref(self.horn), audioClick=Ref(self.click), nextButton=Ref(self.hud.next_button),
                        pauseButton=Ref(self.hud.pause_button), controlStyles=Ref(self.hud.control_styles),
                        stopPanels=[Ref(p) for p in self.pick_panels],
                        failReasonText=Ref(self.hud.fail_reason))
        roots.append(level_audio.wire(controller, vehicles, self.click, [self.horn] + self.buses, self.hud.pause))
        # A bus that leaves the level's streets or turns over fails the level, saying why.
        controller.comp("RouteWatch", maxDistance=14.0, graceSeconds=1.5,
                        onLeave=[Call(controller, "uiButtons.offRoute")])
        roots += [controller, vehicles, levels_root, starts_root, cameras, self.hud.canvas]
        return roots

    def advertising(self):
        # Every identifier the settings hold; the registry check names one the component lacks.
        return Obj("Advertising").comp("InitializeVendrix", **settings.advert_identifiers())

    def bus(self, parent, index, model):
        o = fleet.bus(parent, model)
        self.handler_of[o] = model["handler"]
        return o

    def wire_handler(self, bus):
        name = self.handler_of[bus]
        last = self.registry.constant(f"{name}.lastLevel")
        meter = {"HealthBarslider": Ref(self.hud.damage_bar), "fillarea": Ref(self.hud.damage_fill)}
        fields = {"rigCanvas": Ref(self.hud.controls), "hitsLeftText": Ref(self.hud.hits_left)}
        if name == "triger":
            # The stand-alone meter reads triger's Cont, so on triger's bus it drives the
            # HUD's damage bar in place of the handler's own.
            bus.comp("HealthBar", **meter)
        else:
            fields.update(meter)
        stage_names = self.registry.constant("TriggerHandler.stageFields")
        for n, stages in self.level_stages.items():
            if n > last:
                continue
            fields[f"loadingProps{n}"] = Ref(self.boarding[n])
            fields[f"unLoadingProps{n}"] = Ref(self.alighting[n])
            fields[stage_names[n]] = [Ref(s) for s in stages]
        bus.comp(name, **fields)
        # Beside the trigger handler: pays and completes a level at a depot's end point.
        bus.comp("player")


def build_roots(description, registry):
    with open(description, encoding="utf-8") as f:
        desc = json.load(f)
    return SceneBuilder(desc, registry).build()


if __name__ == "__main__":
    sys.exit(build.main(build_roots, sys.argv, "LEVELS.json OUT.json"))
