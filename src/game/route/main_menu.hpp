// MainMenu: the route mode's menu. The route level it hands on (an index from 0) and
// whether the player chose the race are run-wide: the route level scene reads both.
#pragma once

#include "engine/core/component.hpp"

namespace game::route {

class MainMenu : public engine::core::Component {
 public:
  static inline int LevelNo = 0;
  static inline bool multiplyr = false;
};

void registerMainMenu();

}  // namespace game::route
