// Buses, coaches and traffic cars. A vehicle's body is one mesh with its origin on the
// ground under the middle of the vehicle, facing +Z, with a dark round arch on each
// side round every wheel. A bus's wheels are separate meshes (axle along X, centred on
// the origin) that the vehicle package places as child objects and turns and steers; a
// car's round wheels are part of its body, as traffic has no wheel objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/art/mesh_builder.hpp"

namespace game::art {

struct VehicleLayout {
  std::string body;   // mesh name
  std::string wheel;  // mesh name of its wheels
  Vec3 size;          // width, height, length in metres
  float wheelRadius = 0.5f;
  // Wheel centres in the body's space; the front ones (higher z) steer.
  std::vector<Vec3> wheels;
};

// Every vehicle the art makes, by body mesh name.
const std::vector<VehicleLayout>& vehicleLayouts();
// The layout of body mesh NAME; null when there is none.
const VehicleLayout* vehicleLayout(std::string_view body);

// The body with its paint (PAINT empty = the vehicle's own colour), and the parts of
// it: "paint" alone in white for a skin to tint, "trim" everything else.
Mesh vehicleMesh(const VehicleLayout& layout, std::string_view part);
// A wheel on its own, centred on its axle along X.
Mesh wheelMesh(float radius, float width, bool bus);

inline constexpr float kBusWheelWidth = 0.34f;
inline constexpr float kCarWheelWidth = 0.22f;

}  // namespace game::art
