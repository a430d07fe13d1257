#include "game/route/register.hpp"

#include "game/route/level_lock_images.hpp"
#include "game/route/main_menu.hpp"

namespace game::route {

void registerComponents() {
  registerMainMenu();
  registerLevelLockImages();
}

}  // namespace game::route
