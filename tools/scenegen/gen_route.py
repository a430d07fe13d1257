#!/usr/bin/env python3
"""Builds the route level scene "routeLevel" from content/levels/route.json.

Usage: gen_route.py ROUTES.json OUT.json

Each route is a few lines in the description file (its road corners, obstacles, parked
cars, traffic, props and, in two levels, the mid-route bay); this tool lays the roads,
buildings, the final station, obstacles, props, traffic and the autopilot's reference
path, the race track with the rival bus, and wires the level manager, the five route
buses and the HUD. A description that cannot be built (a station that cannot be reached
facing it, a reference path that leaves the road, a mid-route bay missing where the
level needs one) stops the build naming the level.
"""

import math
import sys

from kit import build, fleet
from kit.fleet import CAR_BODIES, CHASSIS_Y, FLEET
from kit.roads import polyline_length, rounded
from kit.scene import Call, Obj, Ref, at, emit, v3
from levels.transport import LANE, PAVEMENT_EDGE, START_AHEAD, LevelBuilder, LevelError
from scenes import game_scene as transport
import route_hud
from levels import audio as level_audio

LEVEL_COUNT = 16
BAY_LEVELS = (10, 14)
STATION_APPROACH = 45.0  # the last straight must be this long to come in facing the station
STATION_BACK = 14.0  # the station volume's centre lies this far before the route's end
STATION_LENGTH = 16.0
RUN_OUT = 30.0  # road past the route's end
BAY_LENGTH = 16.0
PATH_SLACK = 0.6  # metres a reference path may stray past the road's edge inside a bend
MARKER_HEIGHT = 299.7  # where the guidance markers keep themselves, whatever they follow
MAP_HEIGHT = 340.0  # the race map looks down from above its markers
CAR_SKINS = ["route_skin_red", "route_skin_blue", "route_skin_yellow", "route_skin_green"]
SKIN_COLOURS = [[0.9, 0.25, 0.2, 1.0], [0.2, 0.45, 0.9, 1.0], [0.95, 0.8, 0.2, 1.0], [0.25, 0.75, 0.35, 1.0]]
GROUNDS = [f"route_ground_{i}" for i in range(6)]
START = (LANE, START_AHEAD)


def ring(parent, size, material, yaw=0):
    """A ring of SIZE times the checkpoint ring's 3 m radius, centred on PARENT, so the
    parent turns it about its middle."""
    parent.add(Obj("Ring", pos=(0, -3.2 * size, 0), yaw=yaw, scale=(size, size, size))).comp(
        "MeshRenderer", mesh="checkpoint_ring", material=material)


def seg_distance(p, a, b):
    ax, az = b[0] - a[0], b[1] - a[1]
    ln = ax * ax + az * az
    t = 0.0 if ln == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * ax + (p[1] - a[1]) * az) / ln))
    return math.hypot(p[0] - a[0] - ax * t, p[1] - a[1] - az * t)


class RouteBuilder(LevelBuilder):
    """One route level (or the race track) on the shared start at the origin."""

    def __init__(self, desc, road_width, label):
        self.label = label
        super().__init__(desc, road_width, 0.0)

    def fail(self, message):
        raise LevelError(f"{self.label}: {message}")

    def check(self):
        r = self.route
        if r.corners[0] != (0.0, 0.0) or r.dirs[0] != (0.0, 1.0):
            self.fail("a route starts at the start spot (0, 0) and heads along +Z")
        last = r.starts[-1] - r.starts[-2]
        if last < STATION_APPROACH:
            self.fail(f"the station cannot be reached facing it: the last straight is {last:.0f} m, "
                      f"shorter than {STATION_APPROACH:.0f} m")
        bay = self.desc.get("bay")
        if self.desc.get("n") in BAY_LEVELS and bay is None:
            self.fail("the mid-route bay is missing: this level stops the bus in a bay on the way")
        if bay is not None:
            if self.desc.get("n") not in BAY_LEVELS:
                self.fail(f"a mid-route bay works only in level indices {BAY_LEVELS[0]} and {BAY_LEVELS[1]}")
            if any(-BAY_LENGTH - 20 < bay - c < 30 for c in r.corner_distances()) or not (
                    40 < bay < r.length - STATION_APPROACH - 20):
                self.fail("the mid-route bay must lie on a straight, clear of corners and the station")

    # --- what the transport builder asks of a level -------------------------------------

    def keep_clear(self, side):
        r = self.route
        # The first 40 m stay open for the props that greet the bus at the start.
        zones = [(0, 40), (r.length - STATION_BACK, 22 if side > 0 else 12)]
        zones += [(s, 20) for s in r.corner_distances()]
        if self.desc.get("bay") is not None:
            zones.append((self.desc["bay"], 14))
        if side < 0 and self.desc.get("traffic"):
            zones += [(s, 12) for s in self.traffic_block()]
        return zones

    def at_stop_or_bay(self, s):
        return s > self.route.length - 40 or (self.desc.get("bay") is not None and abs(s - self.desc["bay"]) < 14)

    # --- content ---------------------------------------------------------------------

    def build(self, name, active=False):
        root = Obj(name, active=active)
        self.root = root
        roads = root.add(Obj("Roads"))
        self.roads(roads)
        roads.children = [c for c in roads.children if c.name != "Grass"]
        self.run_out(roads)
        self.buildings(root.add(Obj("Buildings")))
        self.obstacles(root.add(Obj("Obstacles")))
        self.parked(root.add(Obj("Parked")))
        self.traffic(root.add(Obj("Traffic")))
        self.station(root)
        self.props(root.add(Obj("Props")))
        return root

    def run_out(self, parent):
        r = self.route
        end = parent.add(Obj("RunOut"))
        barrier = r.point(r.length + RUN_OUT + 8)
        for j, x in enumerate((-2.5, 0.0, 2.5)):
            p = r.point(r.length + RUN_OUT + 8, x)
            end.add(Obj(f"Barrier{j}", pos=at(p), yaw=r.yaw(r.length))).comp(
                "MeshRenderer", mesh="barrier_base", material="art_world")
        end.comp("BoxCollider", center=v3(barrier[0], 1.0, barrier[1]), size=v3(self.road_width + 2, 2, 0.6))

    def obstacles(self, parent):
        r = self.route
        for i, (s, lateral, kind) in enumerate(self.desc.get("obstacles", [])):
            if not (10 < s < r.length - STATION_BACK - 10):
                self.fail(f"obstacle {i} lies off the route or in the station")
            if any(-15 < s - c < 35 for c in r.corner_distances()):
                self.fail(f"obstacle {i} lies in a corner, where a bus swings wide")
            if lateral < 0 and self.desc.get("traffic"):
                s0, s1 = self.traffic_block()
                if s0 - 10 < s < s1 + 10:
                    self.fail(f"obstacle {i} lies in the oncoming lane where the traffic runs")
            p, yaw = r.point(s, lateral), r.yaw(s)
            if kind == "cone":
                o = parent.add(Obj(f"Cone{i}", tag="obstacle", pos=at(p), yaw=yaw))
                o.comp("MeshRenderer", mesh="traffic_cone", material="art_world")
                o.comp("RigidBody", mass=6.0, drag=0.5, angularDrag=0.5)
                o.comp("BoxCollider", size=v3(0.55, 0.8, 0.55), center=v3(0, 0.4, 0))
            elif kind == "truck":
                o = parent.add(Obj(f"Truck{i}", tag="obstacle", pos=at(p), yaw=yaw, scale=(1.25, 1.5, 1.6)))
                o.comp("MeshRenderer", mesh="car_van", material="art_vehicle")
                o.comp("BoxCollider", size=v3(1.95, 1.8, 5.0), center=v3(0, 1.0, 0))
            elif kind == "roadworks":
                o = parent.add(Obj(f"Roadworks{i}", tag="obstacle", pos=at(p, 0.6), yaw=yaw))
                o.comp("MeshRenderer", mesh="marker_volume", material="art_marker_fail")
                o.comp("BoxCollider", isTrigger=True, size=v3(3.0, 1.2, 6.0), center=v3(0, 0, 0))
            else:
                self.fail(f"obstacle {i} has an unknown kind {kind!r}")

    def parked(self, parent):
        r = self.route
        for i, (s, side) in enumerate(self.desc.get("parked", [])):
            lateral = (self.road_width / 2 + 1.6) * (1 if side == "right" else -1)
            body, w, h, ln = CAR_BODIES[(self.n + i) % len(CAR_BODIES)]
            o = parent.add(Obj(f"ParkedCar{i}", pos=at(r.point(s, lateral)), yaw=r.yaw(s)))
            o.comp("MeshRenderer", mesh=body, material=CAR_SKINS[0])
            o.comp("BoxCollider", size=v3(w, h - 0.3, ln), center=v3(0, (h + 0.3) / 2, 0))
            o.comp("CarTexture", mat1=CAR_SKINS[0], mat2=CAR_SKINS[1], mat3=CAR_SKINS[2], mat4=CAR_SKINS[3],
                   col1=SKIN_COLOURS[0], col2=SKIN_COLOURS[1], col3=SKIN_COLOURS[2], col4=SKIN_COLOURS[3],
                   endPointCar="route_endpoint", fan="route_fan")

    def station(self, root):
        r = self.route
        s = r.length - STATION_BACK
        yaw = r.yaw(s)
        width = self.road_width if self.desc.get("race") else 3.4
        lateral = 0.0 if self.desc.get("race") else LANE
        v = root.add(Obj("Station", tag="complete", pos=at(r.point(s, lateral), 1.5), yaw=yaw))
        v.comp("BoxCollider", isTrigger=True, size=v3(width, 3.0, STATION_LENGTH))
        v.add(Obj("Marker", pos=(0, -1.5, 0), scale=(width, 3.0, STATION_LENGTH))).comp(
            "MeshRenderer", mesh="marker_volume", material="art_marker_volume")
        v.add(Obj("Arrow", pos=(0, -1.45, -STATION_LENGTH / 2 + 2))).comp("MeshRenderer", mesh="arrow_ground",
                                                                           material="art_paint")
        front = PAVEMENT_EDGE + 6.0
        building = root.add(Obj("StationBuilding", pos=at(r.point(s, front)), yaw=(yaw + 270) % 360))
        building.comp("MeshRenderer", mesh="station", material="art_world")
        building.comp("BoxCollider", size=v3(24, 6, 8), center=v3(0, 3, -4))
        door = building.add(Obj("Door", pos=(-1.2, 0.4, 0.0)))
        door.comp("MeshRenderer", mesh="station_door", material="art_world")
        door.comp("Animator", parameters=["Open"])
        door.comp("AnimatorTween", parameter="Open", duration=0.8, animatePosition=True,
                  fromPosition=v3(-1.2, 0.4, 0.0), toPosition=v3(-3.6, 0.4, 0.0))
        zone = root.add(Obj("DoorZone", pos=at(r.point(s, LANE + 1.0), 1.5), yaw=yaw))
        zone.comp("BoxCollider", isTrigger=True, size=v3(6.0, 3.0, 26.0))
        zone.comp("StationDoor", door=Ref(door))
        sign = root.add(Obj("StationSign", pos=at(r.point(s + 6, PAVEMENT_EDGE - 0.5), 4.0), scale=(0.4, 0.4, 0.4)))
        sign.comp("MeshRenderer", mesh="checkpoint_ring", material="route_endpoint")
        sign.comp("camer")
        self.station_volume = v

    def props(self, parent):
        r = self.route
        kinds = self.desc.get("props", [])
        corners = r.corner_distances()
        if "arrows" in kinds:
            for k, c in enumerate(corners[:2], start=1):
                self.arrows(parent, f"TurnArrows{k}", c - 26, r.turn(k))
        if "police" in kinds:
            self.road_block(parent, corners)
        if "windmill" in kinds:
            self.windmill(parent, r.point(30, -(PAVEMENT_EDGE + 7)))
        if "wheel" in kinds:
            self.fair_wheel(parent, r.point(36, PAVEMENT_EDGE + 12))
        if "sign" in kinds:
            sign = parent.add(Obj("RouteSign", pos=at(r.point(22, PAVEMENT_EDGE - 1.0), 2.0), scale=(0.4, 0.4, 0.4)))
            sign.comp("MeshRenderer", mesh="checkpoint_ring", material="route_fan")
            sign.comp("camer")

    def arrows(self, parent, name, s, turn):
        r = self.route
        group = parent.add(Obj(name, pos=at(r.point(s, LANE), 0.03), yaw=(r.yaw(s) + 90 * turn) % 360))
        lit = []
        for i in range(4):
            a = group.add(Obj(f"Arrow{i}", pos=(0, 0, -3.0 + 2.0 * i), active=(i == 0)))
            a.comp("MeshRenderer", mesh="arrow_ground", material="art_paint")
            lit.append(a)
        group.comp("MovingArrows", one=Ref(lit[0]), two=Ref(lit[1]), three=Ref(lit[2]), four=Ref(lit[3]),
                   speed=0.35)

    def road_block(self, parent, corners):
        """A police road block across the straight-on side road of the first corner."""
        r = self.route
        if corners:
            d = r.dirs[0]
            base = r.corners[1]
            p = (base[0] + d[0] * (PAVEMENT_EDGE + 4), base[1] + d[1] * (PAVEMENT_EDGE + 4))
            yaw = r.yaw(0)
        else:
            p, yaw = r.point(r.length + RUN_OUT, 0), r.yaw(r.length)
        block = parent.add(Obj("RoadBlock", pos=at(p), yaw=yaw))
        for j, x in enumerate((-2.6, 0.0, 2.6)):
            block.add(Obj(f"Barrier{j}", pos=(x, 0, 0))).comp("MeshRenderer", mesh="barrier_base",
                                                              material="art_world")
        car = block.add(Obj("PoliceCar", pos=(0, 0, 4.0), yaw=90))
        car.comp("MeshRenderer", mesh="car_sedan", material="route_police")
        car.comp("BoxCollider", size=v3(1.8, 1.2, 4.7), center=v3(0, 0.8, 0))
        red = car.add(Obj("Red", pos=(-0.35, 1.55, 0)))
        red.comp("MeshRenderer", mesh="marker_post", material="route_light_red")
        blue = car.add(Obj("Blue", pos=(0.35, 1.55, 0), active=False))
        blue.comp("MeshRenderer", mesh="marker_post", material="route_light_blue")
        car.comp("RedBlue", _Red=Ref(red), _Blue=Ref(blue))

    def windmill(self, parent, p):
        mill = parent.add(Obj("Windmill", pos=at(p)))
        mill.comp("MeshRenderer", mesh="lamp_post", material="art_world")
        mill.comp("BoxCollider", size=v3(1, 8, 1), center=v3(0, 4, 0))
        rotor = mill.add(Obj("Rotor", pos=(0, 6.5, 0.6)))
        rotor.comp("wheelrotator", speed=45.0, x=False, y=False, z=True)
        ring(rotor, 0.8, "route_fan")

    def fair_wheel(self, parent, p):
        r = self.route
        # It turns about its own X axis, across the road, so it faces the passing bus.
        wheel = parent.add(Obj("FairgroundWheel", pos=at(p, 9.0), yaw=r.yaw(0)))
        wheel.comp("wheelrotation")
        ring(wheel, 2.5, "art_ring", yaw=90)

    # --- the mid-route bay ----------------------------------------------------------------

    def mid_route_bay(self, root):
        r = self.route
        s = self.desc["bay"]
        yaw = r.yaw(s)
        bay = root.add(Obj("MidRouteBay"))
        marker = bay.add(Obj("BayMarker", pos=at(r.point(s, LANE)), yaw=yaw, scale=(3.6 / 3.6, 1, BAY_LENGTH / 14.0)))
        marker.comp("MeshRenderer", mesh="parking_bay_bus", material="art_world")
        marker.add(Obj("Glow", pos=(0, 0.02, 0), scale=(3.4, 0.05, 14.0))).comp(
            "MeshRenderer", mesh="marker_volume", material="art_marker_volume")
        # The volume sits at the bay's far end: the bus is in the bay when its nose reaches it.
        v = bay.add(Obj("BayVolume", tag="second", pos=at(r.point(s + BAY_LENGTH / 2 - 1.5, LANE), 1.5), yaw=yaw))
        v.comp("BoxCollider", isTrigger=True, size=v3(2.4, 3.0, 1.0))
        barrier = bay.add(Obj("BayBarrier", pos=at(r.point(s + BAY_LENGTH / 2 + 6, 0)), yaw=yaw))
        barrier.comp("BoxCollider", center=v3(0, 1.0, 0), size=v3(self.road_width + 2, 2.0, 0.6))
        for j, x in enumerate((-2.6, 0.0, 2.6)):
            barrier.add(Obj(f"Barrier{j}", pos=(x, 0, 0))).comp("MeshRenderer", mesh="barrier_base",
                                                                material="art_world")
        return marker, barrier

    # --- the autopilot's path ----------------------------------------------------------

    def lane_path(self, lateral):
        r = self.route
        lane = r.offset_polyline(lateral)
        return rounded(lane, lambda k: 7.0 if r.turn(k) * (1 if lateral > 0 else -1) > 0 else 14.0)

    def check_on_road(self, pts, what):
        r = self.route
        half = self.road_width / 2 + PATH_SLACK
        for p in pts:
            d = min(seg_distance(p, a, b) for a, b in zip(r.corners, r.corners[1:]))
            if d > half:
                self.fail(f"{what} leaves the road near ({p[0]:.0f}, {p[1]:.0f}): {d:.1f} m from its centre")

    def reference_path(self, root, points=None):
        r = self.route
        pts = points if points is not None else self.lane_path(LANE)
        end = r.point(r.length - STATION_BACK + 2, LANE)
        pts = [p for p in pts if self.along(p) < r.length - STATION_BACK - 4] + [end]
        pts = [r.point(START_AHEAD - 6, LANE)] + [p for p in pts if self.along(p) > START_AHEAD - 5]
        self.check_on_road(pts, "the reference path")
        stops = []
        if self.desc.get("bay") is not None:
            stops.append(r.point(self.desc["bay"] + BAY_LENGTH / 2 - 2.5, LANE))
        o = root.add(Obj("ReferencePath"))
        o.comp("ReferencePath", points=[v3(p[0], 0, p[1]) for p in pts], stops=[v3(p[0], 0, p[1]) for p in stops],
               cruiseSpeed=8.5 if self.desc.get("race") else min(8.5 + 0.3 * self.n, 12.5), stopWait=0.5)
        return pts


class SceneBuilder:
    def __init__(self, desc):
        self.desc = desc
        self.handler_of = {}
        self.bus_cameras = []
        self.bus_fireworks = []

    def build(self):
        road_width = float(self.desc["roadWidth"])
        levels_desc = sorted(self.desc["levels"], key=lambda x: x["n"])
        if [d["n"] for d in levels_desc] != list(range(LEVEL_COUNT)):
            raise LevelError(f"route levels must be numbered 0 to {LEVEL_COUNT - 1} without gaps")
        roots = [self.environment(), Obj("Buspos", pos=(START[0], CHASSIS_Y + 0.25, START[1]))]
        self.hud = route_hud.RouteHud()
        self.manager = Obj("GameManager")
        self.sounds()
        cameras = Obj("Cameras")
        cameras.comp("AudioListener")
        self.chase = cameras.add(Obj("ChaseCamera", pos=(0, 6, -12)))
        self.chase.comp("Camera", fieldOfView=55.0, nearClip=0.3, farClip=700.0, depth=0.0)
        self.chase.comp("ChaseCamera", distance=13.0, height=5.5, lookHeight=1.8)
        fleet.guidance_arrow(cameras)
        vehicles = Obj("Vehicles")
        self.buses = [self.bus(vehicles, i, b) for i, b in enumerate(FLEET)]

        levels_root = Obj("Levels")
        self.levels = []
        self.bays = {}
        for d in levels_desc:
            lb = RouteBuilder(d, road_width, f"route level index {d['n']}")
            root = lb.build(f"Level{d['n']}")
            lb.reference_path(root)
            if d.get("bay") is not None:
                self.bays[d["n"]] = lb.mid_route_bay(root)
            levels_root.add(root)
            self.levels.append(root)
        self.hud.finish(self)
        self.race = self.race_track(road_width)
        start_scene = self.opening_view()
        for i, bus in enumerate(self.buses):
            self.wire_bus(bus, i)
        self.manager.comp("GamePlay", **self.manager_fields())
        # A bus that leaves the route's road or turns over fails the level, saying why.
        self.manager.comp("RouteWatch", maxDistance=14.0, graceSeconds=1.5,
                          onLeave=[Call(self.manager, "GamePlay.offRoute")])
        self.manager.comp("Intro", **self.hud.intro_fields(self.chase, self.opening_camera, start_scene))
        roots.append(level_audio.attach(self.manager, vehicles, self.music, self.manager,
                                        [self.crash, self.fireworks_sound] + self.buses, self.hud.pause))
        roots += [self.manager, vehicles, levels_root, self.race, start_scene, cameras, self.hud.canvas]
        return emit(roots)

    def environment(self):
        env = Obj("Environment")
        env.add(Obj("Sun", rot=(50, 35, 0))).comp("Light", color=[1.0, 0.97, 0.9, 1.0], intensity=1.1, shadows=True)
        env.comp("RenderSettings", fog=True, fogColor=[0.78, 0.86, 0.95, 1.0], fogStart=150.0, fogEnd=600.0)
        ground = env.add(Obj("Ground"))
        ground.comp("PlaneCollider")
        grass = env.add(Obj("Grass", pos=(0, 0, 300), scale=(10, 1, 10)))
        grass.comp("MeshRenderer", mesh="ground_grass", material=GROUNDS[0])
        grass.comp("GroundTextures", **{f"mat{i + 1}": m for i, m in enumerate(GROUNDS)})
        return env

    def sounds(self):
        m = self.manager
        m.comp("AudioSource", clip="click", loop=False, volume=0.8, playOnAwake=False)
        self.music = m.add(Obj("MainSound")).comp("AudioSource", clip="music_loop", loop=True, volume=0.35,
                                                   playOnAwake=True)
        self.fireworks_sound = m.add(Obj("FireWorksSound", active=False)).comp(
            "AudioSource", clip="fireworks", loop=False, volume=0.9, playOnAwake=True)
        self.crash = m.add(Obj("CrashSound")).comp("AudioSource", clip="crash", loop=False, volume=0.9,
                                                    playOnAwake=False)

    def bus(self, parent, index, model):
        o = transport.SceneBuilder.bus(self, parent, index, model)
        o.active = index == 0
        cams = []
        w, h, ln = model["size"]
        for name, pos, rot in (("CabinCamera", (-w * 0.22, h * 0.72 - CHASSIS_Y, ln / 2 - 1.1), (6, 0, 0)),
                               ("OverheadCamera", (0.0, 24.0, -8.0), (70, 0, 0)),
                               ("SideCamera", (-10.0, 3.0, 0.0), (10, 90, 0))):
            cam = o.add(Obj(name, pos=pos, rot=rot, active=False))
            cam.comp("Camera", fieldOfView=60.0, nearClip=0.2, farClip=700.0, depth=0.0)
            cams.append(cam)
        self.bus_cameras.append(cams)
        fireworks = []
        for k, (x, y, z) in enumerate(((-6, 5, 20), (6, 6, 22), (0, 7, 26))):
            f = o.add(Obj(f"FireWorks{k + 1}", pos=(x, y, z), active=False))
            f.comp("MeshRenderer", mesh=f"firework_burst_{k}", material="art_glow", castShadows=False)
            f.comp("Animation", clip="pulse", duration=0.6, loop=True, **{"from": 0.6, "to": 2.4})
            fireworks.append(f)
        self.bus_fireworks.append(fireworks)
        return o

    def wire_bus(self, bus, i):
        hud = self.hud
        f = self.bus_fireworks[i]
        bus.comp("PlayerScript", complete_Anim=Ref(hud.arrival), controllerBtns=Ref(hud.controls),
                 fireWorks_1=Ref(f[0]), fireWorks_2=Ref(f[1]), fireWorks_3=Ref(f[2]), mainSound1=Ref(self.music),
                 FireWorksSound=Ref(self.fireworks_sound))
        fields = {"clip": Ref(self.crash), "msg": Ref(hud.msg), "comp": Ref(hud.comp),
                  "failimg1": Ref(hud.lives[0]), "failimg2": Ref(hud.lives[1]), "failimg3": Ref(hud.lives[2])}
        for k, level in enumerate(BAY_LEVELS, start=1):
            marker, barrier = self.bays[level]
            fields[f"tempParking_{k}"] = Ref(marker)
            fields[f"tempBarriar_{k}"] = Ref(barrier)
        bus.comp("FailScript", **fields)
        cams = self.bus_cameras[i]
        for type_name, fields_ in hud.camera_buttons[i].components:
            if type_name == "ChangeCam":
                fields_.update(cam1=Ref(cams[0]), cam2=Ref(cams[1]), cam3=Ref(cams[2]), mainCam=Ref(self.chase))

    def manager_fields(self):
        h = self.hud
        return {"AIfailPanel": Ref(h.race_lost), "no1": Ref(h.countdown[0]), "no2": Ref(h.countdown[1]),
                "no3": Ref(h.countdown[2]), "Map": Ref(h.map), "LevlText": Ref(h.level_label),
                "BUSAI": Ref(self.rival), "Busai": Ref(self.rival), "pausePanel": Ref(h.pause),
                "levelFailPanel": Ref(h.failed), "levelCompletePanel": Ref(h.complete),
                "loadingAdsPanel": Ref(h.covering), "CompletePanel": Ref(h.race_won),
                "MultiPlayerLvl": Ref(self.race), "Player": [Ref(b) for b in self.buses],
                "levels": [Ref(l) for l in self.levels], "Bus": [Ref(b) for b in self.buses],
                "camerabtn": [Ref(c) for c in h.camera_buttons], "lvlText": Ref(h.level_label),
                "fillBar": Ref(h.fill_bar), "failReasonText": Ref(h.fail_reason),
                "pauseButton": Ref(h.pause_button), "steeringSchemeButton": Ref(h.scheme_button)}

    def opening_view(self):
        view = Obj("StartScene", active=False)
        self.opening_camera = view.add(Obj("OpeningCamera", pos=(-22, 14, -18), rot=(22, 50, 0)))
        self.opening_camera.comp("Camera", fieldOfView=50.0, nearClip=0.3, farClip=700.0, depth=0.5)
        self.opening_camera.comp("Animation", clip="move", duration=7.5, loop=False,
                                 offset=v3(10, -4, 14))
        return view

    # --- the race ------------------------------------------------------------------------

    def race_track(self, road_width):
        rd = dict(self.desc["race"])
        rd["n"] = 16
        rd["race"] = True
        rd.setdefault("parked", [])
        rd.setdefault("traffic", [])
        lb = RouteBuilder(rd, road_width, "the race")
        root = lb.build("MultiPlayerLvl")
        lb.reference_path(root)
        r = lb.route
        rival_path = lb.lane_path(-LANE)
        finish = r.length - STATION_BACK + 3
        rival_path = [p for p in rival_path if lb.along(p) < finish - 2] + [r.point(finish + 10, -LANE)]
        rival_path = [r.point(START_AHEAD, -LANE)] + [p for p in rival_path if lb.along(p) > START_AHEAD + 1]
        lb.check_on_road(rival_path, "the rival's path")
        holder = root.add(Obj("Rival"))
        # Tagged "ai" for the map's rival marker, which follows the first such object.
        rival = holder.add(Obj("RivalBus", tag="ai", pos=at(r.point(START_AHEAD, -LANE), CHASSIS_Y + 0.25)))
        model = FLEET[1]
        w, h, ln = model["size"]
        rival.comp("RigidBody", mass=12000.0, drag=4.0, angularDrag=4.0, useGravity=False, freezeRotation=True,
                   isKinematic=True)
        # Volumes on its path answer a small solid core at the bus's centre (a trigger meets
        # no other trigger), so a barrier zone holds the whole bus short of the barrier.
        rival.comp("BoxCollider", size=v3(1.2, 1.2, 1.2), center=v3(0, 0.6, 0))
        rival.comp("PathFollower", points=[v3(p[0], 0, p[1]) for p in rival_path], speed=float(rd["rivalSpeed"]),
                   loop=False, startDelay=5.0, offset=v3(0, CHASSIS_Y + 0.25, 0))
        rival.comp("AI_Script", aiPlayer=Ref(self.hud.rival_name))
        rival.comp("AIBus", BusAI=Ref(rival))
        body = rival.add(Obj("Body", pos=(0, -CHASSIS_Y, 0)))
        body.add(Obj("Paint")).comp("MeshRenderer", mesh=model["body"] + "_paint", material="route_rival")
        body.add(Obj("Trim")).comp("MeshRenderer", mesh=model["body"] + "_trim", material="art_vehicle")
        for k, wd in enumerate(model["wheels"]):
            x, y, z = wd["pos"]
            body.add(Obj(f"Wheel{k}", pos=(x, y, z), yaw=180 if x < 0 else 0)).comp(
                "MeshRenderer", mesh=model["wheel"], material="art_vehicle")
        self.rival = rival
        self.rival_zones(root, lb, rd)
        map_size = r.length / 2.2
        map_cam = root.add(Obj("MapCamera", pos=(r.length / 4, MAP_HEIGHT, r.length / 3), rot=(90, 0, 0)))
        map_cam.comp("Camera", orthographic=True, orthographicSize=map_size, nearClip=1.0, farClip=400.0,
                     depth=1.0, clear="depth", viewportPosition=[0.014, 0.455], viewportSize=[0.207, 0.369])
        self.map_markers(root, map_size * 0.09)
        return root

    def map_markers(self, root, size):
        """A dot for the player's bus and one for the rival, kept at the marker height above
        them, below the map camera, so the map shows where each of them is."""
        for name, follower, material in (("BusMarker", "TractorPoint", "route_map_player"),
                                         ("RivalMarker", "TractorPointAi", "route_map_rival")):
            marker = root.add(Obj(name, pos=(0, MARKER_HEIGHT, 0), scale=(size, 0.3, size)))
            marker.comp(follower).comp("MeshRenderer", mesh="marker_volume", material=material, castShadows=False)

    def rival_zones(self, root, lb, rd):
        r = lb.route
        zones = root.add(Obj("RivalZones"))
        for i, s in enumerate(rd.get("barriers", [])):
            yaw = r.yaw(s)
            gate = zones.add(Obj(f"Barrier{i}", pos=at(r.point(s, 0)), yaw=yaw))
            gate.comp("topDownBarriar")
            post = gate.add(Obj("Post", pos=(-lb.road_width / 2 - 0.6, 0, 0), yaw=90))
            post.comp("MeshRenderer", mesh="barrier_base", material="art_world")
            # The bar lies across the road from the post and swings up about the road's axis.
            arm = gate.add(Obj("Arm", pos=(-lb.road_width / 2 - 0.6, 1.0, 0)))
            arm.add(Obj("Bar", scale=((lb.road_width + 1.0) / 4.0, 1.5, 1.5))).comp(
                "MeshRenderer", mesh="barrier_arm", material="art_world")
            block = gate.add(Obj("Block"))
            block.comp("BoxCollider", center=v3(0, 1.0, 0), size=v3(lb.road_width, 2.0, 0.4))
            gate.comp("BarrierArm", arm=Ref(arm), block=Ref(block), upAngle=80.0)
            zone = zones.add(Obj(f"BarrierZone{i}", tag="ai", pos=at(r.point(s - 9, -LANE), 1.5), yaw=yaw))
            zone.comp("BoxCollider", isTrigger=True, size=v3(3.0, 3.0, 2.0))
            check = zones.add(Obj(f"Checkpoint{i}", pos=at(r.point(s + 4, PAVEMENT_EDGE - 1.0))))
            check.comp("MeshRenderer", mesh="checkpoint_ring", material="art_ring")
            check.comp("RotateCheckpoint_2", rotateY=True)
        for i, (s, op) in enumerate(rd.get("stops", [])):
            self.rival_point(zones, r, f"StopPoint{i}", s, f"AI_Script.{op}")
        for i, (s, speed) in enumerate(rd.get("speeds", [])):
            self.rival_point(zones, r, f"SpeedPoint{i}", s, f"AI_Script.Speed_Upto_{int(speed)}")
        finish = zones.add(Obj("RivalFinish", tag="complete2",
                               pos=at(r.point(r.length - STATION_BACK + 3, -LANE), 1.5), yaw=r.yaw(r.length)))
        finish.comp("BoxCollider", isTrigger=True, size=v3(3.0, 3.0, 2.0))

    def rival_point(self, parent, r, name, s, call):
        p = parent.add(Obj(name, pos=at(r.point(s, -LANE), 1.5), yaw=r.yaw(s)))
        p.comp("BoxCollider", isTrigger=True, size=v3(3.0, 3.0, 1.0))
        p.comp("RivalPoint", onRivalEnter=[Call(self.rival, call)])


if __name__ == "__main__":
    sys.exit(build.generator_main(sys.argv, "gen_route.py", lambda desc: SceneBuilder(desc).build(), LevelError))
