/*
 * Fills the transport level list from stored marks and hands the pressed level on to the game
 * scene. Unlike in the parking list, mark k opens button k itself. A press sets the static number
 * and the stored one, raises the loading screen and leaves the scene change to a delayed routine,
 * so both numbers are in place before the new scene loads.
 */
#include "game/menus/level_selection.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"
#include "engine/ui/button.hpp"
#include "game/menus/banners.hpp"
#include "game/platform/device.hpp"
#include "game/platform/platform.hpp"

namespace game::menus {

namespace p = game::platform;
using p::Corner;

void LevelSelection::start() {
  wakeUp();
  p::log("star NAV: " + std::to_string(navBtnCount));
  if (p::getInt("LevelOpens") == 0) p::setInt("LevelOpens", 1);
  for (int k = 0; k < static_cast<int>(Level.size()); ++k) {
    // Marks are read one by one, so an opened level does not open those below it: "LevelOpens2" at
    // 1 opens Level[2] alone.
    if (p::getInt(p::key("LevelOpens", k)) == 1) unlock(k);
  }
  // startLevel shows these two corners again, with the top ones, on the way into the level.
  hideBanners({Corner::BottomLeft, Corner::BottomRight});
}

void LevelSelection::Levels(int num) {
  playClick();
  LevelNo = num;
  p::log("levelbtnisclickedlevelno." + std::to_string(num));
  p::setInt("CurrentLevels", num);
  showLoading();
  startRoutine(startLevel());
}

engine::core::Routine LevelSelection::startLevel() {
  co_await engine::core::seconds(2);
  p::loadScene("gameScene");
  showBanners({Corner::TopLeft, Corner::TopRight, Corner::BottomRight, Corner::BottomLeft});
}

void LevelSelection::miniGame() { p::openListed(p::links().addresses("transportLevelGames"), 0); }
void LevelSelection::CarGame() { p::openListed(p::links().addresses("transportLevelGames"), 1); }
void LevelSelection::StuntGame() { p::openListed(p::links().addresses("transportLevelGames"), 2); }
void LevelSelection::ArmiGame() { p::openListed(p::links().addresses("transportLevelGames"), 3); }

void registerLevelSelection() {
  auto b = engine::core::registry().add<LevelSelection>("LevelSelection");
  // The type is given explicitly because it cannot be deduced from the builder; the shared fields
  // are then bound through LevelSelection.
  registerLevelListFields<LevelSelection>(b);
  b.op("Levels", &LevelSelection::Levels)
      .op("miniGame", &LevelSelection::miniGame)
      .op("CarGame", &LevelSelection::CarGame)
      .op("StuntGame", &LevelSelection::StuntGame)
      .op("ArmiGame", &LevelSelection::ArmiGame)
      .routine("startLevel", &LevelSelection::startLevel);
  engine::core::statics().add("LevelSelection.LevelNo", &LevelSelection::LevelNo, 0);
}

}  // namespace game::menus
