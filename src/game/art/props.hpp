// Level props: the bus stop and its waiting passengers, parking bays with their lines
// and four marker posts, barriers (a base and an arm that turns up about its hinge),
// the station with its door, checkpoint rings, guidance arrows and markers, fireworks.
#pragma once

#include "game/art/mesh_builder.hpp"

namespace game::art {

Mesh busStop();
// A standing figure 1.75 m tall; VARIANT picks the clothes.
Mesh passenger(int variant);
// Painted bay lines on the ground: WIDTH across, LENGTH along Z, open at +Z.
Mesh parkingBay(float width, float length);
Mesh markerPost();
Mesh barrierBase();
Mesh fence();
// The arm's hinge is at the origin; it reaches 4 m along +X.
Mesh barrierArm();
Mesh station();
// A sliding door panel 2.4 m wide, its left edge at the origin.
Mesh stationDoor();
// An upright ring to drive through (axis along Z).
Mesh checkpointRing();
// A flat chevron on the ground pointing along +Z.
Mesh groundArrow();
// A flat arrow pointing along +Z, seen from above by the map camera over the bus.
Mesh mapMarker();
// A box of one metre a side for transparent trigger markers.
Mesh markerVolume();
Mesh mapRoute();
Mesh guideArrow();
Mesh mapTarget();
Mesh fireworkBurst(int variant);
Mesh fireworkRocket();
Mesh trafficCone();

}  // namespace game::art
