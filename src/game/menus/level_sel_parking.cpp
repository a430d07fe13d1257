/*
 * Opens level buttons from stored completion marks and starts the chosen level after a short wait.
 * A press records the level number twice, in a static that outlives this scene and in a stored
 * value, before the routine loads the next scene. The base class supplies the unlock, click and
 * loading steps.
 */
#include "game/menus/level_sel_parking.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"
#include "engine/ui/button.hpp"
#include "game/menus/banners.hpp"
#include "game/platform/device.hpp"
#include "game/platform/platform.hpp"

namespace game::menus {

namespace p = game::platform;

void LevelSelParking::start() {
  wakeUp();
  if (p::getInt("LevelOpensP") == 0) p::setInt("LevelOpensP", 1);
  for (int k = 0; k < static_cast<int>(Level.size()); ++k) {
    // Each mark opens the button after it: "LevelParking0" at 1 opens Level[1]. For the last k, k
    // + 1 is past the list and unlock ignores it.
    if (p::getInt(p::key("LevelParking", k)) == 1) unlock(k + 1);
  }
}

void LevelSelParking::Levels(int num) {
  playClick();
  LevelNo1 = num;
  p::setInt("CurrentLevelsP", num);
  showLoading();
  startRoutine(startLevel());
}

engine::core::Routine LevelSelParking::startLevel() {
  co_await engine::core::seconds(1);
  p::loadScene("gameParking");
  showBanners({p::Corner::BottomRight, p::Corner::BottomLeft});
}

void LevelSelParking::miniGame() { p::openListed(p::links().addresses("parkingLevelGames"), 0); }
void LevelSelParking::CarGame() { p::openListed(p::links().addresses("parkingLevelGames"), 1); }
void LevelSelParking::StuntGame() { p::openListed(p::links().addresses("parkingLevelGames"), 2); }

void registerLevelSelParking() {
  // The builder needs a name because registerLevelListFields takes it by non-const reference.
  auto b = engine::core::registry().add<LevelSelParking>("LevelSelParking");
  registerLevelListFields<LevelSelParking>(b);
  b.op("Levels", &LevelSelParking::Levels)
      .op("miniGame", &LevelSelParking::miniGame)
      .op("CarGame", &LevelSelParking::CarGame)
      .op("StuntGame", &LevelSelParking::StuntGame)
      .routine("startLevel", &LevelSelParking::startLevel);
  engine::core::statics().add("LevelSelParking.LevelNo1", &LevelSelParking::LevelNo1, 0);
}

}  // namespace game::menus
