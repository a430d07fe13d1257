#include "game/vehicle/reference_path.hpp"

#include <cmath>

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"

namespace game::vehicle {

PathTracker ReferencePath::makeTracker() const {
  TrackerTuning t;
  t.cruiseSpeed = cruiseSpeed;
  t.lateralAccel = lateralAccel;
  t.stopWait = stopWait;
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
      .field("stopWait", &ReferencePath::stopWait);
}

}  // namespace game::vehicle
