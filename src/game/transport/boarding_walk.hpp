// BoardingWalk: passengers at a stop walk between the pavement and the bus's door once
// the bus stands frozen near the stop. Boarding, each walks from where it waits to the
// door and on through it, and is gone inside; alighting (`alighting`), each appears
// inside the door, steps out and walks to where it stands in the scene, then on to
// its path's last point. The door is the bus's front door on its kerb side (+X), near
// the front of its box collider, wherever the bus came to a stand.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game::transport {

using engine::core::GameObject;

class BoardingWalk : public engine::core::Component {
 public:
  std::vector<GameObject*> walkers;  // each with a path follower that waits to be started
  GameObject* stop = nullptr;        // the stop the bus must stand at
  float radius = 14;                 // metres from the stop within which the bus counts as there
  bool alighting = false;

  void awake() override;
  void update() override;
  std::string validate() const override;

 private:
  bool busAtStop() const;
  void startWalks(const GameObject& bus);
  bool walking_ = false;
  // Each walker's place in the scene and the last point of its path there.
  std::vector<engine::core::Vec3> spots_, ends_;
};

void registerBoardingWalk();

}  // namespace game::transport
