// BoardingWalk: the passengers waiting at a stop walk to the bus door once the bus has
// stopped there, and step out of sight as they reach it. Each walker follows its own
// path from where it waits to the door; the walk starts when the player's bus stands
// frozen near the stop.
#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace game::transport {

using engine::core::GameObject;

class BoardingWalk : public engine::core::Component {
 public:
  std::vector<GameObject*> walkers;  // each with a path follower that waits to be started
  GameObject* stop = nullptr;        // the stop the bus must stand at
  float radius = 14;                 // metres from the stop within which the bus counts as there

  void update() override;
  std::string validate() const override;

 private:
  bool busAtStop() const;
  bool walking_ = false;
};

void registerBoardingWalk();

}  // namespace game::transport
