#include "game/menus/level_sel_parking.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"

namespace game::menus {

void registerLevelSelParking() {
  engine::core::registry().add<LevelSelParking>("LevelSelParking");
  engine::core::statics().add("LevelSelParking.LevelNo1", &LevelSelParking::LevelNo1, 0);
}

}  // namespace game::menus
