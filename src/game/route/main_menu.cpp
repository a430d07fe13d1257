/*
 * Turns button presses into panel switches, scene loads and app calls. ButtonFunction looks the
 * name up in a constant table and acts on the first match, so most menu changes are edits to a
 * row. The level index and the race flag are statics because they must outlive the scene load that
 * follows; start resets both whenever the menu opens.
 */
#include "game/route/main_menu.hpp"

#include <array>
#include <string_view>

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/statics.hpp"
#include "engine/services/app_services.hpp"
#include "game/platform/platform.hpp"
#include "game/vehicle/driving_controls.hpp"

namespace game::route {

namespace p = game::platform;

namespace {

constexpr int kLockedLevels = 14;
constexpr int kGarageBuildIndex = 2;

enum class Action { Panels, Garage, Steering, Quit, OtherGame, Multiplayer };

// One row of the dispatch: the button's name, what it does, and for panel rows the
// panel shown and up to two hidden (-1: none); for steering rows the scheme in `show`.
struct Row {
  // Rows that give only a name and an action take the -1 defaults.
  std::string_view name;
  Action action;
  int show = -1;
  std::array<int, 2> hide{-1, -1};
};

// Compared in this order, case-sensitive; the first equal name wins.
constexpr std::array kRows{
    Row{"Play", Action::Panels, 1, {0, -1}},
    Row{"garage", Action::Garage},
    Row{"Settings", Action::Panels, 6, {0, -1}},
    Row{"settingBack", Action::Panels, 0, {6, -1}},
    Row{"Sound", Action::Panels, 5, {4, -1}},
    Row{"controlbtn", Action::Panels, 4, {5, -1}},
    Row{"steering", Action::Steering, game::vehicle::kSteeringWheel},
    Row{"gyro", Action::Steering, game::vehicle::kTilt},
    Row{"buttons", Action::Steering, game::vehicle::kTouchButtons},
    Row{"Exit", Action::Panels, 7, {0, -1}},
    Row{"no", Action::Panels, 0, {7, -1}},
    Row{"yes", Action::Quit},
    Row{"AD", Action::OtherGame},
    Row{"PlayerBack", Action::Panels, 0, {1, -1}},
    Row{"playerSelection", Action::Panels, 2, {0, 1}},
    Row{"Multiplayer", Action::Multiplayer},
    Row{"ModeBack", Action::Panels, 1, {0, 2}},
    Row{"busparking", Action::Panels, 3, {0, 2}},
    Row{"LevelBack", Action::Panels, 2, {0, 3}},
};

// Looks the service up on every call, so no reference is kept between uses.
engine::services::AppServices& app() {
  return engine::core::Runtime::current().service<engine::services::AppServices>();
}

void openOtherGame() {
  // The address comes from the settings, and only the first in the list is opened. An empty list
  // just logs.
  const auto& games = app().settings().addresses("routeMenuGames");
  if (games.empty()) {
    p::log("MainMenu: no other game's page is set for \"AD\"");
    return;
  }
  app().openUrl(games.front());
}

}  // namespace

void MainMenu::start() {
  p::setTimeScale(1);
  // Back to level index 0 and no race, so entering the garage without choosing a level leads to
  // the first one.
  LevelNo = 0;
  multiplyr = false;
  // Lock k is hidden when its stored value is exactly 1. Key number 1 goes with entry 0 and number
  // 14 with entry 13; a shorter list or an empty slot is skipped.
  for (int k = 1; k <= kLockedLevels; ++k) {
    auto entry = static_cast<size_t>(k - 1);
    if (p::getInt(p::key("l", k)) == 1 && entry < levellock.size() && levellock[entry])
      levellock[entry]->setActive(false);
  }
}

void MainMenu::LevelFunction(int LevelName) {
  // Set before the load so that the choice is in place for the scenes that follow.
  LevelNo = LevelName;
  p::loadScene(kGarageBuildIndex);
}

void MainMenu::showPanel(int index, bool on) {
  // Besides guarding against a short list, this check is what makes the -1 entries in the table do
  // nothing.
  if (index < 0 || static_cast<size_t>(index) >= Panels.size() || !Panels[static_cast<size_t>(index)]) return;
  Panels[static_cast<size_t>(index)]->setActive(on);
}

// "playerSelection", for example, shows panel 2 and hides panels 0 and 1. The comparison is exact,
// and a name that is not in the table is ignored silently.
void MainMenu::ButtonFunction(const std::string& ButtonName) {
  for (const Row& row : kRows) {
    if (row.name != ButtonName) continue;
    switch (row.action) {
      case Action::Panels:
        showPanel(row.show, true);
        for (int h : row.hide) showPanel(h, false);
        break;
      case Action::Garage:
        p::loadScene(kGarageBuildIndex);
        break;
      case Action::Steering:
        game::vehicle::selectSteeringScheme(row.show);
        break;
      case Action::Quit:
        app().quit();
        break;
      case Action::OtherGame:
        openOtherGame();
        break;
      case Action::Multiplayer:
        // LevelNo is not touched here, so a race starts with the 0 that start gave it.
        multiplyr = true;
        p::loadScene(kGarageBuildIndex);
        break;
    }
    return;
  }
}

void registerMainMenu() {
  engine::core::registry()
      .add<MainMenu>("MainMenu")
      .field("levellock", &MainMenu::levellock)
      .field("Panels", &MainMenu::Panels)
      .op("LevelFunction", &MainMenu::LevelFunction)
      .op("ButtonFunction", &MainMenu::ButtonFunction);
  // The last argument repeats the initial value from the class; keep the two the same.
  engine::core::statics().add("MainMenu.LevelNo", &MainMenu::LevelNo, 0);
  engine::core::statics().add("MainMenu.multiplyr", &MainMenu::multiplyr, false);
  engine::core::registry().addConstant("MainMenu.lockedLevels", kLockedLevels);
}

}  // namespace game::route
