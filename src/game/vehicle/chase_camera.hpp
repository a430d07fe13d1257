// The driving camera: a chase camera behind and above the vehicle that swings round
// after it smoothly rather than rigidly, and pulls in ahead of any wall or building
// between it and the vehicle (a ray from the vehicle back to the camera), so it never
// looks through one. A camera button steps through its views.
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
  float clearance = 0.4f;     // metres kept from a wall in the way
  // Further views as (distance, height, lookHeight); view 0 is the fields above.
  std::vector<engine::core::Vec3> views;

  // The next view, after the last the first again.
  void nextView();
  int view() const { return view_; }
  // Jumps to the place behind the vehicle at once (a level start, a teleport).
  void snap();

  void start() override;
  void lateUpdate() override;
  std::string validate() const override;

 private:
  engine::core::GameObject* followed() const;
  engine::core::Vec3 viewValues() const;
  engine::core::Vec3 pivot(const engine::core::GameObject& t) const;
  engine::core::Vec3 clear(const engine::core::GameObject& t, engine::core::Vec3 from, engine::core::Vec3 to) const;
  void place(const engine::core::GameObject& t, float blend, float turnBlend);

  int view_ = 0;
  float heading_ = 0;  // radians about +Y of the direction it looks along
  engine::core::Vec3 position_{};
  const engine::core::GameObject* placedFor_ = nullptr;
};

}  // namespace game::vehicle
