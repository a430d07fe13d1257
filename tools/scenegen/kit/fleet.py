"""The transport fleet: five buses and coaches, each with its own size and handling.

Sizes and wheel places follow the art's vehicle layouts (the body mesh has its floor at
y = 0 and its wheel centres at the wheel radius); the chassis object sits CHASSIS_Y above
the ground so the rigid body's centre of mass is low in the body.
"""

from kit.scene import Obj, Ref, v3

CHASSIS_Y = 1.1
# The tyre mesh sits this far outboard of its wheel object, which the physics wheel
# places further in, so the tyre stands just out of the body's side in front of its arch.
TYRE_OUT = 0.18


def _bus(name, body, handler, width, height, length, radius, front_axle, rear_axle, mass, handling, livery=None):
    x = width * 0.5 - 0.32
    wheels = []
    for side in (-1.0, 1.0):
        wheels.append({"pos": (side * x, radius, length * 0.5 - front_axle), "front": True})
        wheels.append({"pos": (side * x, radius, -length * 0.5 + rear_axle), "front": False})
    return {
        "name": name,
        "body": body,
        "wheel": "wheel_bus",
        "handler": handler,
        "size": (width, height, length),
        "radius": radius,
        "wheels": wheels,
        "mass": mass,
        "handling": handling,
        "livery": livery,
    }


# Entry v carries handler v of the family; the order is the stored "VehicleNo". A bus
# with a livery shares its body with another of the fleet and is painted its own colour.
# brakeForce (newtons, all wheels) is 0.6 g of the empty mass: about 0.52 g with a full load.
FLEET = [
    _bus("CityBus", "bus_city", "triger", 2.55, 3.1, 12.0, 0.52, 2.6, 3.2, 11000,
         {"maxEngineForce": 30000, "topSpeed": 15.3, "maxSteerAngle": 36, "highSpeedSteerAngle": 9,
          "brakeForce": 65000, "frictionSlip": 2.2, "stiffness": 32}),
    _bus("Coach", "bus_coach", "triger1", 2.55, 3.5, 13.0, 0.52, 2.7, 3.4, 13500,
         {"maxEngineForce": 36000, "topSpeed": 19.4, "maxSteerAngle": 32, "highSpeedSteerAngle": 7,
          "brakeForce": 79000, "frictionSlip": 2.1, "stiffness": 30}),
    _bus("SchoolBus", "bus_school", "triger2", 2.45, 3.0, 10.5, 0.5, 2.3, 2.9, 9500,
         {"maxEngineForce": 26000, "topSpeed": 14.0, "maxSteerAngle": 38, "highSpeedSteerAngle": 10,
          "brakeForce": 56000, "frictionSlip": 2.2, "stiffness": 34}),
    _bus("ShuttleBus", "bus_city", "triger3", 2.55, 3.1, 12.0, 0.52, 2.6, 3.2, 10500,
         {"maxEngineForce": 33000, "topSpeed": 16.7, "maxSteerAngle": 38, "highSpeedSteerAngle": 10,
          "brakeForce": 62000, "frictionSlip": 2.4, "stiffness": 34}, livery="art_livery_blue"),
    _bus("TouringCoach", "bus_coach", "triger4", 2.55, 3.5, 13.0, 0.52, 2.7, 3.4, 14500,
         {"maxEngineForce": 40000, "topSpeed": 20.8, "maxSteerAngle": 30, "highSpeedSteerAngle": 6,
          "brakeForce": 85000, "frictionSlip": 2.0, "stiffness": 28}, livery="art_livery_red"),
]

CAR_BODIES = [("car_hatch", 1.75, 1.5, 4.0), ("car_sedan", 1.8, 1.45, 4.7), ("car_taxi", 1.8, 1.48, 4.6),
              ("car_sport", 1.85, 1.3, 4.4), ("car_van", 1.95, 2.0, 5.0)]


def bus(parent, model):
    """The player's vehicle MODEL (an entry of FLEET), switched off, at the origin: body,
    collider, raycast wheels, driving, engine sound and paint. Its trigger handler
    (model["handler"]) is the level's to add, as it wires the level's objects."""
    w, h, ln = model["size"]
    o = parent.add(Obj(model["name"], tag="Player", active=False, pos=(0, CHASSIS_Y + 0.25, 0)))
    hd = model["handling"]
    o.comp("RigidBody", mass=float(model["mass"]), drag=0.05, angularDrag=0.3)
    o.comp("BoxCollider", size=v3(w, h - 0.7, ln), center=v3(0, (h - 0.7) / 2 + 0.6 - CHASSIS_Y, 0))
    wheels = model["wheels"]
    rest = 0.35
    o.comp("VehicleBody",
           wheelPositions=[v3(wd["pos"][0], wd["pos"][1] - CHASSIS_Y + rest, wd["pos"][2]) for wd in wheels],
           wheelRadius=[model["radius"]] * 4, suspensionRestLength=[rest] * 4, maxSuspensionTravel=[0.25] * 4,
           suspensionStiffness=[float(hd["stiffness"])] * 4, dampingCompression=[2.4] * 4,
           dampingRelaxation=[3.2] * 4, frictionSlip=[float(hd["frictionSlip"])] * 4, rollInfluence=[0.05] * 4,
           maxSuspensionForce=[model["mass"] * 9.81] * 4, wheelSteered=[wd["front"] for wd in wheels],
           wheelDriven=[not wd["front"] for wd in wheels])
    wheel_objs = [wheel(o, k, model, (x, y - CHASSIS_Y, z)) for k, (x, y, z) in enumerate(wd["pos"] for wd in wheels)]
    # Reversing lights low on the rear corners, and the beeper, on while reverse is in.
    lights = [o.add(Obj(f"ReverseLight{k}", active=False, pos=(side * (w / 2 - 0.35), 1.0 - CHASSIS_Y, -ln / 2 - 0.03),
                        scale=(0.34, 0.22, 0.06)))
              for k, side in enumerate((-1.0, 1.0))]
    for light in lights:
        light.comp("MeshRenderer", mesh="marker_volume", material="art_glow")
    beeper = o.add(Obj("ReverseBeeper")).comp("AudioSource", clip="reverse_beep", loop=True, volume=0.5,
                                              playOnAwake=False)
    o.comp("Vehicle", maxEngineForce=float(hd["maxEngineForce"]), topSpeed=float(hd["topSpeed"]),
           maxSteerAngle=float(hd["maxSteerAngle"]), highSpeedSteerAngle=float(hd["highSpeedSteerAngle"]),
           brakeForce=float(hd["brakeForce"]), wheelObjects=[Ref(wo) for wo in wheel_objs],
           reverseLights=[Ref(light) for light in lights], reverseBeeper=Ref(beeper))
    o.comp("AudioSource", clip="engine_loop", loop=True, volume=0.5, playOnAwake=True)
    paint(o.add(Obj("Body", pos=(0, -CHASSIS_Y, 0))), model)
    # Where the cabin view sees from: the driver's eyes, behind the windscreen.
    o.add(Obj("DriverSeat", pos=(-w * 0.22, h * 0.72 - CHASSIS_Y, ln / 2 - 1.1)))
    return o


def paint(o, model):
    """MODEL's body meshes on O: the plain body, or its paint in the livery and its trim."""
    if model["livery"]:
        o.add(Obj("Paint")).comp("MeshRenderer", mesh=model["body"] + "_paint", material=model["livery"])
        o.add(Obj("Trim")).comp("MeshRenderer", mesh=model["body"] + "_trim", material="art_vehicle")
    else:
        o.comp("MeshRenderer", mesh=model["body"], material="art_vehicle")


def wheel(parent, k, model, pos):
    """Wheel K of MODEL at POS: the object the vehicle turns and steers, with its tyre
    outboard (an axle along X keeps the offset outward however the wheel turns)."""
    o = parent.add(Obj(f"Wheel{k}", pos=pos))
    side = 1.0 if pos[0] > 0 else -1.0
    o.add(Obj("Tyre", pos=(side * TYRE_OUT, 0, 0))).comp("MeshRenderer", mesh=model["wheel"], material="art_vehicle")
    return o


def body_model(body):
    """The first bus of the fleet with body mesh BODY."""
    return next(m for m in FLEET if m["body"] == body)


def standing_wheels(o, model):
    """MODEL's wheels under O, a bus that stands still (on show or parked), its floor at
    the object's origin."""
    for k, wd in enumerate(model["wheels"]):
        wheel(o, k, model, wd["pos"])


def display_model(parent, name, model, active=True, tag=None):
    """MODEL's body and wheels as a model that only stands on show (no physics), its floor
    at the object's origin."""
    o = parent.add(Obj(name, tag=tag, active=active))
    paint(o, model)
    standing_wheels(o, model)
    return o


def chase_camera(cameras, overhead=32.0):
    """The camera that follows the player's bus, with the views the camera button and C
    step through: chase, close chase, the driver's cabin (at each bus's "DriverSeat")
    and overhead, OVERHEAD metres up. It carries the level's audio listener."""
    chase = cameras.add(Obj("ChaseCamera", pos=(0, 6, -12)))
    chase.comp("Camera", fieldOfView=55.0, nearClip=0.3, farClip=700.0, depth=0.0)
    chase.comp("ChaseCamera", distance=13.0, height=5.5, lookHeight=1.8,
               views=[[8.5, 4.2, 2.0], [-4.0, 2.4, 2.0], [4.0, overhead, 0.0]])
    chase.comp("AudioListener")
    return chase


def guidance_arrow(cameras, **fields):
    """The arrow over the bus that points the way along the level's reference path to
    the current target."""
    return cameras.add(Obj("GuidanceArrow")).comp("MeshRenderer", mesh="guide_arrow", material="art_glow").comp(
        "GuidanceArrow", **fields)
