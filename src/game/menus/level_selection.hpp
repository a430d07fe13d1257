// LevelSelection: the level list of the passenger transport mode. Completing level n
// stores "LevelOpens" followed by n, which opens button n (the level n + 1 button); a
// level button starts "gameScene" after 2 s. The level number it hands on is run-wide:
// the transport level scene reads it when it starts and its Next raises it.
#pragma once

#include "game/menus/level_list.hpp"

namespace game::menus {

class LevelSelection : public LevelList {
 public:
  static inline int LevelNo = 0;

  void start() override;

  void Levels(int num);
  void miniGame();
  void CarGame();
  void StuntGame();
  void ArmiGame();

 private:
  friend void registerLevelSelection();
  engine::core::Routine startLevel();
};

void registerLevelSelection();

}  // namespace game::menus
