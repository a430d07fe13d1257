"""Traffic for scene generators: cars that drive a closed loop with a path follower and
the traffic behaviour, kinematic so they push what they meet."""

import math

from kit.fleet import CAR_BODIES
from kit.roads import polyline_length, rounded
from kit.scene import Obj, at, v3


def block_loop(corners, radius=6.0, step=5.0):
    """A closed loop round the block CORNERS (ground points), its corners rounded into
    arcs of RADIUS that stay inside it, sampled about every STEP metres; with its length."""
    closed = rounded(corners + corners[:2], lambda k: radius)
    loop = []
    for a, b in zip(closed[1:-1], closed[2:-1] + closed[1:2]):
        n = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) / step))
        loop += [(a[0] + (b[0] - a[0]) * t / n, a[1] + (b[1] - a[1]) * t / n) for t in range(n)]
    return loop, polyline_length(loop + loop[:1])


def car(parent, name, body_index, loop, speed, start_distance):
    """A traffic car with body CAR_BODIES[body_index] on LOOP, START_DISTANCE metres along."""
    body, w, h, ln = CAR_BODIES[body_index % len(CAR_BODIES)]
    o = parent.add(Obj(name, tag="TrafficCar", pos=at(loop[0], 0)))
    o.comp("RigidBody", mass=1200.0, isKinematic=True)
    o.comp("BoxCollider", size=v3(w, h - 0.3, ln), center=v3(0, (h + 0.3) / 2, 0))
    o.comp("PathFollower", points=[v3(p[0], 0, p[1]) for p in loop], speed=float(speed), loop=True, smooth=False,
           startDistance=start_distance)
    o.comp("TrafficCar", cruiseSpeed=float(speed), frontOffset=ln / 2)
    o.add(Obj("Body")).comp("MeshRenderer", mesh=body, material="art_vehicle")
    return o
