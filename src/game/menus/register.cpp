#include "game/menus/register.hpp"

#include "game/menus/level_sel_parking.hpp"
#include "game/menus/level_selection.hpp"
#include "game/menus/loading_fixed.hpp"
#include "game/menus/loading_named.hpp"
#include "game/menus/loading_overlay.hpp"

namespace game::menus {

void registerComponents() {
  registerLevelSelection();
  registerLevelSelParking();
  registerLoading();
  registerLoadingOverlay();
  registerFixedLoadingScreens();
}

}  // namespace game::menus
