#include "game/route/main_menu.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"

namespace game::route {

void registerMainMenu() {
  engine::core::registry().add<MainMenu>("MainMenu");
  engine::core::statics().add("MainMenu.LevelNo", &MainMenu::LevelNo, 0);
  engine::core::statics().add("MainMenu.multiplyr", &MainMenu::multiplyr, false);
}

}  // namespace game::route
