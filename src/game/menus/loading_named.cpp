/*
 * Starts one coroutine that sleeps and then changes scene; SceneName is read after the wait, so a
 * value set meanwhile still counts.
 */
#include "game/menus/loading_named.hpp"

#include "engine/core/reflection.hpp"
#include "game/platform/platform.hpp"

namespace game::menus {

void Loading::start() { startRoutine(waitAndLoad()); }

engine::core::Routine Loading::waitAndLoad() {
  co_await engine::core::seconds(8);
  platform::loadScene(SceneName);
}

void registerLoading() { engine::core::registry().add<Loading>("Loading").field("SceneName", &Loading::SceneName); }

}  // namespace game::menus
