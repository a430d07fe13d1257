"""The parking levels of "gameParking", from content/levels/parking.json. Every level lies on the same lot (parking_world.LOT) inside one of the five scenery
sets; a level is its start, its bay, the path the autopilot drives into the bay, and
what stands in the way: cones, barriers, parked vehicles, traffic and "Fail" volumes.
A level's builder lays the bay's paint, its four marker volumes, its "park" volume and
what stands round it, and refuses a description that a bus could not finish (a bay narrower than the widest bus, markers a bus standing in the
bay does not touch, a path that does not end straight in the bay), naming the level.
"""

import math

from kit.fleet import CAR_BODIES, CHASSIS_Y, FLEET, body_model, standing_wheels
from kit.roads import rounded
from kit.scene import Obj, SceneError, v3
from kit.traffic import block_loop, car
from levels import parking_world

SIDE_ROOM = 0.4  # metres a bay leaves either side of the widest bus, at least
PARK_DEPTH = 2.4  # the park volume's near face lies this far inside the bay's far end
STOP_SHORT = 3.25  # the path ends this far short of the park volume (bus centre)
MARKER_ORDER = ("up", "down", "right", "left")


class LevelError(SceneError):
    pass


def fleet_sizes():
    return [(b["name"], b["size"][0], b["size"][2]) for b in FLEET]


class Bay:
    """A bay in its own frame: x to the right of the way in, z along it; the way in is
    at z = -length/2, the closed end at +length/2."""

    def __init__(self, d):
        self.x, self.z = float(d["x"]), float(d["z"])
        self.yaw = float(d["yaw"])
        self.width, self.length = float(d["width"]), float(d["length"])
        a = math.radians(self.yaw)
        self.f = (math.sin(a), math.cos(a))
        self.r = (math.cos(a), -math.sin(a))
        self.park_near = self.length / 2 - PARK_DEPTH

    def world(self, lx, lz):
        return (self.x + self.r[0] * lx + self.f[0] * lz, self.z + self.r[1] * lx + self.f[1] * lz)

    def local(self, p):
        dx, dz = p[0] - self.x, p[1] - self.z
        return (dx * self.r[0] + dz * self.r[1], dx * self.f[0] + dz * self.f[1])

    def default_markers(self):
        l_min = min(length for _, _, length in fleet_sizes())
        edge = self.width / 2 - 0.1
        pn = self.park_near
        return {
            "up": [-0.6, 0.6, pn - 1.0, pn - 0.2],
            "down": [-0.6, 0.6, pn - l_min - 0.3, pn - l_min + 0.7],
            "right": [0.8, edge, -1.5, 1.5],
            "left": [-edge, -0.8, -1.5, 1.5],
        }


def overlaps(a, b, margin=0.05):
    return a[0] < b[1] - margin and b[0] < a[1] - margin and a[2] < b[3] - margin and b[2] < a[3] - margin


class ParkingLevel:
    def __init__(self, desc):
        self.n = desc["n"]
        self.desc = desc
        self.bay = Bay(desc["bay"])
        self.markers = dict(self.bay.default_markers())
        self.markers.update({k: [float(v) for v in r] for k, r in desc.get("markers", {}).items()})
        self.path = self.reference_points()
        self.check()

    def fail(self, message):
        raise LevelError(f"level {self.n}: {message}")

    # --- checks -------------------------------------------------------------------

    def check(self):
        bay, sizes = self.bay, fleet_sizes()
        widest = max(w for _, w, _ in sizes)
        longest = max(length for _, _, length in sizes)
        if bay.width < widest + 2 * SIDE_ROOM:
            self.fail(f"the bay ({bay.width:g} m) is narrower than the widest bus ({widest:g} m) "
                      f"with {SIDE_ROOM:g} m either side")
        if bay.length < longest + PARK_DEPTH + 0.5:
            self.fail(f"the bay ({bay.length:g} m) is too short for the longest bus ({longest:g} m)")
        if set(self.markers) != set(MARKER_ORDER):
            self.fail("the markers must be exactly up, down, right and left")
        hw, hl = bay.width / 2, bay.length / 2
        for name in MARKER_ORDER:
            x0, x1, z0, z1 = self.markers[name]
            if not (x0 < x1 and z0 < z1):
                self.fail(f"the cube{name} marker is empty")
            if x0 < -hw or x1 > hw or z0 < -hl or z1 > hl:
                self.fail(f"the cube{name} marker lies outside the bay")
        for bus, w, length in sizes:
            standing = [-w / 2, w / 2, bay.park_near - length, bay.park_near]
            for name in MARKER_ORDER:
                if not overlaps(standing, self.markers[name]):
                    self.fail(f"the cube{name} marker cannot be touched by a {bus} standing in the bay")
        self.check_path(widest)
        for i, p in enumerate(self.path):
            if not self.on_lot(p):
                self.fail(f"the reference path leaves the lot at point {i}")
        if not self.on_lot(self.desc["start"][:2]):
            self.fail("the start lies off the lot")
        self.check_start_heading()

    def check_start_heading(self):
        """A bus starts facing along its path, or away from it when it backs into the bay."""
        yaw = math.radians(float(self.desc["start"][2]))
        (ax, az), (bx, bz) = self.path[0], self.path[1]
        along = math.sin(yaw) * (bx - ax) + math.cos(yaw) * (bz - az)
        if (along < 0) != bool(self.desc.get("reverse")):
            self.fail("the bus starts facing " + ("along" if along > 0 else "against") + " a path it drives " +
                      ("backwards" if self.desc.get("reverse") else "forwards"))

    def check_path(self, widest):
        bay = self.bay
        end = bay.local(self.path[-1])
        if abs(end[0]) > bay.width / 2 - widest / 2 or not (-bay.length / 2 < end[1] <= bay.park_near):
            self.fail("the reference path does not end in the bay")
        # The last straight: back from the end while the path keeps to the bay's axis.
        straight = 0.0
        for a, b in zip(reversed(self.path[:-1]), reversed(self.path[1:])):
            if abs(bay.local(a)[0]) > 0.3:
                break
            straight += math.hypot(b[0] - a[0], b[1] - a[1])
        if straight < 12.0:
            self.fail("the reference path does not run straight into the bay for its last 12 m")

    @staticmethod
    def on_lot(p):
        x0, x1, z0, z1 = parking_world.LOT
        return x0 <= p[0] <= x1 and z0 <= p[1] <= z1

    # --- the reference path --------------------------------------------------------

    def corner(self, c):
        """A path corner: [x, z] on the lot, or {"bay": lz} on the bay's axis, "end" for
        where the bus stands once it is in."""
        if isinstance(c, dict):
            lz = c["bay"]
            if lz == "end":
                lz = self.bay.park_near - STOP_SHORT
            return self.bay.world(0.0, float(lz))
        return (float(c[0]), float(c[1]))

    def reference_points(self):
        corners = [self.corner(c) for c in self.desc["path"]]
        if len(corners) < 2:
            self.fail("the reference path needs two points")
        radius = float(self.desc.get("radius", 13.0))
        return rounded(corners, lambda k: radius)

    # --- content -------------------------------------------------------------------

    def build(self):
        root = Obj(f"Level{self.n}", active=False)
        self.build_bay(root.add(Obj("Bay", pos=self.at(self.bay.world(0, 0)), yaw=self.bay.yaw)))
        obstacles = root.add(Obj("Obstacles"))
        self.cones(obstacles)
        self.barriers(obstacles)
        self.parked(root.add(Obj("Parked")))
        self.traffic(root.add(Obj("Traffic")))
        fails = root.add(Obj("FailVolumes"))
        # An extra volume closes a dead end unless the description says otherwise.
        for i, (x, z, w, d, *reason) in enumerate(self.desc.get("fail", [])):
            parking_world.fail_volume(fails, f"Fail{i}", (x, z), (w, d), reason[0] if reason else "Wrong way")
        o = root.add(Obj("ReferencePath"))
        o.comp("ReferencePath", points=[v3(p[0], 0, p[1]) for p in self.path], stops=[],
               cruiseSpeed=float(self.desc.get("speed", 5.0)), lateralAccel=1.4,
               reverse=bool(self.desc.get("reverse", False)))
        return root

    @staticmethod
    def at(p, y=0.0):
        return (p[0], y, p[1])

    def build_bay(self, b):
        bay = self.bay
        # The paint's closed end is its -Z side: turned round, it closes the bay's far end.
        b.add(Obj("Paint", yaw=180, scale=(bay.width / 3.6, 1, bay.length / 14.0))).comp(
            "MeshRenderer", mesh="parking_bay_bus", material="art_world")
        for name in MARKER_ORDER:
            x0, x1, z0, z1 = self.markers[name]
            v = b.add(Obj(f"Cube{name.capitalize()}", tag=f"cube{name}", pos=((x0 + x1) / 2, 0, (z0 + z1) / 2)))
            v.comp("BoxCollider", isTrigger=True, size=v3(x1 - x0, 3.0, z1 - z0), center=v3(0, 1.5, 0))
            v.add(Obj("Pad", scale=(x1 - x0, 0.04, z1 - z0))).comp("MeshRenderer", mesh="marker_volume",
                                                                   material="art_marker_volume")
        pn = bay.park_near
        park = b.add(Obj("ParkVolume", tag="park", pos=(0, 0, pn + 0.2)))
        park.comp("BoxCollider", isTrigger=True, size=v3(0.8, 3.0, 0.4), center=v3(0, 1.5, 0))
        end = b.add(Obj("EndBarriers"))
        count = max(2, int(bay.width / 1.2) + 1)
        for i in range(count):
            x = -bay.width / 2 + bay.width * i / (count - 1)
            self.hit_object(end, f"Barrier{i}", "obstacles", (x, 0, bay.length / 2 + 0.6), 0.0, "barrier_base",
                            (0.5, 1.1, 0.5), solid=True)

    def hit_object(self, parent, name, tag, pos, yaw, mesh, size, solid):
        """A cone or barrier tagged TAG; its first child is the hit marker a hit shows."""
        o = parent.add(Obj(name, tag=tag, pos=pos, yaw=yaw))
        o.add(Obj("HitMarker", active=False, pos=(0, 0.02, 0), scale=(size[0] + 0.5, 0.05, size[2] + 0.5))).comp(
            "MeshRenderer", mesh="marker_volume", material="art_hit_marker")
        o.comp("MeshRenderer", mesh=mesh, material="art_world")
        if not solid:
            o.comp("RigidBody", mass=6.0, drag=0.5, angularDrag=0.5)
        o.comp("BoxCollider", size=v3(*size), center=v3(0, size[1] / 2, 0))
        return o

    def cones(self, parent):
        bay, d = self.bay, self.desc
        spots = [tuple(c) for c in d.get("cones", [])]
        if d.get("bayCones"):
            for side in (-1, 1):
                for lz in (-bay.length / 2 - 0.4, bay.length / 2):
                    spots.append(bay.world(side * (bay.width / 2 + 0.7), lz))
        for lz in d.get("gates", []):
            for side in (-1, 1):
                spots.append(bay.world(side * (bay.width / 2 + 1.3), float(lz)))
        lane = d.get("coneLane")
        if lane:
            spots += self.lane_cones(lane)
        for i, p in enumerate(spots):
            self.hit_object(parent, f"Cone{i}", "obstacle", self.at(p), 0.0, "traffic_cone", (0.45, 0.7, 0.45),
                            solid=False)

    def lane_cones(self, lane):
        lateral = float(lane["lateral"])
        widest = max(w for _, w, _ in fleet_sizes())
        if lateral < widest / 2 + 1.5:
            self.fail(f"the cone lane ({lateral:g} m either side) is too tight for the widest bus")
        out, travelled, next_at = [], 0.0, float(lane["from"])
        for a, b in zip(self.path, self.path[1:]):
            seg = math.hypot(b[0] - a[0], b[1] - a[1])
            while next_at <= travelled + seg and next_at <= float(lane["to"]):
                t = (next_at - travelled) / seg
                p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                r = ((b[1] - a[1]) / seg, -(b[0] - a[0]) / seg)
                out += [(p[0] + r[0] * lateral, p[1] + r[1] * lateral), (p[0] - r[0] * lateral, p[1] - r[1] * lateral)]
                next_at += float(lane.get("step", 7.0))
            travelled += seg
        return out

    def barriers(self, parent):
        for i, (x, z, yaw) in enumerate(self.desc.get("barriers", [])):
            self.hit_object(parent, f"Barrier{i}", "obstacles", (x, 0, z), yaw, "barrier_base", (0.5, 1.1, 0.5),
                            solid=True)

    def parked(self, parent):
        bodies = {name: (w, h, ln) for name, w, h, ln in CAR_BODIES}
        bodies.update({"bus_city": (2.55, 3.1, 12.0), "bus_coach": (2.55, 3.5, 13.0)})
        for i, (x, z, yaw, body) in enumerate(self.desc.get("parked", [])):
            if body not in bodies:
                self.fail(f"parked vehicle {i} has an unknown body {body!r}")
            w, h, ln = bodies[body]
            o = parent.add(Obj(f"Parked{i}", tag="damage", pos=(x, 0, z), yaw=yaw))
            o.comp("MeshRenderer", mesh=body, material="art_vehicle")
            o.comp("BoxCollider", size=v3(w, h - 0.3, ln), center=v3(0, (h + 0.3) / 2, 0))
            if body.startswith("bus_"):
                standing_wheels(o, body_model(body))

    def traffic(self, parent):
        for k, t in enumerate(self.desc.get("traffic", [])):
            (x0, z0), (x1, z1) = t["loop"]
            loop, length = block_loop([(x0, z0), (x1, z0), (x1, z1), (x0, z1)], radius=3.0)
            cars = int(t["cars"])
            for c in range(cars):
                start = length * ((float(t.get("start", 0.0)) + c / cars) % 1.0)
                car(parent, f"Car{k}_{c}", self.n + k + c, loop, t["speed"], start)

    def start_point(self):
        x, z, yaw = self.desc["start"]
        return Obj(f"Start{self.n}", pos=(x, CHASSIS_Y + 0.25, z), yaw=yaw)
