#include "game/route/alignment.hpp"

#include <algorithm>
#include <cmath>

namespace game::route {

namespace {
// Rotations built from whole degrees come back a few millionths of a degree off.
constexpr double kAngleSlack = 1e-3;
}  // namespace

float forwardAngle(const engine::core::GameObject& a, const engine::core::GameObject& b) {
  engine::core::Vec3 fa = a.transform().forward().normalized();
  engine::core::Vec3 fb = b.transform().forward().normalized();
  double c = std::clamp(static_cast<double>(dot(fa, fb)), -1.0, 1.0);
  return static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
}

bool facesTheWayOf(const engine::core::GameObject& a, const engine::core::GameObject& b) {
  return forwardAngle(a, b) <= kAlignedDegrees + kAngleSlack;
}

}  // namespace game::route
