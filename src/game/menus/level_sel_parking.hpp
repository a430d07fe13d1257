// LevelSelParking: the level list of the parking mode. Completing parking level n
// unlocks the button of level n + 1; a level button starts "gameParking" after 1 s.
// The level number it hands on is run-wide: the parking level scene reads it when it
// starts and its Next raises it.
#pragma once

#include "game/menus/level_list.hpp"

namespace game::menus {

class LevelSelParking : public LevelList {
 public:
  static inline int LevelNo1 = 0;

  void start() override;

  void Levels(int num);
  void miniGame();
  void CarGame();
  void StuntGame();

 private:
  friend void registerLevelSelParking();
  engine::core::Routine startLevel();
};

void registerLevelSelParking();

}  // namespace game::menus
