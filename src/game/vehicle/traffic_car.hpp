// A traffic car: follows its lane with the path follower on its object, looks ahead
// along its way (a sphere swept from its front bumper), slows for what it finds there
// and stops a gap short of it, then pulls away again once the way is clear. Its body
// is kinematic, moved by the follower, so the player's vehicle bumps into it as into
// any solid thing. It carries the tag "TrafficCar", which the hit counters look for.
#pragma once

#include "engine/core/component.hpp"

namespace engine::services {
class PathFollower;
}

namespace game::vehicle {

class TrafficCar : public engine::core::Component {
 public:
  float cruiseSpeed = 7;     // m/s on a clear lane
  float acceleration = 2;    // m/s^2 pulling away
  float deceleration = 6;    // m/s^2 braking
  float lookAhead = 16;      // metres scanned ahead
  float stopGap = 2.5f;      // metres kept to what is ahead
  float frontOffset = 2.2f;  // metres from the car's origin to its front bumper
  float probeHeight = 0.7f;  // metres above the origin the probe runs
  float probeRadius = 0.7f;
  bool seeStatic = false;  // also stop for walls and props (lanes are normally clear)

  float speed() const { return speed_; }
  // Metres to the nearest thing ahead in the last step; lookAhead when clear.
  float gap() const { return gap_; }

  void awake() override;
  void fixedUpdate() override;
  std::string validate() const override;

 private:
  float scan();
  float speed_ = 0;
  float gap_ = 0;
};

// Registers "TrafficCar" and its fields with the component registry.
void registerTrafficCar();

}  // namespace game::vehicle
