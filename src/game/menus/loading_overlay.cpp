/*
 * Hooks the wait to enabling rather than to the first frame, so an overlay kept inactive in a
 * scene stays idle until something shows it.
 */
#include "game/menus/loading_overlay.hpp"

#include "engine/core/reflection.hpp"
#include "game/platform/platform.hpp"

namespace game::menus {

void loading::onEnable() {
  platform::setTimeScale(1);
  startRoutine(waitAndLoad());
}

engine::core::Routine loading::waitAndLoad() {
  co_await engine::core::seconds(2);
  platform::loadScene(sceneName);
}

void registerLoadingOverlay() {
  engine::core::registry().add<loading>("loading").field("sceneName", &loading::sceneName);
}

}  // namespace game::menus
