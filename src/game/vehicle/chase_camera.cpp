#include "game/vehicle/chase_camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/physics.hpp"

namespace game::vehicle {

using engine::core::Vec3;

namespace {

// Pulled in, the camera stays at least this far from the vehicle's pivot.
constexpr float kNearest = 1.5f;

float headingOf(Vec3 forward) { return std::atan2(forward.x, forward.z); }

float wrapAngle(float a) {
  while (a > engine::core::kPi) a -= 2 * engine::core::kPi;
  while (a < -engine::core::kPi) a += 2 * engine::core::kPi;
  return a;
}

}  // namespace

engine::core::GameObject* ChaseCamera::followed() const {
  if (target && target->activeInHierarchy()) return target;
  return scene().findWithTag("Player");
}

Vec3 ChaseCamera::viewValues() const {
  if (view_ == 0 || view_ > static_cast<int>(views.size())) return {distance, height, lookHeight};
  return views[static_cast<size_t>(view_ - 1)];
}

void ChaseCamera::nextView() { view_ = (view_ + 1) % (static_cast<int>(views.size()) + 1); }

Vec3 ChaseCamera::pivot(const engine::core::GameObject& t) const {
  return t.transform().position() + Vec3{0, viewValues().z, 0};
}

Vec3 ChaseCamera::clear(const engine::core::GameObject& t, Vec3 from, Vec3 to) const {
  Vec3 ray = to - from;
  float len = ray.length();
  if (len < 1e-3f) return to;
  engine::physics::RaycastHit hit;
  engine::physics::QueryFilter filter;
  filter.ignore = &t;
  if (!engine::physics::world().raycast(from, ray, len + clearance, &hit, filter)) return to;
  float keep = std::clamp(hit.distance - clearance, std::min(kNearest, len), len);
  return from + ray * (keep / len);
}

void ChaseCamera::place(const engine::core::GameObject& t, float blend, float turnBlend) {
  Vec3 v = viewValues();
  float want = headingOf(t.transform().forward());
  heading_ = wrapAngle(heading_ + wrapAngle(want - heading_) * turnBlend);
  Vec3 back{std::sin(heading_), 0, std::cos(heading_)};
  Vec3 desired = t.transform().position() - back * v.x + Vec3{0, v.y, 0};
  position_ = lerp(position_, desired, blend);
  Vec3 p = pivot(t);
  Vec3 seen = clear(t, p, position_);
  transform().setPosition(seen);
  transform().lookAt(p);
}

void ChaseCamera::snap() {
  const engine::core::GameObject* t = followed();
  if (!t) return;
  heading_ = headingOf(t->transform().forward());
  placedFor_ = t;
  place(*t, 1, 1);
}

void ChaseCamera::start() { snap(); }

void ChaseCamera::lateUpdate() {
  const engine::core::GameObject* t = followed();
  if (!t) return;
  if (t != placedFor_) {
    snap();
    return;
  }
  float dt = engine::core::time().deltaTime();
  place(*t, 1 - std::exp(-followSharpness * dt), 1 - std::exp(-turnSharpness * dt));
}

std::string ChaseCamera::validate() const {
  if (!(distance > 0) || !(followSharpness > 0) || !(turnSharpness > 0))
    return "distance and the sharpness values must be above 0";
  if (!(clearance >= 0)) return "clearance must not be negative";
  for (Vec3 v : views)
    if (!(v.x > 0)) return "every view needs a distance above 0";
  return {};
}

}  // namespace game::vehicle
