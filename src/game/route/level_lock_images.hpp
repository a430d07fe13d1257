// LevelLockImages: enables the route level buttons the player has reached. With the
// stored count "levels" = a, the first a - 1 entries of `levels` become interactable;
// a count past the list enables the whole list.
#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace game::route {

class LevelLockImages : public engine::core::Component {
 public:
  // Objects that each carry a button.
  std::vector<engine::core::GameObject*> levels;

  void start() override;
};

void registerLevelLockImages();

}  // namespace game::route
