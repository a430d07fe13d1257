/*
 * Sets up the parking mode by calling the registration function of each component, from the level
 * controller to the fail volume.
 */
#include "game/parking/register.hpp"

#include "game/parking/end_point_handler.hpp"
#include "game/parking/fail_volume.hpp"
#include "game/parking/level_controller.hpp"
#include "game/parking/player.hpp"

namespace game::parking {

void registerComponents() {
  registerLevelController();
  registerPlayer();
  registerEndPointHandler();
  registerFailVolume();
}

}  // namespace game::parking
