/*
 * Small components that set the clock or switch an object on when their scene starts, two of which
 * load a fixed scene after a timed wait.
 */
#include "game/menus/loading_fixed.hpp"

#include "engine/core/reflection.hpp"
#include "game/platform/device.hpp"
#include "game/platform/platform.hpp"

namespace game::menus {

namespace p = game::platform;

void Loading1::start() {
  // Needed for the wait to end: its 3 s run on scaled time and would not pass at a time scale of
  // 0.
  p::setTimeScale(1);
  startRoutine(waitAndLoad());
  p::showCursor();
}

engine::core::Routine Loading1::waitAndLoad() {
  co_await engine::core::seconds(3);
  p::loadScene(1);
}

void loadingON::start() { startRoutine(waitAndLoad()); }

engine::core::Routine loadingON::waitAndLoad() {
  co_await engine::core::realSeconds(6);
  p::loadScene("mainManu");
}

void Loading2::start() { p::setTimeScale(1); }

void SceneOn::start() {
  if (sceneIsOn) sceneIsOn->setActive(true);
}

void registerFixedLoadingScreens() {
  auto& r = engine::core::registry();
  r.add<Loading1>("Loading1");
  r.add<loadingON>("loadingON");
  r.add<Loading2>("Loading2");
  r.add<SceneOn>("SceneOn").field("sceneIsOn", &SceneOn::sceneIsOn);
}

}  // namespace game::menus
