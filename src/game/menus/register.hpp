// Registers the menus' components: splash, hub, mode and level lists, loading screens.
#pragma once

namespace game::menus {

void registerComponents();

}  // namespace game::menus
