/*
 * Places the camera behind the followed vehicle once per late update. followed picks the vehicle,
 * viewValues the distances of the current view, and place turns them into a smoothed offset, then
 * shortens it until the line to the vehicle is clear. heading_, offset_ and reach_ carry the
 * smoothing from frame to frame. snap and nextView reset it by calling place with full blends, and
 * a change of vehicle goes through snap too. Cabin views bypass the smoothing and the obstacle
 * search.
 */
#include "game/vehicle/chase_camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

namespace game::vehicle {

using engine::core::Vec3;

namespace {

// Metres kept above the vehicle's roof when the camera rises over it.
constexpr float kOverRoof = 1.2f;

// Measured from +Z towards +X: forward (0, 0, 1) gives 0 and (1, 0, 0) gives half of pi.
float headingOf(Vec3 forward) { return std::atan2(forward.x, forward.z); }

// Brings an angle into -pi to pi, so that a turn takes the short way: from 170 to -170 degrees the
// difference of -340 becomes 20.
float wrapAngle(float a) {
  while (a > engine::core::kPi) a -= 2 * engine::core::kPi;
  while (a < -engine::core::kPi) a += 2 * engine::core::kPi;
  return a;
}

// The vehicle's half length and its roof above its origin, from its box collider.
struct Bulk {
  float halfLength = 2;
  float roof = 2;
};

Bulk bulkOf(const engine::core::GameObject& t) {
  Bulk b;
  if (auto* box = t.getComponent<engine::physics::BoxCollider>()) {
    b.halfLength = box->center().z + box->size().z / 2;
    // The box may sit off centre, so the longer of its two ends counts: centre 0.5 and size 4
    // along z reach 2.5 to the front and 1.5 to the rear, giving 2.5.
    b.halfLength = std::max(b.halfLength, box->size().z / 2 - box->center().z);
    b.roof = box->center().y + box->size().y / 2;
  }
  return b;
}

}  // namespace

engine::core::GameObject* ChaseCamera::followed() const {
  if (target && target->activeInHierarchy()) return target;
  return scene().findWithTag("Player");
}

Vec3 ChaseCamera::viewValues() const {
  // A view number beyond the list, as when views has become shorter, falls back to the basic
  // fields instead of reading past the end.
  if (view_ == 0 || view_ > static_cast<int>(views.size())) return {distance, height, lookHeight};
  return views[static_cast<size_t>(view_ - 1)];
}

void ChaseCamera::nextView() {
  // The extra one counts view 0, which is not in the list: with three views the order is 0, 1, 2,
  // 3, 0.
  view_ = (view_ + 1) % (static_cast<int>(views.size()) + 1);
  if (const engine::core::GameObject* t = followed()) {
    placedFor_ = t;
    heading_ = headingOf(t->transform().forward());
    reach_ = 1;
    place(*t, 1, 1, 0);
  }
}

float ChaseCamera::clearShare(const engine::core::GameObject& t, Vec3 pivot, Vec3 want) const {
  Vec3 way = want - pivot;
  float len = way.length();
  if (len < 1e-3f) return 1;
  engine::physics::RaycastHit hit;
  engine::physics::QueryFilter filter;
  // The pivot lies at the vehicle itself, so without this the sweep could stop at its own body.
  filter.ignore = &t;
  if (!engine::physics::world().sphereCast(pivot, clearance, way, len, &hit, filter)) return 1;
  // A hit after 4 m of a 10 m way gives 0.4.
  return std::clamp(hit.distance / len, 0.0f, 1.0f);
}

// Pulled in by a share S of the way, the camera also rises, so that wherever it
// stands over the vehicle's length it is above the roof, never in the body.
void ChaseCamera::place(const engine::core::GameObject& t, float blend, float turnBlend, float dt) {
  if (cabinView()) {
    placeInCabin(t);
    return;
  }
  Vec3 v = viewValues();
  float want = headingOf(t.transform().forward());
  // The difference is wrapped before it is scaled, so the camera swings the short way round; the
  // sum is wrapped again to keep heading_ in range.
  heading_ = wrapAngle(heading_ + wrapAngle(want - heading_) * turnBlend);
  Vec3 back{std::sin(heading_), 0, std::cos(heading_)};
  // Despite its name, back points the way the camera looks, hence the minus: at heading 0 with
  // distance 11 and height 4.5 the offset is (0, 4.5, -11).
  offset_ = lerp(offset_, Vec3{0, v.y, 0} - back * v.x, blend);
  const Vec3 origin = t.transform().position();
  const Vec3 pivot = origin + Vec3{0, v.z, 0};
  const Bulk bulk = bulkOf(t);
  const float behind = std::sqrt(offset_.x * offset_.x + offset_.z * offset_.z);

  // Candidates from the full way out towards a point straight over the roof; the
  // first whose line from the pivot is clear wins.
  auto at = [&](float share) {
    Vec3 flat{offset_.x * share, 0, offset_.z * share};
    float h = offset_.y;
    if (behind * share < bulk.halfLength + clearance) h = std::max(h, bulk.roof + kOverRoof);
    return origin + flat + Vec3{0, h, 0};
  };
  // The last candidate stays a little behind, so the camera never looks straight down.
  constexpr int kSteps = 8;
  constexpr float kNearestShare = 0.1f;
  float share = kNearestShare;
  for (int i = 0; i <= kSteps; ++i) {
    // The nine candidates run evenly from 1 down to 0.1, in steps of 0.1125. If none is clear, the
    // last pass leaves share at 0.1.
    float s = 1 - (1 - kNearestShare) * static_cast<float>(i) / kSteps;
    float free = clearShare(t, pivot, at(s));
    if (free >= 1) {
      share = s;
      break;
    }
    share = std::max(kNearestShare, std::min(s, free));
  }
  // In at once, back out gently.
  reach_ = share < reach_ ? share : std::min(share, reach_ + easeOut * dt);
  transform().setPosition(at(reach_));
  transform().lookAt(pivot);
}

void ChaseCamera::placeInCabin(const engine::core::GameObject& t) {
  Vec3 v = viewValues();
  Vec3 fwd = t.transform().forward();
  // The distance is negative in a cabin view, so the minus puts the seat ahead of the origin: -1.5
  // means 1.5 m forward.
  Vec3 seat = t.transform().position() + fwd * -v.x + Vec3{0, v.y, 0};
  if (const engine::core::GameObject* s = t.findChild("DriverSeat")) seat = s->transform().position();
  transform().setPosition(seat);
  transform().lookAt(seat + fwd * 20 + Vec3{0, v.z - v.y, 0});
}

void ChaseCamera::snap() {
  const engine::core::GameObject* t = followed();
  if (!t) return;
  heading_ = headingOf(t->transform().forward());
  placedFor_ = t;
  reach_ = 1;
  place(*t, 1, 1, 0);
}

void ChaseCamera::start() { snap(); }

void ChaseCamera::lateUpdate() {
  const engine::core::GameObject* t = followed();
  if (!t) return;
  // A new vehicle is jumped to, since blending would sweep the camera across the scene from the
  // old one.
  if (t != placedFor_) {
    snap();
    return;
  }
  float dt = engine::core::time().deltaTime();
  // The exponential makes the blend independent of the frame rate: at sharpness 5, one step of
  // 0.02 s covers about 9.5 percent of the gap, as do two of 0.01 s.
  place(*t, 1 - std::exp(-followSharpness * dt), 1 - std::exp(-turnSharpness * dt), dt);
}

std::string ChaseCamera::validate() const {
  // Written as a negated comparison so that NaN is refused as well.
  if (!(distance > 0) || !(followSharpness > 0) || !(turnSharpness > 0))
    return "distance and the sharpness values must be above 0";
  if (!(clearance >= 0)) return "clearance must not be negative";
  if (!(easeOut > 0)) return "easeOut must be above 0";
  for (Vec3 v : views)
    if (v.x == 0 || !std::isfinite(v.x)) return "every view needs a distance other than 0";
  return {};
}

void registerChaseCamera() {
  engine::core::registry()
      .add<ChaseCamera>("ChaseCamera")
      .field("target", &ChaseCamera::target)
      .field("distance", &ChaseCamera::distance)
      .field("height", &ChaseCamera::height)
      .field("lookHeight", &ChaseCamera::lookHeight)
      .field("followSharpness", &ChaseCamera::followSharpness)
      .field("turnSharpness", &ChaseCamera::turnSharpness)
      .field("clearance", &ChaseCamera::clearance)
      .field("easeOut", &ChaseCamera::easeOut)
      .field("views", &ChaseCamera::views)
      .op("nextView", &ChaseCamera::nextView)
      .op("snap", &ChaseCamera::snap);
}

}  // namespace game::vehicle
