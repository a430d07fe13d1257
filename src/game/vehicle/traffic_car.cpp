/*
 * Sets the speed of a car that a PathFollower moves along its lane. Each fixed step sweeps a
 * sphere ahead, turns the free distance into the highest speed that still allows a stop, moves the
 * current speed towards it and hands the result to the follower. The speed and gap of the last
 * step are kept for other code to read.
 */
#include "game/vehicle/traffic_car.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics/physics.hpp"
#include "engine/services/path_follower.hpp"
#include "game/vehicle/drive_actions.hpp"

namespace game::vehicle {

void TrafficCar::awake() {
  gameObject().tag = "TrafficCar";
  speed_ = cruiseSpeed;
  // Counts as a clear lane until the first scan.
  gap_ = lookAhead;
}

float TrafficCar::scan() {
  engine::core::Vec3 forward = transform().forward();
  engine::core::Vec3 from = transform().position() + forward * frontOffset + engine::core::Vec3{0, probeHeight, 0};
  engine::physics::QueryFilter filter;
  // Without this the sweep could hit the car's own body.
  filter.ignore = &gameObject();
  filter.hitStatic = seeStatic;
  engine::physics::RaycastHit hit;
  if (!engine::physics::world().sphereCast(from, probeRadius, forward, lookAhead, &hit, filter)) return lookAhead;
  return hit.distance;
}

void TrafficCar::fixedUpdate() {
  auto* follower = getComponent<engine::services::PathFollower>();
  if (!follower) return;
  const float dt = engine::core::time().fixedDeltaTime();
  gap_ = scan();
  // By v = sqrt(2 * deceleration * room), a gap of 5.5 m with the default stopGap leaves 3 m of
  // room and allows 6 m/s. On a clear lane the defaults give about 12.7, so cruiseSpeed is the
  // limit.
  float room = gap_ - stopGap;
  // The fastest speed from which it can still stop the gap short of the obstacle.
  float allowed = room <= 0 ? 0 : std::min(cruiseSpeed, std::sqrt(2 * deceleration * room));
  // Inside the stop gap the car halts at once, without the braking rate.
  if (room <= 0)
    speed_ = 0;
  else
    speed_ = approach(speed_, allowed, allowed < speed_ ? deceleration : acceleration, dt);
  follower->setSpeed(speed_);
}

std::string TrafficCar::validate() const {
  if (!getComponent<engine::services::PathFollower>()) return "a traffic car needs a PathFollower on its object";
  if (!(cruiseSpeed >= 0) || !(acceleration > 0) || !(deceleration > 0))
    return "cruiseSpeed must not be negative and the rates must be above 0";
  // A clear scan returns lookAhead, so it must exceed stopGap or there would never be room to
  // move.
  if (!(lookAhead > stopGap) || !(stopGap >= 0)) return "lookAhead must be longer than stopGap";
  if (!(probeRadius > 0)) return "probeRadius must be above 0";
  return {};
}

void registerTrafficCar() {
  engine::core::registry()
      .add<TrafficCar>("TrafficCar")
      .field("cruiseSpeed", &TrafficCar::cruiseSpeed)
      .field("acceleration", &TrafficCar::acceleration)
      .field("deceleration", &TrafficCar::deceleration)
      .field("lookAhead", &TrafficCar::lookAhead)
      .field("stopGap", &TrafficCar::stopGap)
      .field("frontOffset", &TrafficCar::frontOffset)
      .field("probeHeight", &TrafficCar::probeHeight)
      .field("probeRadius", &TrafficCar::probeRadius)
      .field("seeStatic", &TrafficCar::seeStatic);
}

}  // namespace game::vehicle
