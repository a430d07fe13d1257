/*
 * Turns one finger's drag into a wheel angle and that angle into a steering axis. Pressing claims
 * the wheel for a pointer, each drag adds the turn since the last position, and releasing lets
 * update() bring the angle back to zero. The angle is the only steering state: axis() derives the
 * input from it and show() the picture.
 */
#include "game/vehicle/steering_wheel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game::vehicle {

using engine::core::Vec2;

namespace {

// Inside this fraction of the radius the angle round the centre is unsteady, so a
// finger there pushes the rim instead.
constexpr float kInnerFraction = 0.25f;

// atan2 jumps by a full turn at the left of the centre: going from 179 to -179 degrees gives -358,
// which this brings back to 2.
float wrapDegrees(float d) {
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}

}  // namespace

float SteeringWheel::axis() const { return touchAxis(angle_, maxAngle, {deadZone, sensitivity}); }

Vec2 SteeringWheel::centre() const {
  auto* rt = getComponent<engine::ui::RectTransform>();
  if (!rt) return {transform().position().x, transform().position().y};
  auto c = rt->worldCorners();
  engine::core::Vec3 mid = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
  return {mid.x, mid.y};
}

// Taken from the corners, so the turned wheel keeps its size.
float SteeringWheel::radius() const {
  auto* rt = getComponent<engine::ui::RectTransform>();
  if (!rt) return 100;
  auto c = rt->worldCorners();
  float width = distance(c[1], c[2]), height = distance(c[0], c[1]);
  // The floor of 1 keeps onDrag from dividing by zero on a collapsed rectangle.
  return std::max(std::min(width, height) * 0.5f, 1.0f);
}

void SteeringWheel::onPointerDown(const engine::ui::PointerEvent& e) {
  // A second finger cannot take over a wheel that is already held.
  if (held()) return;
  pointer_ = e.pointerId;
  last_ = e.position;
}

void SteeringWheel::onPointerUp(const engine::ui::PointerEvent& e) {
  if (e.pointerId == pointer_) pointer_ = kNoPointer;
}

void SteeringWheel::onDrag(const engine::ui::PointerEvent& e) {
  if (e.pointerId != pointer_) return;
  Vec2 c = centre();
  Vec2 from = last_ - c, to = e.position - c;
  float r = radius();
  float turn;
  // Near the centre the sideways movement counts as arc length: 10 units on a radius of 100 is 0.1
  // radians, about 5.7 degrees. Elsewhere the sign is flipped, because atan2 grows anticlockwise
  // and angle_ clockwise.
  if (from.length() < r * kInnerFraction || to.length() < r * kInnerFraction)
    turn = (e.position.x - last_.x) / r * engine::core::kRadToDeg;
  else
    turn = -wrapDegrees((std::atan2(to.y, to.x) - std::atan2(from.y, from.x)) * engine::core::kRadToDeg);
  // Moves on even at the lock, so turning back takes effect at once.
  last_ = e.position;
  angle_ = std::clamp(angle_ + turn, -maxAngle, maxAngle);
  show();
}

void SteeringWheel::update() {
  // Unscaled time lets the wheel spring back even while game time is slowed or stopped.
  if (!held()) angle_ = approach(angle_, 0, returnSpeed, engine::core::time().unscaledDeltaTime());
  show();
}

void SteeringWheel::onDisable() {
  pointer_ = kNoPointer;
  angle_ = 0;
  show();
}

void SteeringWheel::show() {
  transform().setLocalRotation(engine::core::Quat::axisAngle({0, 0, 1}, -angle_ * engine::core::kDegToRad));
}

std::string SteeringWheel::validate() const {
  // Written as negated comparisons so that NaN is refused too, here and below.
  if (!(maxAngle > 0 && maxAngle <= 720)) return "maxAngle must lie between 0 and 720 degrees";
  if (!(returnSpeed > 0)) return "returnSpeed must be above 0";
  if (!(deadZone >= 0 && deadZone < 1)) return "deadZone must lie between 0 and 1";
  if (!(sensitivity > 0)) return "sensitivity must be above 0";
  return {};
}

void registerSteeringWheel() {
  engine::core::registry()
      .add<SteeringWheel>("SteeringWheel")
      .field("maxAngle", &SteeringWheel::maxAngle)
      .field("returnSpeed", &SteeringWheel::returnSpeed)
      .field("deadZone", &SteeringWheel::deadZone)
      .field("sensitivity", &SteeringWheel::sensitivity);
}

}  // namespace game::vehicle
