"""The transport fleet: five buses and coaches, each with its own size and handling.

Sizes and wheel places follow the art's vehicle layouts (the body mesh has its floor at
y = 0 and its wheel centres at the wheel radius); the chassis object sits CHASSIS_Y above
the ground so the rigid body's centre of mass is low in the body.
"""

CHASSIS_Y = 1.1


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
