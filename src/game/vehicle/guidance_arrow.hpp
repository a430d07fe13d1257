// GuidanceArrow: an arrow floating over the player's vehicle's roof that points along
// the level's reference path towards the current target (pick-up, drop-off, bay): at
// the point lookAhead metres along the path from the vehicle, plus the distance the
// vehicle covers in leadSeconds at its speed, so it swings into a turn early enough to
// brake for it. It hides at a stop (the vehicle frozen, or the driving controls
// hidden until Go) and without a path. The chase views look down on it over the roof.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game::vehicle {

class GuidanceArrow : public engine::core::Component {
 public:
  float lookAhead = 22;      // metres along the path from the vehicle that it points at
  float leadSeconds = 1.5f;  // and this long at the vehicle's speed further on
  float aboveRoof = 0.9f;    // metres over the top of the vehicle's box collider

  void lateUpdate() override;

 private:
  void show(bool on);
};

// The point DISTANCE metres along the polyline POINTS from the point on it nearest to
// FROM (horizontally); the last point when the path ends first.
engine::core::Vec3 pointAlong(const std::vector<engine::core::Vec3>& points, engine::core::Vec3 from, float distance);

void registerGuidanceArrow();

}  // namespace game::vehicle
