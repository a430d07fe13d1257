"""The passenger transport mode's levels: each level is a few lines of description (its
route, where the stops and the bay are, obstacles, traffic and dead ends); LevelBuilder
lays its roads, buildings, stops, volumes, stage objects, props, traffic and the
autopilot's reference path. A description that cannot be built (a stop past the
route's end, a bay that does not fit) stops the build with the level's number and the
fault.
"""

import math

from kit.fleet import CHASSIS_Y, FLEET
from kit.roads import Route, polyline_length, right_of, rounded, tile_road, tile_street
from kit.scene import Obj, Ref, SceneError, at, v3
from kit.traffic import block_loop, car as traffic_car
import levels.transport_hud as hud

LEVEL_SPACING = 1200.0  # metres between the levels' origins along +X
LANE = 1.75  # the right lane's centre from the road's centre
PAVEMENT_EDGE = 6.8  # road half width with kerb and pavement
MAP_HEIGHT = 299.7  # the map's marks lie this high, above the world, for the map camera
KERB_WIDTH, KERB_HEIGHT = 0.3, 0.15  # the road art's kerb (src/game/art/world.hpp)
FENCE_MARGIN = 25.0  # metres from the back streets to the fence round the level
# Room the largest bus has in a bay: in length to stop in, in width at the hardest level.
BAY_MARGIN_LENGTH = 2.5
BAY_MARGIN_WIDTH = 1.2
BACK_STREET = 40.0  # the traffic's return street, left of the route
START_AHEAD = 12.0  # the bus starts this far along the route



def map_target(volume, volume_height):
    """A mark for the map camera over a target volume: shown while its stage is."""
    volume.add(Obj("MapTarget", pos=(0, MAP_HEIGHT - volume_height - 0.2, 0))).comp(
        "MeshRenderer", mesh="map_target", material="art_glow")

class LevelError(SceneError):
    pass


class LevelBuilder:
    def __init__(self, desc, road_width, origin_x):
        self.n = desc["n"]
        self.desc = desc
        self.road_width = road_width
        self.ox = origin_x
        corners = [(x + origin_x, z) for x, z in desc["route"]]
        try:
            self.route = Route(corners)
        except ValueError as e:
            raise LevelError(f"level {self.n}: {e}")
        self.check()

    def fail(self, message):
        raise LevelError(f"level {self.n}: {message}")

    @property
    def endpoint(self):
        """The level ends at a depot's end point, paid by the vehicles' `player`, not in a bay."""
        return self.desc.get("finish", "bay") == "endpoint"

    def check(self):
        d = self.desc
        if d.get("finish", "bay") not in ("bay", "endpoint"):
            self.fail(f"the finish {d['finish']!r} is neither 'bay' nor 'endpoint'")
        for key in ("pick", "drop") + (() if self.endpoint else ("bay",)):
            if key not in d:
                self.fail(f"the description has no {key!r} target")
        if not (START_AHEAD + 20 <= d["pick"] < d["drop"] - 30):
            self.fail("the pick-up must lie after the start and well before the drop-off")
        if d["drop"] > self.route.length - 40:
            self.fail("the drop-off must lie at least 40 m before the route's end, where the bay is")
        bay = d.get("bay", {"side": "right", "width": 4.0, "length": 16.0})
        if bay.get("side") != "right":
            self.fail("the bay can only lie on the right of the road")
        if not (3.2 <= bay["width"] <= 6.0) or not (14.0 <= bay["length"] <= 24.0):
            self.fail("the bay is too small for a bus or too large for the pavement")
        # The longest and widest bus of the fleet must fit with room to stop in.
        longest = max(b["size"][2] for b in FLEET)
        widest = max(b["size"][0] for b in FLEET)
        if bay["length"] < longest + BAY_MARGIN_LENGTH or bay["width"] < widest + BAY_MARGIN_WIDTH:
            self.fail(f"the bay must be at least {longest + BAY_MARGIN_LENGTH:g} m by "
                      f"{widest + BAY_MARGIN_WIDTH:g} m, so the fleet's largest bus fits")
        for s in self.route.corner_distances():
            if abs(s - d["pick"]) < 25 or abs(s - d["drop"]) < 25:
                self.fail("a stop must not lie within 25 m of a corner")
        last = self.route.starts[-2]
        if self.route.length - last < 45:
            self.fail("the bay is unreachable: the route's last straight is shorter than 45 m")

    # --- content ---------------------------------------------------------------------

    def build(self, scene):
        self.scene = scene
        root = Obj(f"Level{self.n}", active=False)
        self.root = root
        env = root.add(Obj("Roads"))
        self.roads(env)
        self.buildings(root.add(Obj("Buildings")))
        self.obstacles(root.add(Obj("Obstacles")))
        self.dead_ends(root.add(Obj("DeadEnds")))
        self.traffic(root.add(Obj("Traffic")))
        self.fences(root.add(Obj("Fences")))
        self.turn_arrows(root.add(Obj("TurnArrows")))
        self.stops(root)
        self.reference_path(root)
        return root

    def fences(self, parent):
        """A fence round the level, clear of its back streets: the edge of the world."""
        xs = [c[0] for c in self.route.corners]
        zs = [c[1] for c in self.route.corners]
        margin = BACK_STREET + FENCE_MARGIN
        x0, x1 = min(xs) - margin, max(xs) + margin
        z0, z1 = min(zs) - margin, max(zs) + margin
        sides = [("South", (x0, z0), (x1, z0)), ("East", (x1, z0), (x1, z1)),
                 ("North", (x1, z1), (x0, z1)), ("West", (x0, z1), (x0, z0))]
        for name, a, b in sides:
            length = math.hypot(b[0] - a[0], b[1] - a[1])
            yaw = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1])) % 360
            mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
            side = parent.add(Obj(name, pos=at(mid), yaw=yaw))
            side.comp("BoxCollider", size=v3(0.3, 2.0, length), center=v3(0, 1.0, 0))
            pieces = max(1, round(length / 10.0))
            step = length / pieces
            for i in range(pieces):
                side.add(Obj(f"Piece{i}", pos=(0, 0, -length / 2 + step * (i + 0.5)), scale=(1, 1, step / 10.0))) \
                    .comp("MeshRenderer", mesh="fence", material="art_world")

    def roads(self, parent):
        r = self.route
        half_junction = PAVEMENT_EDGE
        ends = [0.0] + r.corner_distances() + [r.length]
        for i in range(len(ends) - 1):
            a = ends[i] + (half_junction if i > 0 else -30.0)
            b = ends[i + 1] - (half_junction if i < len(ends) - 2 else -40.0)
            tile_road(parent, f"Segment{i}", a, b, lambda s: r.point(s), r.yaw(ends[i] + 0.1), self.opening)
        for k, s in enumerate(r.corner_distances(), start=1):
            p = r.point(s)
            parent.add(Obj(f"Junction{k}", pos=at(p), yaw=r.yaw(s - 1)).comp("MeshRenderer", mesh="road_junction",
                                                                               material="art_world"))
        ground = parent.add(Obj("Grass", pos=(self.ox, 0, 150), scale=(4, 1, 4)))
        ground.comp("MeshRenderer", mesh="ground_grass", material="art_grass")

    def opening(self, s):
        """The road piece at distance s: open on the left where a side street of the
        traffic's block meets the route, so no pavement runs across its mouth."""
        if not self.desc.get("traffic"):
            return None
        if any(abs(s - end) < PAVEMENT_EDGE for end in self.traffic_block()):
            return "road_open_left"
        return None

    def keep_clear(self, side):
        d = self.desc
        zones = [(d["pick"], 14), (d["drop"], 14), (self.route.length, 30), (0, 20)]
        zones += [(s, 20) for s in self.route.corner_distances()]
        if side < 0 and d.get("traffic"):
            zones += [(s, 12) for s in self.traffic_block()]
        return zones

    def buildings(self, parent):
        r = self.route
        seed = self.n * 7919
        count = 0
        for side in (1.0, -1.0):
            clear = self.keep_clear(side)
            s = -10.0
            while s < r.length + 20:
                seed = (seed * 1103515245 + 12345) % 2147483648
                near = any(abs(s - c) < w for c, w in clear)
                if not near:
                    storeys = (2, 4, 6)[seed % 3]
                    variant = (seed // 3) % 3
                    lateral = side * (PAVEMENT_EDGE + 8.5)
                    p = r.point(s, lateral)
                    yaw = (r.yaw(s) + (270 if side > 0 else 90)) % 360
                    b = parent.add(Obj(f"Building{count}", pos=at(p), yaw=yaw))
                    b.comp("MeshRenderer", mesh=f"building_{storeys}_{variant}", material="art_world")
                    b.comp("BoxCollider", size=v3(12, storeys * 3.2, 12), center=v3(0, storeys * 1.6, 0))
                    count += 1
                elif seed % 2 == 0 and not (side > 0 and self.at_stop_or_bay(s)) and not self.by_corner(s):
                    p = r.point(s, side * (PAVEMENT_EDGE + 3.0))
                    tree = parent.add(Obj(f"Tree{count}", pos=at(p)))
                    tree.comp("MeshRenderer", mesh=("tree_round", "tree_pine")[seed % 4 // 2], material="art_world")
                    # Trunk and crown are solid: a bus stops at a tree, and the camera keeps out of it.
                    tree.comp("BoxCollider", size=v3(2.2, 6.0, 2.2), center=v3(0, 3.0, 0))
                    count += 1
                s += 16.0

    def by_corner(self, s):
        """Whether distance s is by a corner, where a turning bus sweeps over the pavement
        and a solid tree would stop it."""
        return any(abs(s - c) < 25 for c in self.route.corner_distances())

    def at_stop_or_bay(self, s):
        """Whether distance s is by a stop or the bay, where the right-hand pavement stays
        open so nothing hides the bus from the camera."""
        d = self.desc
        return abs(s - d["pick"]) < 14 or abs(s - d["drop"]) < 14 or s > self.route.length - 45

    def obstacles(self, parent):
        corners = self.route.corner_distances()
        block = self.traffic_block() if self.desc.get("traffic") else (0, 0)
        for i, (s, lateral, kind) in enumerate(self.desc.get("obstacles", [])):
            if not (0 < s < self.route.length):
                self.fail(f"obstacle {i} lies off the route")
            if any(-15 < s - c < 45 for c in corners):
                self.fail(f"obstacle {i} lies in a corner, where a bus swings wide")
            if self.desc.get("traffic") and lateral < 0 and block[0] - 10 < s < block[1] + 10:
                self.fail(f"obstacle {i} lies in the oncoming lane where the traffic runs")
            p = self.route.point(s, lateral)
            if kind == "crates":
                self.crates(parent, f"Crates{i}", p, self.route.yaw(s))
                continue
            o = parent.add(Obj(f"Cone{i}" if kind == "cone" else f"Barrel{i}", tag="damage", pos=at(p),
                               yaw=self.route.yaw(s)))
            o.comp("MeshRenderer", mesh="traffic_cone", material="art_world")
            o.comp("RigidBody", mass=6.0 if kind == "cone" else 20.0, drag=0.5, angularDrag=0.5)
            o.comp("BoxCollider", size=v3(0.55, 0.8, 0.55), center=v3(0, 0.4, 0))

    @staticmethod
    def crates(parent, name, p, yaw):
        """A fallen load across a lane, tagged "damag": running into it loses the level."""
        o = parent.add(Obj(name, tag="damag", pos=at(p), yaw=yaw))
        o.comp("BoxCollider", size=v3(2.6, 1.2, 1.4), center=v3(0, 0.6, 0))
        for j, (x, y, z) in enumerate(((-0.7, 0, 0), (0.7, 0, 0.1), (0.0, 0.6, -0.1))):
            o.add(Obj(f"Crate{j}", pos=(x, y, z), yaw=12 * j, scale=(1.2, 0.6, 1.2))).comp(
                "MeshRenderer", mesh="marker_volume", material="art_container_red")

    def dead_ends(self, parent):
        r = self.route
        ends = []
        for i, (s, kind) in enumerate(self.desc.get("fail", [])):
            if kind == "behind":
                ends.append((f"Behind{i}", s, r.yaw(0)))
            elif kind == "straight":
                k = min(range(len(r.corner_distances())), key=lambda j: abs(r.corner_distances()[j] - s))
                corner = r.corner_distances()[k]
                d = r.dirs[k]
                base = r.corners[k + 1]
                stub = parent.add(Obj(f"Stub{i}"))
                yaw = r.yaw(corner - 1)
                for j in range(2):
                    p = (base[0] + d[0] * (PAVEMENT_EDGE + 5 + 10 * j), base[1] + d[1] * (PAVEMENT_EDGE + 5 + 10 * j))
                    stub.add(Obj(f"Piece{j}", pos=at(p), yaw=yaw)).comp("MeshRenderer", mesh="road_straight",
                                                                        material="art_world")
                p = (base[0] + d[0] * (PAVEMENT_EDGE + 22), base[1] + d[1] * (PAVEMENT_EDGE + 22))
                self.fail_volume(parent, f"Fail{i}", p, yaw)
            else:
                self.fail(f"dead end {i} has an unknown kind {kind!r}")
        for name, s, yaw in ends:
            self.fail_volume(parent, name, self.route.point(s), yaw)
        self.fail_volume(parent, "PastTheBay", r.point(r.length + 30), r.yaw(r.length))

    def fail_volume(self, parent, name, p, yaw):
        v = parent.add(Obj(name, tag="Fail", pos=at(p, 1.5), yaw=yaw))
        v.comp("BoxCollider", isTrigger=True, size=v3(self.road_width + 2, 3, 3))
        v.add(Obj("Sign", pos=(0, -1.5, 0), scale=(self.road_width + 2, 3, 3))).comp(
            "MeshRenderer", mesh="marker_volume", material="art_marker_fail")
        for j, x in enumerate((-2.5, 0.0, 2.5)):
            v.add(Obj(f"Barrier{j}", pos=(x, -1.5, -2.0))).comp("MeshRenderer", mesh="barrier_base",
                                                                material="art_world")

    def traffic_block(self):
        """The stretch of the longest straight where oncoming traffic runs: cars come out of
        a side street on the left, drive the oncoming lane and turn off into the next side
        street, then go round the block behind the buildings. They keep clear of the
        route's corners, where a bus turning left would cross their lane."""
        r = self.route
        i = max(range(len(r.dirs)), key=lambda k: r.starts[k + 1] - r.starts[k])
        s0 = max(r.starts[i] + 30, START_AHEAD + 25)
        s1 = r.starts[i + 1] - (30 if i < len(r.dirs) - 1 else 45)
        if s1 - s0 < 40:
            self.fail("no straight is long enough for traffic")
        return s0, s1

    def traffic(self, parent):
        specs = self.desc.get("traffic", [])
        if not specs:
            return
        r = self.route
        s0, s1 = self.traffic_block()
        corners = [r.point(s1, -LANE), r.point(s0, -LANE), r.point(s0, -BACK_STREET), r.point(s1, -BACK_STREET)]
        # The block's corners are rounded into arcs that stay inside it, so a car turning
        # off or onto the lane never swings into the bus's lane.
        loop, length = block_loop(corners)
        total = sum(c for _, c, _ in specs)
        car = 0
        for lane, cars, speed in specs:
            if lane != "oncoming":
                self.fail(f"traffic lane {lane!r} is not one the levels know")
            for _ in range(cars):
                traffic_car(parent, f"Car{car}", self.n + car, loop, speed, length * car / total)
                car += 1
        streets = parent.add(Obj("Streets"))
        tile_street(streets, "Back", r.point(s0, -BACK_STREET), r.point(s1, -BACK_STREET))
        tile_street(streets, "SideIn", r.point(s0, -PAVEMENT_EDGE), r.point(s0, -BACK_STREET))
        tile_street(streets, "SideOut", r.point(s1, -BACK_STREET), r.point(s1, -PAVEMENT_EDGE))

    # --- stops, bay and stages ----------------------------------------------------------

    def stops(self, root):
        r, d, n = self.route, self.desc, self.n
        stage = [root.add(Obj(f"Stage{i}", active=(i == 0))) for i in range(3)]
        self.stage = stage
        hud_ = self.scene.hud
        pick_confirm = hud.confirm_panel(hud_.panels, f"PickConfirm{n}", "Passengers on board? Drive on",
                                         "pickbtncross", self.scene)
        drop_confirm = hud.confirm_panel(hud_.panels, f"DropConfirm{n}",
                                         "Passengers off? Drive to the " + ("depot" if self.endpoint else "bay"),
                                         "dropbtncross", self.scene)
        self.scene.boarding[n] = hud.progress_props(hud_.props, f"loadingProps{n}", "loadingProps", "Boarding")
        self.scene.alighting[n] = hud.progress_props(hud_.props, f"unLoadingProps{n}", "unLoadingProps",
                                                     "Getting off")
        self.stop(root, stage[0], "PickUp", d["pick"], "pick", pick_confirm, waiting=True)
        drop_volume = self.stop(root, stage[1], "DropOff", d["drop"], "drops", drop_confirm, waiting=False)
        self.arrivals(root, d["drop"], drop_volume)
        if self.endpoint:
            self.depot(root, stage[2])
        else:
            self.bay(root, stage[2])

    def stop(self, root, stage, name, s, tag, confirm, waiting):
        r = self.route
        yaw = r.yaw(s)
        shelter = r.point(s, PAVEMENT_EDGE - 1.5)
        root.add(Obj(f"{name}Shelter", pos=at(shelter), yaw=(yaw + 270) % 360)).comp(
            "MeshRenderer", mesh="bus_stop", material="art_world")
        lane = r.point(s, LANE)
        v = stage.add(Obj(f"{name}Volume", tag=tag, pos=at(lane, 1.5), yaw=yaw))
        v.comp("BoxCollider", isTrigger=True, size=v3(3.0, 3.0, 8.0))
        v.add(Obj("Marker", pos=(0, -1.5, 0), scale=(3.0, 3.0, 8.0))).comp(
            "MeshRenderer", mesh="marker_volume", material="art_marker_volume")
        v.add(Obj("Ring", pos=(0, 2.5, 0))).comp("MeshRenderer", mesh="checkpoint_ring", material="art_ring").comp(
            "Animation", clip="spin", axis=v3(0, 1, 0), degreesPerSecond=60.0, loop=True)
        map_target(v, 1.5)
        zone = stage.add(Obj(f"{name}Zone", pos=at(lane, 1.5), yaw=yaw))
        zone.comp("BoxCollider", isTrigger=True, size=v3(3.0, 3.0, 8.0))
        zone.comp("pickTrigger", parkObj=[Ref(confirm)])
        if waiting:
            door = r.point(s + 1.0, LANE + 1.5)
            group = stage.add(Obj("Waiting"))
            walkers = []
            for i in range(4):
                p = r.point(s - 3 + i * 1.6, PAVEMENT_EDGE - 2.6 + 0.4 * (i % 2))
                w = group.add(Obj(f"Passenger{i}", pos=at(p, 0.15), yaw=(yaw + 270) % 360))
                w.comp("MeshRenderer", mesh=f"passenger_{(self.n + i) % 6}", material="art_world")
                w.comp("PathFollower", points=[v3(p[0], 0.15, p[1]), v3(door[0], 0.15, door[1])], speed=1.2 + 0.15 * i,
                       loop=False, smooth=False, moveOnStart=False)
                walkers.append(w)
            group.comp("BoardingWalk", walkers=[Ref(w) for w in walkers], stop=Ref(v), radius=14.0)
        return v

    def arrivals(self, root, s, volume):
        """The passengers who get off at the drop-off: they step out of the bus's door
        when it stands at the stop, walk to the pavement and on away from the road."""
        r = self.route
        group = root.add(Obj("Arriving"))
        walkers = []
        for i in range(4):
            p = r.point(s + 2 + i * 1.4, PAVEMENT_EDGE - 1.0)
            o = group.add(Obj(f"Arrived{i}", pos=at(p, 0.15), yaw=(r.yaw(s) + 90) % 360))
            o.comp("MeshRenderer", mesh=f"passenger_{(self.n + i + 2) % 6}", material="art_world")
            o.comp("PathFollower", points=[v3(p[0], 0.15, p[1]), v3(*self.away(p, s, 14 + 2 * i))],
                   speed=1.2 + 0.15 * i, loop=False, smooth=False)
            walkers.append(o)
        group.comp("BoardingWalk", walkers=[Ref(w) for w in walkers], stop=Ref(volume), radius=14.0, alighting=True)

    def away(self, p, s, dist):
        rx, rz = right_of(self.route.direction(s))
        return (p[0] + rx * dist, 0.15, p[1] + rz * dist)

    def bay_centre(self):
        r, bay = self.route, self.desc["bay"]
        s = r.length - bay["length"] / 2 - 4
        lateral = self.road_width / 2 + bay["width"] / 2 + 0.2
        return s, lateral

    def bay(self, root, stage):
        r, bay = self.route, self.desc["bay"]
        s, lateral = self.bay_centre()
        yaw = r.yaw(s)
        c = r.point(s, lateral)
        # Asphalt over the pavement and the verge the bay takes, level with the kerb top,
        # so the whole bay lies on asphalt; its lines are painted on that.
        inner = self.road_width / 2 + KERB_WIDTH
        outer = lateral + bay["width"] / 2 + 0.6
        pad = r.point(s, (inner + outer) / 2)
        root.add(Obj("BayApron", pos=at(pad, KERB_HEIGHT + 0.004), yaw=yaw,
                     scale=((outer - inner) / 10.0, 1, (bay["length"] + 3.0) / 10.0))).comp(
            "MeshRenderer", mesh="road_plain", material="art_world")
        b = root.add(Obj("Bay", pos=at(c, KERB_HEIGHT), yaw=yaw,
                         scale=(bay["width"] / 3.6, 1, bay["length"] / 14.0)))
        b.comp("MeshRenderer", mesh="parking_bay_bus", material="art_world")
        for i, (x, z) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
            p = r.point(s + z * bay["length"] / 2, lateral + x * bay["width"] / 2)
            root.add(Obj(f"BayPost{i}", pos=at(p), yaw=yaw)).comp("MeshRenderer", mesh="marker_post",
                                                                   material="art_world")
        # A narrow volume on the bay's centre line at its far end: the bus parks when its
        # front reaches the end while its body lies along the bay.
        end = r.point(s + bay["length"] / 2 - 1.0, lateral)
        v = stage.add(Obj("BayVolume", tag="park", pos=at(end, 1.5), yaw=yaw))
        v.comp("BoxCollider", isTrigger=True, size=v3(0.8, 3.0, 1.0))
        v.add(Obj("Marker", pos=(0, -1.5, 0), scale=(bay["width"] - 0.8, 3.0, 1.0))).comp(
            "MeshRenderer", mesh="marker_volume", material="art_marker_volume")
        v.add(Obj("Arrow", pos=(0, -1.45, -bay["length"] / 2 + 2))).comp("MeshRenderer", mesh="arrow_ground",
                                                                         material="art_paint")
        map_target(v, 1.5)

    def depot_distance(self):
        return self.route.length - 16

    def depot(self, root, stage):
        r = self.route
        s = self.depot_distance()
        yaw = r.yaw(s)
        root.add(Obj("Depot", pos=at(r.point(s, PAVEMENT_EDGE + 6)), yaw=(yaw + 270) % 360)).comp(
            "MeshRenderer", mesh="station", material="art_world")
        v = stage.add(Obj("EndPoint", tag="endpoint", pos=at(r.point(s, LANE), 1.5), yaw=yaw))
        v.comp("BoxCollider", isTrigger=True, size=v3(3.0, 3.0, 4.0))
        v.add(Obj("Marker", pos=(0, -1.5, 0), scale=(3.0, 3.0, 4.0))).comp(
            "MeshRenderer", mesh="marker_volume", material="art_marker_volume")
        v.add(Obj("Ring", pos=(0, 2.5, 0))).comp("MeshRenderer", mesh="checkpoint_ring", material="art_ring").comp(
            "Animation", clip="spin", axis=v3(0, 1, 0), degreesPerSecond=60.0, loop=True)

    # --- the autopilot's path ----------------------------------------------------------

    def reference_path(self, root):
        r, d = self.route, self.desc
        lane = r.offset_polyline(LANE)
        if self.endpoint:
            self.depot_path(root, lane)
            return
        s_bay, lateral = self.bay_centre()
        bay_len = d["bay"]["length"]
        approach_start = s_bay - bay_len / 2 - 26
        cut = polyline_length([lane[-2], lane[-1]]) - (r.length - approach_start)
        last_dir = r.dirs[-1]
        pts = lane[:-1] + [(lane[-2][0] + last_dir[0] * cut, lane[-2][1] + last_dir[1] * cut)]
        pts = rounded(pts, lambda k: 10.0 if r.turn(k) > 0 else 15.0)
        for t in (0.25, 0.5, 0.75, 1.0):
            s = approach_start + 22 * t
            lat = LANE + (lateral - LANE) * (0.5 - 0.5 * math.cos(math.pi * t))
            pts.append(r.point(s, lat))
        pts.append(r.point(s_bay + bay_len / 2 + 2, lateral))
        start = START_AHEAD - 6
        pts = [r.point(start, LANE)] + [p for p in pts if self.along(p) > start + 1]
        stops = [r.point(d["pick"] - 3, LANE), r.point(d["drop"] - 3, LANE),
                 r.point(s_bay + bay_len / 2 + 1, lateral)]
        o = root.add(Obj("ReferencePath"))
        o.comp("ReferencePath", points=[v3(p[0], 0, p[1]) for p in pts], stops=[v3(p[0], 0, p[1]) for p in stops],
               cruiseSpeed=min(7.0 + self.n * 0.2, 9.0))
        self.map_route(root, pts)

    def map_route(self, root, pts):
        """The route drawn for the map camera alone, high above the level."""
        strip = root.add(Obj("MapRoute"))
        for i, (a, b) in enumerate(zip(pts, pts[1:])):
            length = math.hypot(b[0] - a[0], b[1] - a[1])
            if length < 0.1:
                continue
            yaw = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1])) % 360
            mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
            strip.add(Obj(f"Piece{i}", pos=at(mid, MAP_HEIGHT - 0.4), yaw=yaw, scale=(2.5, 1, length + 1.2))).comp(
                "MeshRenderer", mesh="map_route", material="art_glow")

    def turn_arrows(self, parent):
        """A painted arrow in the right lane before each corner, angled into the turn."""
        r = self.route
        for k, c in enumerate(r.corner_distances()):
            into, out = r.yaw(c - 1), r.yaw(c + 1)
            half = ((out - into + 540) % 360 - 180) / 2
            parent.add(Obj(f"TurnArrow{k}", pos=at(r.point(c - 16, LANE)), yaw=(into + half) % 360)).comp(
                "MeshRenderer", mesh="arrow_ground", material="art_paint")

    def depot_path(self, root, lane):
        """Along the right lane through both stops and on into the depot's end point."""
        r, d = self.route, self.desc
        cut = polyline_length([lane[-2], lane[-1]]) - (r.length - self.depot_distance() - 4)
        last_dir = r.dirs[-1]
        pts = lane[:-1] + [(lane[-2][0] + last_dir[0] * cut, lane[-2][1] + last_dir[1] * cut)]
        pts = rounded(pts, lambda k: 10.0 if r.turn(k) > 0 else 15.0)
        start = START_AHEAD - 6
        pts = [r.point(start, LANE)] + [p for p in pts if self.along(p) > start + 1]
        stops = [r.point(d["pick"] - 3, LANE), r.point(d["drop"] - 3, LANE)]
        o = root.add(Obj("ReferencePath"))
        o.comp("ReferencePath", points=[v3(p[0], 0, p[1]) for p in pts], stops=[v3(p[0], 0, p[1]) for p in stops],
               cruiseSpeed=min(7.0 + self.n * 0.2, 9.0))

    def along(self, p):
        """Roughly how far along the route the point p lies (nearest segment)."""
        r = self.route
        best, best_d = 0.0, 1e18
        for i, a in enumerate(r.corners[:-1]):
            d = r.dirs[i]
            t = (p[0] - a[0]) * d[0] + (p[1] - a[1]) * d[1]
            seg = r.starts[i + 1] - r.starts[i]
            t = max(0.0, min(seg, t))
            q = (a[0] + d[0] * t, a[1] + d[1] * t)
            dist = math.hypot(p[0] - q[0], p[1] - q[1])
            if dist < best_d:
                best, best_d = r.starts[i] + t, dist
        return best

    def start_point(self):
        r = self.route
        p = r.point(START_AHEAD, LANE)
        return Obj(f"Start{self.n}", pos=at(p, CHASSIS_Y + 0.25), yaw=r.yaw(START_AHEAD))
