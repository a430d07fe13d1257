/*
 * Gathers the route mode's component registrations into one call and links the engine's path
 * followers to AI_Script::isPauseAi. RotateCheckpoint_2 reads that flag on each fixed step, so a
 * paused follower stops the checkpoint without either knowing the other.
 */
#include "game/route/register.hpp"

#include "engine/services/path_follower.hpp"
#include "game/route/change_cam.hpp"
#include "game/route/fail_script.hpp"
#include "game/route/game_play.hpp"
#include "game/route/intro.hpp"
#include "game/route/level_focus.hpp"
#include "game/route/level_lock.hpp"
#include "game/route/level_lock_images.hpp"
#include "game/route/main_menu.hpp"
#include "game/route/props.hpp"
#include "game/route/rival.hpp"
#include "game/route/rival_point.hpp"
#include "game/route/station.hpp"

namespace game::route {

// A new route component needs its register function called here, as the register functions are not
// run by their own files.
void registerComponents() {
  registerMainMenu();
  registerLevelLockImages();
  registerLevelFocus();
  registerGamePlay();
  registerStation();
  registerFailScript();
  registerRival();
  registerRivalPoint();
  registerIntro();
  registerProps();
  registerChangeCam();
  registerLevelLock();
  // Whichever follower pauses or resumes, the rival's flag follows it.
  engine::services::setProcessPauseHook(
      [](engine::services::PathFollower&, bool paused) { AI_Script::isPauseAi = paused; });
}

}  // namespace game::route
