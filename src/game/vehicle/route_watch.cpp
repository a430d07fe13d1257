/*
 * Measures how long the player's vehicle has been off its route or turned over, and runs the
 * onLeave bindings once that time reaches graceSeconds. update() keeps the time in away_ and asks
 * away() about the position; reported_ then ends the watch, so the bindings run at most once per
 * component.
 */
#include "game/vehicle/route_watch.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/gameobject.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "game/vehicle/reference_path.hpp"
#include "game/vehicle/vehicle.hpp"

namespace game::vehicle {

using engine::core::Vec3;

namespace {

// Below this, the vehicle's up axis points more sideways than up: it has turned over.
constexpr float kUpright = 0.35f;

}  // namespace

float distanceToPath(const std::vector<Vec3>& points, Vec3 p) { return nearestOnPath(points, p).distance; }

void RouteWatch::update() {
  if (reported_) return;
  engine::core::GameObject* player = scene().findWithTag("Player");
  const Vehicle* v = player ? player->getComponent<Vehicle>() : nullptr;
  if (!v || v->frozen()) {
    // Time spent frozen doesn't count, and the grace period starts afresh afterwards.
    away_ = 0;
    return;
  }
  const auto& t = player->transform();
  // An up.y of 0.35 is a tilt of about 70 degrees, which counts even in the middle of the route.
  bool lost = away(t.position()) || t.up().y < kUpright;
  // Only unbroken time adds up: a single frame back on the route sets the count to 0.
  away_ = lost ? away_ + engine::core::time().deltaTime() : 0;
  if (away_ < graceSeconds) return;
  reported_ = true;
  engine::core::log().info("off the route");
  engine::ui::runBindings(onLeave, gameObject(), "route watch");
}

bool RouteWatch::away(Vec3 p) const {
  // A bounded area replaces the path test altogether; a position exactly on the border is still
  // inside.
  if (bounded) return p.x < areaMin.x || p.x > areaMax.x || p.z < areaMin.z || p.z > areaMax.z;
  const ReferencePath* path = findReferencePath();
  // With no path in the scene the position is never away, leaving only the tilt to trigger a
  // report.
  return path && distanceToPath(path->points, p) > maxDistance;
}

std::string RouteWatch::validate() const {
  if (!(maxDistance > 0)) return "maxDistance must be above 0";
  if (bounded && !(areaMin.x < areaMax.x && areaMin.z < areaMax.z)) return "areaMin must lie below areaMax";
  if (!(graceSeconds >= 0)) return "graceSeconds must not be negative";
  return {};
}

void registerRouteWatch() {
  engine::core::registry()
      .add<RouteWatch>("RouteWatch")
      .field("maxDistance", &RouteWatch::maxDistance)
      .field("graceSeconds", &RouteWatch::graceSeconds)
      .field("bounded", &RouteWatch::bounded)
      .field("areaMin", &RouteWatch::areaMin)
      .field("areaMax", &RouteWatch::areaMax)
      .field("onLeave", &RouteWatch::onLeave);
}

}  // namespace game::vehicle
