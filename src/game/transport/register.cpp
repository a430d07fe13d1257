/*
 * Calls the registration function of each header included below it in one fixed order, so that a
 * single call makes the mode's components known to the engine.
 */
#include "game/transport/register.hpp"

#include "game/transport/boarding_walk.hpp"
#include "game/transport/guidance.hpp"
#include "game/transport/level_controller.hpp"
#include "game/transport/progress_bar.hpp"
#include "game/transport/stop_helpers.hpp"
#include "game/transport/trigger_handler.hpp"

namespace game::transport {

void registerComponents() {
  registerLevelController();
  registerTriggerHandlers();
  registerProgressBars();
  registerStopHelpers();
  registerGuidance();
  registerBoardingWalk();
}

}  // namespace game::transport
