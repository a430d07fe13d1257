"""Route geometry for level generators: a polyline of road corners on the ground plane.

Distances are measured along the route from its first corner; the right-hand side is
the right of the direction of travel. +Y is up and a yaw of 0 faces +Z.
"""

import math

from kit.scene import Obj, at


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def _add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def _mul(a, s):
    return (a[0] * s, a[1] * s)


def _len(a):
    return math.hypot(a[0], a[1])


def _norm(a):
    n = _len(a)
    return (a[0] / n, a[1] / n)


def right_of(d):
    """The right-hand normal of a direction (x, z) on the ground, seen from above +Y."""
    return (d[1], -d[0])


class Route:
    def __init__(self, corners):
        if len(corners) < 2:
            raise ValueError("a route needs at least two corners")
        self.corners = [(float(x), float(z)) for x, z in corners]
        self.dirs = []
        self.starts = [0.0]
        for a, b in zip(self.corners, self.corners[1:]):
            seg = _sub(b, a)
            if _len(seg) < 1e-6:
                raise ValueError("two route corners coincide")
            self.dirs.append(_norm(seg))
            self.starts.append(self.starts[-1] + _len(seg))
        self.length = self.starts[-1]

    def segment_at(self, s):
        for i in range(len(self.dirs)):
            if s < self.starts[i + 1] or i == len(self.dirs) - 1:
                return i
        return len(self.dirs) - 1

    def point(self, s, lateral=0.0):
        """The point at distance s (extended straight past either end), moved LATERAL right."""
        i = 0 if s < 0 else self.segment_at(s)
        d = self.dirs[i]
        base = _add(self.corners[i], _mul(d, s - self.starts[i]))
        return _add(base, _mul(right_of(d), lateral))

    def direction(self, s):
        return self.dirs[0 if s < 0 else self.segment_at(s)]

    def yaw(self, s):
        d = self.direction(s)
        return math.degrees(math.atan2(d[0], d[1])) % 360.0

    def corner_distances(self):
        return self.starts[1:-1]

    def turn(self, k):
        """+1 for a right turn at inner corner k (1-based), -1 for a left turn."""
        a, b = self.dirs[k - 1], self.dirs[k]
        cross = a[0] * b[1] - a[1] * b[0]
        return 1 if cross < 0 else -1

    def offset_polyline(self, lateral):
        """The corners of the route moved LATERAL to the right, mitred at each corner."""
        pts = [self.point(0, lateral)]
        for k in range(1, len(self.corners) - 1):
            r0, r1 = right_of(self.dirs[k - 1]), right_of(self.dirs[k])
            m = _norm(_add(r0, r1))
            cos_half = m[0] * r0[0] + m[1] * r0[1]
            pts.append(_add(self.corners[k], _mul(m, lateral / cos_half)))
        pts.append(self.point(self.length, lateral))
        return pts


def rounded(points, radius_for, step=2.0):
    """The polyline with its corners replaced by circular arcs of radius_for(k) metres
    (k is the corner's index), sampled every STEP metres of arc; straight parts keep
    only their ends."""
    out = [points[0]]
    for k in range(1, len(points) - 1):
        p_prev, p, p_next = points[k - 1], points[k], points[k + 1]
        d0 = _norm(_sub(p, p_prev))
        d1 = _norm(_sub(p_next, p))
        cos_t = max(-1.0, min(1.0, d0[0] * d1[0] + d0[1] * d1[1]))
        theta = math.acos(cos_t)
        if theta < 1e-3:
            out.append(p)
            continue
        r = radius_for(k)
        t = r * math.tan(theta / 2)
        t = min(t, _len(_sub(p, p_prev)) * 0.45, _len(_sub(p_next, p)) * 0.45)
        r = t / math.tan(theta / 2)
        a = _sub(p, _mul(d0, t))
        b = _add(p, _mul(d1, t))
        cross = d0[0] * d1[1] - d0[1] * d1[0]
        n0 = (-d0[1], d0[0]) if cross > 0 else (d0[1], -d0[0])
        centre = _add(a, _mul(n0, r))
        a0 = math.atan2(a[1] - centre[1], a[0] - centre[0])
        a1 = math.atan2(b[1] - centre[1], b[0] - centre[0])
        sweep = a1 - a0
        while sweep > math.pi:
            sweep -= 2 * math.pi
        while sweep < -math.pi:
            sweep += 2 * math.pi
        n = max(2, int(abs(sweep) * r / step))
        for i in range(n + 1):
            ang = a0 + sweep * i / n
            out.append((centre[0] + r * math.cos(ang), centre[1] + r * math.sin(ang)))
    out.append(points[-1])
    return out


def polyline_length(points):
    return sum(_len(_sub(b, a)) for a, b in zip(points, points[1:]))


def tile_road(parent, name, a, b, point, yaw, mesh_at=None):
    """Straight road pieces of about 10 m from distance a to b along point(s), facing yaw;
    MESH_AT(s) may name another piece for the one centred at s."""
    seg = parent.add(Obj(name))
    count = max(1, int(round((b - a) / 10.0)))
    step = (b - a) / count
    for i in range(count):
        s = a + step * (i + 0.5)
        mesh = (mesh_at(s) if mesh_at else None) or "road_straight"
        seg.add(Obj(f"Piece{i}", pos=at(point(s)), yaw=yaw, scale=(1, 1, step / 10.0))
                .comp("MeshRenderer", mesh=mesh, material="art_world"))
    return seg


def tile_street(parent, name, a, b):
    """Straight road pieces of about 10 m from ground point a to b."""
    dx, dz = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dz)
    yaw = math.degrees(math.atan2(dx, dz)) % 360
    count = max(1, int(round(ln / 10.0)))
    seg = parent.add(Obj(name))
    for j in range(count):
        t = (j + 0.5) / count
        p = (a[0] + dx * t, a[1] + dz * t)
        seg.add(Obj(f"Piece{j}", pos=at(p), yaw=yaw, scale=(1, 1, ln / count / 10.0))).comp(
            "MeshRenderer", mesh="road_straight", material="art_world")
    return seg
