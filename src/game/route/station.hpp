// The final station of a route level. PlayerScript, on the player's bus, runs the
// arrival: a bus that enters the "complete" volume facing the station's way boards its
// passengers while the level manager fills the bar, watches the fireworks and completes
// the level; in a race that the rival reached first it fails instead. While the level
// is won it writes the unlock key of the next level. StationDoor opens the station's
// door while a bus stands in its volume.
#pragma once

#include "engine/core/component.hpp"

namespace engine::animation {
class Animator;
}

namespace game::route {

using engine::core::GameObject;
using engine::core::Routine;

class PlayerScript : public engine::core::Component {
 public:
  // The last level index whose completion unlocks a further level.
  static constexpr int kLastUnlockingLevel = 13;

  static inline bool isTrigger = false;
  static inline bool completelvl = false;

  GameObject* complete_Anim = nullptr;
  GameObject* controllerBtns = nullptr;
  GameObject* fireWorks_1 = nullptr;
  GameObject* fireWorks_2 = nullptr;
  GameObject* fireWorks_3 = nullptr;
  GameObject* mainSound1 = nullptr;
  GameObject* FireWorksSound = nullptr;

  void start() override;
  void update() override;
  void onTriggerEnter(GameObject& other) override;
  void onTriggerExit(GameObject& other) override;

 private:
  Routine arrival(engine::core::ObjectHandle station);
};

class StationDoor : public engine::core::Component {
 public:
  engine::animation::Animator* door = nullptr;

  void onTriggerEnter(GameObject& other) override;
  void onTriggerExit(GameObject& other) override;
};

void registerStation();

}  // namespace game::route
