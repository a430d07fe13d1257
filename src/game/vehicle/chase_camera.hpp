// The driving camera: behind and above the vehicle, swinging round after it smoothly
// rather than rigidly, with a clear line to it: a sphere swept from the vehicle back
// to the camera finds what is in the way (walls, buildings, trees, other vehicles),
// and the camera then pulls in and rises over the roof instead of passing through, so
// it is never inside the vehicle or an obstacle; it eases back out when the way is
// clear. The camera button and C step through its views: chase, close chase, cabin
// and overhead.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game::vehicle {

class ChaseCamera : public engine::core::Component {
 public:
  // The vehicle followed; without one, the active object tagged "Player".
  engine::core::GameObject* target = nullptr;
  float distance = 11;        // metres behind
  float height = 4.5f;        // metres above the vehicle's origin
  float lookHeight = 1.8f;    // metres above the origin it looks at
  float followSharpness = 5;  // per second; higher follows more tightly
  float turnSharpness = 3;    // per second for swinging round behind
  float clearance = 0.4f;     // radius of the swept sphere: metres kept from what is in the way
  float easeOut = 1.5f;       // per second: how fast a pulled-in camera goes back out
  // Further views as (distance, height, lookHeight); view 0 is the fields above. A
  // negative distance is a cabin view: that far ahead of the origin (or at the
  // vehicle's child "DriverSeat"), looking along the vehicle at lookHeight.
  std::vector<engine::core::Vec3> views;

  // The next view, after the last the first again.
  void nextView();
  int view() const { return view_; }
  bool cabinView() const { return viewValues().x < 0; }
  // Jumps to the place behind the vehicle at once (a level start, a teleport).
  void snap();

  void start() override;
  void lateUpdate() override;
  std::string validate() const override;

 private:
  engine::core::GameObject* followed() const;
  engine::core::Vec3 viewValues() const;
  void place(const engine::core::GameObject& t, float blend, float turnBlend, float dt);
  void placeInCabin(const engine::core::GameObject& t);
  // Where the camera may stand on the way from PIVOT to WANT: the share (0 to 1) of
  // the way that is clear of the world.
  float clearShare(const engine::core::GameObject& t, engine::core::Vec3 pivot, engine::core::Vec3 want) const;

  int view_ = 0;
  float heading_ = 0;  // radians about +Y of the direction it looks along
  float reach_ = 1;    // share of the way out that the camera stands at
  engine::core::Vec3 offset_{};
  const engine::core::GameObject* placedFor_ = nullptr;
};

// Registers "ChaseCamera", its fields and operations with the component registry.
void registerChaseCamera();

}  // namespace game::vehicle
