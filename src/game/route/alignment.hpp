// The arrival rule of the route mode: a bus counts as facing a station or a bay when
// the unsigned angle between the two forward axes is at most 8 degrees.
#pragma once

#include "engine/core/gameobject.hpp"

namespace game::route {

inline constexpr float kAlignedDegrees = 8;

// The unsigned angle in degrees (0 to 180) between the forward axes of A and B.
float forwardAngle(const engine::core::GameObject& a, const engine::core::GameObject& b);
// Whether A faces B's way within kAlignedDegrees; exactly 8 degrees still counts.
bool facesTheWayOf(const engine::core::GameObject& a, const engine::core::GameObject& b);

}  // namespace game::route
