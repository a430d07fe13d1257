// A level's reference path: the line the autopilot drives, with the stop targets
// (pick-up, drop-off, bay) where it comes to a standstill, in order along the path.
// The level generator lays it with the rest of the level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "game/vehicle/path_tracker.hpp"

namespace game::vehicle {

class ReferencePath : public engine::core::Component {
 public:
  std::vector<engine::core::Vec3> points;
  std::vector<engine::core::Vec3> stops;
  bool loop = false;
  bool smooth = true;
  float cruiseSpeed = 8;      // m/s
  float lateralAccel = 1.6f;  // m/s^2 in bends
  float stopWait = 1.0f;      // seconds at each stop once the controls are back
  bool reverse = false;       // driven backwards, rear first (a bay reversed into)

  PathTracker makeTracker() const;
  std::string validate() const override;
};

// Where a polyline passes nearest to a point, horizontally: the segment (from point
// SEGMENT to the next), the share along it, and the distance.
struct PathSpot {
  size_t segment = 0;
  float share = 0;
  float distance = 0;
};
PathSpot nearestOnPath(const std::vector<engine::core::Vec3>& points, engine::core::Vec3 p);

// The reference path of the level in play: the first active one in the loaded scene.
ReferencePath* findReferencePath();

void registerReferencePath();

}  // namespace game::vehicle
