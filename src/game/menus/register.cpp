/*
 * Gathers the menus' separate registration functions behind one call. A new menu component needs
 * its own function and a line in this list; without it, its class is not added to the registry
 * from here.
 */
#include "game/menus/register.hpp"

#include "game/menus/hub.hpp"
#include "game/menus/level_sel_parking.hpp"
#include "game/menus/level_selection.hpp"
#include "game/menus/loading_fixed.hpp"
#include "game/menus/loading_named.hpp"
#include "game/menus/loading_overlay.hpp"
#include "game/menus/mode_selection.hpp"
#include "game/menus/player_name.hpp"
#include "game/menus/quality_choice.hpp"
#include "game/menus/splash.hpp"

namespace game::menus {

void registerComponents() {
  registerSplash();
  registerHub();
  registerPlayerName();
  registerQualityChoice();
  registerModeSelection();
  registerLevelSelection();
  registerLevelSelParking();
  registerLoading();
  registerLoadingOverlay();
  registerFixedLoadingScreens();
}

}  // namespace game::menus
