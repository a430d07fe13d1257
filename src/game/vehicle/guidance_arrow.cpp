/*
 * Each frame this places the arrow above the player's vehicle and turns it towards a point further
 * along the reference path, or hides it when there is nothing to point at. pointAlong() finds that
 * point by starting at the spot nearest to the vehicle and walking the segments from there.
 */
#include "game/vehicle/guidance_arrow.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/vehicle/driving_controls.hpp"
#include "game/vehicle/reference_path.hpp"
#include "game/vehicle/vehicle.hpp"

namespace game::vehicle {

using engine::core::Vec3;

Vec3 pointAlong(const std::vector<Vec3>& points, Vec3 from, float distance) {
  if (points.empty()) return from;
  if (points.size() == 1) return points.front();
  // The two returns above matter: a spot is only usable with at least two points, since segment +
  // 1 is read next.
  const PathSpot spot = nearestOnPath(points, from);
  Vec3 at = lerp(points[spot.segment], points[spot.segment + 1], spot.share);
  for (size_t i = spot.segment + 1; i < points.size(); ++i) {
    float step = std::hypot(points[i].x - at.x, points[i].z - at.z);
    // Repeated points give a step of 0; the second test skips them, so the division can't be by
    // zero.
    if (step >= distance && step > 0) return lerp(at, points[i], distance / step);
    distance -= step;
    at = points[i];
  }
  return points.back();
}

void GuidanceArrow::show(bool on) {
  auto* r = getComponent<engine::render::MeshRenderer>();
  // Only the renderer is switched, so this component goes on updating and can show the arrow
  // again.
  if (r && r->enabled() != on) r->setEnabled(on);
}

void GuidanceArrow::lateUpdate() {
  engine::core::GameObject* player = scene().findWithTag("Player");
  const Vehicle* v = player ? player->getComponent<Vehicle>() : nullptr;
  const ReferencePath* path = findReferencePath();
  const DrivingControls* controls = findDrivingControls();
  const bool stopped = v && (v->frozen() || (controls && !controls->shown()));
  if (!v || !path || stopped || path->points.size() < 2) {
    show(false);
    return;
  }
  const auto& t = player->transform();
  Vec3 from = t.position();
  // At 10 m/s the defaults reach 22 + 1.5 * 10 = 37 metres ahead.
  Vec3 to = pointAlong(path->points, from, lookAhead + leadSeconds * std::abs(v->speed()));
  Vec3 dir{to.x - from.x, 0, to.z - from.z};
  // Near the end of the path the target can lie almost under the vehicle, where its direction
  // would swing wildly.
  if (dir.length() < 1.0f) {
    show(false);
    return;
  }
  float roof = 2;
  if (auto* box = player->getComponent<engine::physics::BoxCollider>()) roof = box->center().y + box->size().y / 2;
  show(true);
  transform().setPosition(from + Vec3{0, roof + aboveRoof, 0});
  transform().setRotation(engine::core::Quat::yaw(std::atan2(dir.x, dir.z) * engine::core::kRadToDeg));
}

void registerGuidanceArrow() {
  engine::core::registry()
      .add<GuidanceArrow>("GuidanceArrow")
      .field("lookAhead", &GuidanceArrow::lookAhead)
      .field("leadSeconds", &GuidanceArrow::leadSeconds)
      .field("aboveRoof", &GuidanceArrow::aboveRoof);
}

}  // namespace game::vehicle
