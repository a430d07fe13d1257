"""The five scenery sets of the parking levels, all laid round the same lot: a paved
area of x -50..50, z -30..90 metres where every level's bay, start and path lie. Each set
has its own sun, sky and fog, its own surroundings, and "Fail" volumes where a bus
leaves the lot (or drives into the harbour's water, or off the mountain's edge).
"""

from kit.fleet import body_model, standing_wheels
from kit.scene import Obj

LOT = (-50.0, 50.0, -30.0, 90.0)  # x0, x1, z0, z1


def box(parent, name, pos, size, material, yaw=0.0, solid=True, tag=None):
    """A plain box of SIZE standing on pos (its base at pos's y)."""
    o = parent.add(Obj(name, tag=tag, pos=pos, yaw=yaw))
    o.add(Obj("Mesh", scale=size)).comp("MeshRenderer", mesh="marker_volume", material=material)
    if solid:
        o.comp("BoxCollider", size=list(size), center=[0.0, size[1] / 2, 0.0])
    return o


def mesh(parent, name, mesh_name, pos, yaw=0.0, scale=None, material="art_world"):
    o = parent.add(Obj(name, pos=pos, yaw=yaw, scale=scale))
    o.comp("MeshRenderer", mesh=mesh_name, material=material)
    return o


def fail_volume(parent, name, centre, size, reason):
    """A "Fail" volume; REASON is what the failure dialog then says."""
    v = parent.add(Obj(name, tag="Fail", pos=(centre[0], 1.5, centre[1])))
    v.comp("BoxCollider", isTrigger=True, size=[size[0], 3.0, size[1]])
    v.comp("FailVolume", reason=reason)
    return v


def lot_edges(env, skip=()):
    """Fail volumes just outside the lot's four sides."""
    x0, x1, z0, z1 = LOT
    w, d = x1 - x0, z1 - z0
    sides = {"West": ((x0 - 6, (z0 + z1) / 2), (3, d + 20)), "East": ((x1 + 6, (z0 + z1) / 2), (3, d + 20)),
             "South": (((x0 + x1) / 2, z0 - 6), (w + 20, 3)), "North": (((x0 + x1) / 2, z1 + 6), (w + 20, 3))}
    edges = env.add(Obj("OffTheLot"))
    for name, (centre, size) in sides.items():
        if name not in skip:
            fail_volume(edges, name, centre, size, "Off the lot")


def paving(env, material="art_world"):
    x0, x1, z0, z1 = LOT
    tiles = env.add(Obj("Paving"))
    for i, x in enumerate(range(int(x0) + 5, int(x1), 10)):
        for j, z in enumerate(range(int(z0) + 5, int(z1), 10)):
            mesh(tiles, f"Tile{i}_{j}", "road_plain", (x, 0, z), material=material)


def kerb_ring(env, material="art_concrete"):
    x0, x1, z0, z1 = LOT
    k = env.add(Obj("Kerbs"))
    box(k, "West", (x0 - 0.3, 0, (z0 + z1) / 2), (0.6, 0.15, z1 - z0), material, solid=False)
    box(k, "East", (x1 + 0.3, 0, (z0 + z1) / 2), (0.6, 0.15, z1 - z0), material, solid=False)
    box(k, "South", ((x0 + x1) / 2, 0, z0 - 0.3), (x1 - x0 + 1.2, 0.15, 0.6), material, solid=False)
    box(k, "North", ((x0 + x1) / 2, 0, z1 + 0.3), (x1 - x0 + 1.2, 0.15, 0.6), material, solid=False)


def sky(env, sun_rot, sun_color, intensity, fog_color, fog_start, fog_end, ambient, sky_color, horizon):
    env.add(Obj("Sun", rot=sun_rot)).comp("Light", color=sun_color, intensity=intensity, shadows=True)
    env.comp("RenderSettings", fog=True, fogColor=fog_color, fogStart=fog_start, fogEnd=fog_end,
             ambientColor=ambient, skyColor=sky_color, horizonColor=horizon)


def lamps(env, points):
    g = env.add(Obj("Lamps"))
    for i, (x, z, yaw) in enumerate(points):
        mesh(g, f"Lamp{i}", "lamp_post", (x, 0, z), yaw=yaw)


def town_square(env):
    sky(env, (50, 35, 0), [1.0, 0.97, 0.9, 1.0], 1.1, [0.78, 0.86, 0.95, 1.0], 140.0, 480.0,
        [0.45, 0.47, 0.52, 1.0], [0.52, 0.74, 0.95, 1.0], [0.85, 0.9, 0.95, 1.0])
    mesh(env, "Grass", "ground_grass", (0, 0, 30), scale=(1.6, 1, 1.6), material="art_grass")
    paving(env)
    kerb_ring(env)
    b = env.add(Obj("Buildings"))
    count = 0
    for side, x in ((1, 68.0), (-1, -68.0)):
        for k, z in enumerate(range(-30, 100, 16)):
            storeys = (2, 4, 6)[(k + count) % 3]
            o = mesh(b, f"Building{count}", f"building_{storeys}_{(k + side) % 3}", (x, 0, z),
                     yaw=270 if side > 0 else 90)
            o.comp("BoxCollider", size=[12.0, storeys * 3.2, 12.0], center=[0.0, storeys * 1.6, 0.0])
            count += 1
    for k, x in enumerate(range(-48, 56, 16)):
        o = mesh(b, f"Building{count}", f"building_{(4, 6, 2)[k % 3]}_{k % 3}", (x, 0, 106), yaw=180)
        o.comp("BoxCollider", size=[12.0, 12.0, 12.0], center=[0.0, 6.0, 0.0])
        count += 1
    trees = env.add(Obj("Trees"))
    for k, z in enumerate(range(-26, 90, 12)):
        mesh(trees, f"TreeW{k}", "tree_round", (-56, 0, z))
        mesh(trees, f"TreeE{k}", "tree_round", (56, 0, z))
    fountain = env.add(Obj("Fountain", pos=(0, 0, -42)))
    box(fountain, "Basin", (0, 0, 0), (8, 0.6, 8), "art_concrete")
    box(fountain, "Water", (0, 0.6, 0), (7, 0.05, 7), "art_water", solid=False)
    box(fountain, "Column", (0, 0.6, 0), (1, 2.4, 1), "art_concrete", solid=False)
    lamps(env, [(x, z, 90 if x < 0 else 270) for x in (-52, 52) for z in range(-24, 90, 24)])
    lot_edges(env)


def harbour(env):
    sky(env, (40, 120, 0), [1.0, 0.96, 0.88, 1.0], 1.15, [0.72, 0.82, 0.9, 1.0], 120.0, 520.0,
        [0.46, 0.5, 0.56, 1.0], [0.45, 0.68, 0.92, 1.0], [0.8, 0.88, 0.94, 1.0])
    box(env, "Quay", (-20, -0.2, 30), (150, 0.1, 220), "art_concrete", solid=False)
    paving(env)
    box(env, "Water", (160, -1.2, 30), (216, 0.1, 400), "art_water", solid=False)
    box(env, "QuayWall", (53.5, -1.2, 30), (1, 1.2, 220), "art_rock", solid=False)
    # Driving off the quay ends in the water.
    fail_volume(env, "IntoTheWater", (56.0, 30.0), (6.0, 240.0), "Into the water")
    posts = env.add(Obj("Bollards"))
    for k, z in enumerate(range(-26, 92, 8)):
        mesh(posts, f"Bollard{k}", "marker_post", (52.3, 0, z))
    stacks = env.add(Obj("Containers"))
    colours = ["art_container_red", "art_container_blue", "art_container_green"]
    n = 0
    for row, x in enumerate((-62.0, -66.0)):
        for k, z in enumerate(range(-24, 96, 7)):
            height = 1 + (k + row) % 3
            for level in range(height):
                box(stacks, f"Container{n}", (x, level * 2.6, z), (3.2, 2.6, 6.4), colours[(k + level + row) % 3])
                n += 1
    crane = env.add(Obj("Crane", pos=(60, 0, 70)))
    for i, (dx, dz) in enumerate(((-4, -4), (4, -4), (-4, 4), (4, 4))):
        box(crane, f"Leg{i}", (dx, 0, dz), (0.8, 22, 0.8), "art_container_red", solid=False)
    box(crane, "Boom", (0, 22, -6), (2, 1.5, 40), "art_container_red", solid=False)
    lamps(env, [(x, z, 90 if x < 0 else 270) for x in (-54, 50) for z in range(-20, 90, 30)])
    lot_edges(env, skip=("East",))


def mall_car_park(env):
    sky(env, (60, -30, 0), [1.0, 0.98, 0.94, 1.0], 1.05, [0.82, 0.85, 0.9, 1.0], 150.0, 500.0,
        [0.5, 0.5, 0.54, 1.0], [0.6, 0.76, 0.92, 1.0], [0.88, 0.9, 0.94, 1.0])
    box(env, "Ground", (0, -0.2, 30), (260, 0.1, 260), "art_concrete", solid=False)
    paving(env)
    kerb_ring(env, "art_brick")
    mall = env.add(Obj("Mall", pos=(0, 0, 112)))
    box(mall, "Hall", (0, 0, 0), (130, 16, 24), "art_concrete")
    box(mall, "Roof", (0, 16, 0), (132, 1, 26), "art_container_blue", solid=False)
    box(mall, "Sign", (0, 10, -12.2), (30, 4, 0.3), "art_container_red", solid=False)
    box(mall, "Entrance", (0, 0, -12.5), (16, 5, 1), "art_water", solid=False)
    bays = env.add(Obj("CarBays"))
    cars = ["car_hatch", "car_sedan", "car_taxi", "car_sport", "car_van"]
    n = 0
    for side, x in ((-1, -60.0), (1, 60.0)):
        for k, z in enumerate(range(-24, 90, 4)):
            mesh(bays, f"Bay{n}", "parking_bay_car", (x, 0, z), yaw=90 if side > 0 else 270)
            if (k * 7 + n) % 3 != 0:
                o = mesh(bays, f"Car{n}", cars[(k + n) % 5], (x, 0, z), yaw=90 if side > 0 else 270,
                         material="art_vehicle")
                o.comp("BoxCollider", size=[1.9, 1.5, 4.8], center=[0.0, 0.75, 0.0])
            n += 1
    lamps(env, [(x, z, 0) for x in (-30, 0, 30) for z in (-28, 88)])
    trolleys = env.add(Obj("TrolleyShelters"))
    for k, x in enumerate((-40, 40)):
        box(trolleys, f"Shelter{k}", (x, 0, 98), (6, 2.4, 2), "art_container_green")
    lot_edges(env)


def depot_at_dusk(env):
    sky(env, (12, 250, 0), [1.0, 0.62, 0.36, 1.0], 0.75, [0.36, 0.28, 0.36, 1.0], 60.0, 300.0,
        [0.3, 0.26, 0.36, 1.0], [0.36, 0.26, 0.42, 1.0], [0.95, 0.56, 0.36, 1.0])
    mesh(env, "Grass", "ground_grass", (0, 0, 30), scale=(1.6, 1, 1.6), material="art_grass")
    paving(env)
    kerb_ring(env)
    sheds = env.add(Obj("Sheds"))
    for k, x in enumerate((-36, 0, 36)):
        o = mesh(sheds, f"Shed{k}", "station", (x, 0, 110))
        o.comp("BoxCollider", size=[24.0, 6.0, 8.0], center=[0.0, 3.0, -4.0])
    fence = env.add(Obj("Fence"))
    for k, z in enumerate(range(-28, 92, 4)):
        mesh(fence, f"West{k}", "barrier_arm", (-54, 1.0, z), yaw=0)
        mesh(fence, f"East{k}", "barrier_arm", (54, 1.0, z), yaw=0)
    # The depot's own buses, parked for the night beyond the fence.
    yard = env.add(Obj("Yard"))
    for k, z in enumerate(range(-20, 90, 10)):
        body = ("bus_city", "bus_coach", "bus_school")[k % 3]
        o = mesh(yard, f"Bus{k}", body, (-64, 0, z), yaw=90, material="art_vehicle")
        o.comp("BoxCollider", size=[2.6, 3.2, 12.5], center=[0.0, 1.6, 0.0])
        standing_wheels(o, body_model(body))
    lamps(env, [(x, z, 90 if x < 0 else 270) for x in (-52, 52) for z in range(-24, 90, 16)])
    lot_edges(env)


def mountain_lay_by(env):
    sky(env, (35, 160, 0), [0.96, 0.97, 1.0, 1.0], 1.0, [0.8, 0.85, 0.9, 1.0], 90.0, 420.0,
        [0.48, 0.52, 0.58, 1.0], [0.55, 0.7, 0.88, 1.0], [0.86, 0.9, 0.95, 1.0])
    mesh(env, "Grass", "ground_grass", (60, 0, 30), scale=(1.2, 1, 1.6), material="art_grass")
    box(env, "Gravel", (0, -0.15, 30), (104, 0.1, 124), "art_sand", solid=False)
    paving(env)
    # West of the lot the ground falls away: driving over the edge loses the level.
    box(env, "Drop", (-120, -30, 30), (136, 0.1, 400), "art_rock", solid=False)
    box(env, "Edge", (-52.5, -6, 30), (2, 6, 200), "art_rock", solid=False)
    fail_volume(env, "OffTheEdge", (-55.0, 30.0), (6.0, 240.0), "Off the edge")
    # Peaks far round the lot, each in shrinking tiers with a snow cap.
    rocks = env.add(Obj("Mountains"))
    peaks = ((40, 260, 110, 20), (-70, 300, 140, -10), (170, 200, 100, 40), (-200, 170, 120, 15), (210, 40, 90, 30),
             (-90, -190, 110, 25), (120, -200, 90, -20))
    for k, (x, z, size, yaw) in enumerate(peaks):
        peak = rocks.add(Obj(f"Peak{k}", pos=(x, 0, z), yaw=yaw))
        for tier in range(4):
            w = size * (1 - 0.22 * tier)
            box(peak, f"Tier{tier}", (0, tier * size * 0.16, 0), (w, size * 0.16, w), "art_rock", yaw=9 * tier,
                solid=False)
        box(peak, "Snow", (0, 4 * size * 0.16, 0), (size * 0.24, size * 0.1, size * 0.24), "art_snow", yaw=36,
            solid=False)
    trees = env.add(Obj("Pines"))
    n = 0
    spots = [(x, z) for x in range(56, 100, 7) for z in range(-30, 100, 9)]
    spots += [(x, z) for x in range(-46, 56, 8) for z in (98, 106, 115, -38, -46)]
    for x, z in spots:
        if (x * 3 + z) % 4 != 0:
            mesh(trees, f"Pine{n}", "tree_pine", (x + (z % 3), 0, z), scale=(1.3, 1.5, 1.3))
            n += 1
    boulders = env.add(Obj("Boulders"))
    for k, z in enumerate(range(-24, 90, 14)):
        box(boulders, f"Boulder{k}", (-51, 0, z), (1.6, 1.0, 2.0), "art_rock", yaw=17 * k)
    lot_edges(env, skip=("West",))


ENVIRONMENTS = [("TownSquare", town_square), ("Harbour", harbour), ("MallCarPark", mall_car_park),
                ("DepotAtDusk", depot_at_dusk), ("MountainLayBy", mountain_lay_by)]


def build_environments(root):
    out = []
    for name, builder in ENVIRONMENTS:
        env = root.add(Obj(name, active=False))
        builder(env)
        out.append(env)
    return out
