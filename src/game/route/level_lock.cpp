/*
 * Saves progress under the "levels" key, which LevelLockImages reads to decide which buttons to
 * enable.
 */
#include "game/route/level_lock.hpp"

#include "engine/core/reflection.hpp"
#include "game/platform/platform.hpp"
#include "game/route/main_menu.hpp"
#include "game/state/counters.hpp"

namespace game::route {

namespace p = game::platform;

void LevelLock::onEnable() {
  int reached = game::state::raised(MainMenu::LevelNo);
  // Written only when larger, so replaying an early level never lowers the stored count.
  if (p::getInt("levels") < reached) p::setInt("levels", reached);
}

void registerLevelLock() { engine::core::registry().add<LevelLock>("LevelLock"); }

}  // namespace game::route
