// LevelSelection: the level list of the passenger transport mode. The level number it
// hands on is run-wide: the transport level scene reads it when it starts and its
// Next raises it.
#pragma once

#include "engine/core/component.hpp"

namespace game::menus {

class LevelSelection : public engine::core::Component {
 public:
  static inline int LevelNo = 0;
};

void registerLevelSelection();

}  // namespace game::menus
