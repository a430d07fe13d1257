// RouteWatch: notices a player who can no longer finish: the vehicle stands further
// than maxDistance from the level's reference path (it left the streets of the level),
// or, where the level is an open area (a car park), outside areaMin..areaMax on the
// ground, or it lies on its side or roof, for graceSeconds in a row. It then writes "off the
// route" to the log and runs its onLeave bindings once (the level controller fails the
// level, saying why), so nobody is left driving on endless grass.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/reflection.hpp"

namespace game::vehicle {

class RouteWatch : public engine::core::Component {
 public:
  float maxDistance = 14;     // metres from the reference path
  float graceSeconds = 1.5f;  // how long it must last
  bool bounded = false;       // watch the area instead of the distance from the path
  engine::core::Vec3 areaMin{};
  engine::core::Vec3 areaMax{};
  std::vector<engine::core::Binding> onLeave;

  bool reported() const { return reported_; }

  void update() override;
  std::string validate() const override;

 private:
  float away_ = 0;
  bool reported_ = false;

  bool away(engine::core::Vec3 p) const;
};

// The horizontal distance from P to the polyline through POINTS (infinite without any).
float distanceToPath(const std::vector<engine::core::Vec3>& points, engine::core::Vec3 p);

void registerRouteWatch();

}  // namespace game::vehicle
