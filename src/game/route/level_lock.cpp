#include "game/route/level_lock.hpp"

#include "engine/core/reflection.hpp"
#include "game/platform/platform.hpp"
#include "game/route/main_menu.hpp"

namespace game::route {

namespace p = game::platform;

void LevelLock::onEnable() {
  int reached = MainMenu::LevelNo + 1;
  if (p::getInt("levels") < reached) p::setInt("levels", reached);
}

void registerLevelLock() { engine::core::registry().add<LevelLock>("LevelLock"); }

}  // namespace game::route
