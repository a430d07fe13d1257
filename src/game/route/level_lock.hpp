// LevelLock: on the route level's complete panel, raises the stored count of reached
// route levels to the level just finished each time the panel opens.
#pragma once

#include "engine/core/component.hpp"

namespace game::route {

class LevelLock : public engine::core::Component {
 public:
  void onEnable() override;
};

void registerLevelLock();

}  // namespace game::route
