// LevelSelParking: the level list of the parking mode. The level number it hands on is
// run-wide: the parking level scene reads it when it starts and its Next raises it.
#pragma once

#include "engine/core/component.hpp"

namespace game::menus {

class LevelSelParking : public engine::core::Component {
 public:
  static inline int LevelNo1 = 0;
};

void registerLevelSelParking();

}  // namespace game::menus
