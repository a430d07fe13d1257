/*
 * Holds the level's path data and answers two needs: makeTracker() turns it into a driver for the
 * autopilot, and nearestOnPath() measures where a position lies against the raw polyline. The
 * polyline is searched with its straight segments as given, so neither smoothing nor the closing
 * segment of a loop counts there.
 */
#include "game/vehicle/reference_path.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"

namespace game::vehicle {

// Each call builds a new tracker that starts with no stops reached; tuning values not set here
// keep the TrackerTuning defaults.
PathTracker ReferencePath::makeTracker() const {
  TrackerTuning t;
  t.cruiseSpeed = cruiseSpeed;
  t.lateralAccel = lateralAccel;
  t.stopWait = stopWait;
  t.reverse = reverse;
  return PathTracker(engine::services::PathCurve(points, loop, smooth), stops, t);
}

std::string ReferencePath::validate() const {
  if (points.size() < 2)
    return points.empty() ? "the reference path has no points" : "the reference path needs two points";
  if (!(cruiseSpeed > 0 && cruiseSpeed < 60)) return "cruiseSpeed must lie between 0 and 60 m/s";
  if (!(lateralAccel > 0)) return "lateralAccel must be above 0";
  if (!(stopWait >= 0)) return "stopWait must not be negative";
  return {};
}

PathSpot nearestOnPath(const std::vector<engine::core::Vec3>& points, engine::core::Vec3 p) {
  PathSpot best;
  // Without points the distance stays infinite, so a caller comparing it with a limit finds the
  // position too far away.
  best.distance = std::numeric_limits<float>::infinity();
  if (points.size() == 1) best.distance = std::hypot(points[0].x - p.x, points[0].z - p.z);
  for (size_t i = 1; i < points.size(); ++i) {
    engine::core::Vec3 a = points[i - 1], b = points[i];
    float dx = b.x - a.x, dz = b.z - a.z, len2 = dx * dx + dz * dz;
    // Projects p on the segment and holds it between the ends. From (0, 0) to (10, 0), a p at (4,
    // 3) gives u = 0.4 and a distance of 3. Coinciding ends have no direction, so u is 0.
    float u = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len2, 0.0f, 1.0f) : 0.0f;
    float d = std::hypot(a.x + dx * u - p.x, a.z + dz * u - p.z);
    if (d < best.distance) best = {i - 1, u, d};
  }
  return best;
}

ReferencePath* findReferencePath() {
  auto* scene = engine::core::Runtime::current().scene();
  return scene ? scene->findComponentKept<ReferencePath>(false) : nullptr;
}

void registerReferencePath() {
  engine::core::registry()
      .add<ReferencePath>("ReferencePath")
      .field("points", &ReferencePath::points)
      .field("stops", &ReferencePath::stops)
      .field("loop", &ReferencePath::loop)
      .field("smooth", &ReferencePath::smooth)
      .field("cruiseSpeed", &ReferencePath::cruiseSpeed)
      .field("lateralAccel", &ReferencePath::lateralAccel)
      .field("stopWait", &ReferencePath::stopWait)
      .field("reverse", &ReferencePath::reverse);
}

}  // namespace game::vehicle
