#include "game/route/register.hpp"

#include "game/route/main_menu.hpp"

namespace game::route {

void registerComponents() { registerMainMenu(); }

}  // namespace game::route
