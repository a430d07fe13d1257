// MainMenu: the route mode's menu. Its panels are switched by one dispatch operation
// that takes the pressed button's name; the level buttons pass their level index. The
// route level it hands on (an index from 0) and whether the player chose the race are
// run-wide: the route level scene reads both. Level buttons, "garage" and
// "Multiplayer" all open the scene at build index 2 (the garage), so a route level or
// race is always entered through it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace game::route {

using engine::core::GameObject;

class MainMenu : public engine::core::Component {
 public:
  static inline int LevelNo = 0;
  static inline bool multiplyr = false;

  // Entry k-1 covers the button of level index k; level index 0 has no lock.
  std::vector<GameObject*> levellock;
  // main, play, mode choice, levels, controls page, sound page, settings, exit.
  std::vector<GameObject*> Panels;

  void start() override;

  void LevelFunction(int LevelName);
  void ButtonFunction(const std::string& ButtonName);

 private:
  void showPanel(int index, bool on);
};

void registerMainMenu();

}  // namespace game::route
