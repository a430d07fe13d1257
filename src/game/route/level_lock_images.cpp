/*
 * Reads the saved "levels" count once at start and switches on the matching buttons; it never
 * switches one off.
 */
#include "game/route/level_lock_images.hpp"

#include <string>

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/ui/button.hpp"
#include "game/platform/platform.hpp"

namespace game::route {

namespace p = game::platform;

void LevelLockImages::start() {
  int a = p::getInt("levels");
  p::log("No: " + std::to_string(a));
  // A count of 4 enables entries 0, 1 and 2, while 0 or 1 enables none. The wide type keeps a - 2
  // from overflowing.
  for (long long i = 0; i <= static_cast<long long>(a) - 2 && i < static_cast<long long>(levels.size()); ++i) {
    engine::core::GameObject* entry = levels[static_cast<size_t>(i)];
    if (!entry) continue;
    if (auto* button = entry->getComponent<engine::ui::Button>()) button->interactable = true;
  }
}

void registerLevelLockImages() {
  engine::core::registry().add<LevelLockImages>("LevelLockImages").field("levels", &LevelLockImages::levels);
}

}  // namespace game::route
