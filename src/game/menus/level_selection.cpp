#include "game/menus/level_selection.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"

namespace game::menus {

void registerLevelSelection() {
  engine::core::registry().add<LevelSelection>("LevelSelection");
  engine::core::statics().add("LevelSelection.LevelNo", &LevelSelection::LevelNo, 0);
}

}  // namespace game::menus
