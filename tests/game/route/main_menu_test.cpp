/*
 * Presses the route menu's buttons by name through ButtonFunction and LevelFunction and reads back
 * what changed. Results show up as panel states, recorded scene loads, opened links, the quit
 * request and the steering scheme. The level choice and the multiplayer flag are statics on
 * MainMenu, which starting the menu resets. Every test fills the lists, starts the scene and runs
 * a frame before it presses anything.
 */
#include "game/route/main_menu.hpp"

#include "engine/services/app_services.hpp"
#include "game/vehicle/driving_controls.hpp"
#include "support/menu_scene.hpp"
#include "support/menu_widgets.hpp"

namespace route_test {

using game::route::MainMenu;

using menu_test::GameObject;
using test_support::activeStates;

class MainMenuTest : public menu_test::MenuScene {
 protected:
  std::string sceneName() const override { return "routeMenu"; }
  int sceneIndex() const override { return 9; }
  // Call before start(), so that the lists are filled when the component starts. All panels begin
  // hidden and all locks begin shown.
  MainMenu& menu() {
    auto& m = object("Menu").addComponent<MainMenu>();
    m.Panels = objects("Panel", 8, false);
    m.levellock = objects("Lock", 14, true);
    return m;
  }
  engine::services::AppServices& app() { return rt->service<engine::services::AppServices>(); }
  static void setAll(MainMenu& m, bool on) {
    for (GameObject* p : m.Panels) p->setActive(on);
  }
};

TEST_F(MainMenuTest, StartResetsTheRouteChoiceAndDropsOnlyLocksStoredAsOne) {
  // Lock k goes with key "l" + (k + 1): "l1" drops lock 0 and "l14" drops lock 13. "l15" would be
  // lock 14, one past the end of the list.
  store().setInt("l1", 1);
  store().setInt("l3", 2);
  store().setInt("l14", 1);
  store().setInt("l15", 1);
  // These statics and the stopped clock begin away from their reset values, so the checks can tell
  // that starting the menu changed them.
  MainMenu::LevelNo = 6;
  MainMenu::multiplyr = true;
  rt->time().setTimeScale(0);
  auto& m = menu();
  start();
  frames(1);
  EXPECT_EQ(MainMenu::LevelNo, 0);
  EXPECT_FALSE(MainMenu::multiplyr);
  EXPECT_EQ(rt->time().timeScale(), 1);
  std::vector<bool> expected(14, true);
  expected[0] = false;
  expected[13] = false;
  EXPECT_EQ(activeStates(m.levellock), expected) << "\"l3\" = 2 keeps level index 3 locked";
}

TEST_F(MainMenuTest, PanelButtonsShowAndHideTheirPanels) {
  struct Case {
    const char* name;
    std::vector<int> shown;
    std::vector<int> hidden;
  };
  const Case cases[] = {
      {"Play", {1}, {0}},        {"Settings", {6}, {0}},      {"settingBack", {0}, {6}},
      {"Sound", {5}, {4}},       {"controlbtn", {4}, {5}},    {"Exit", {7}, {0}},
      {"no", {0}, {7}},          {"PlayerBack", {0}, {1}},    {"playerSelection", {2}, {0, 1}},
      {"ModeBack", {1}, {0, 2}}, {"busparking", {3}, {0, 2}}, {"LevelBack", {2}, {0, 3}},
  };
  auto& m = menu();
  start();
  frames(1);
  for (const Case& c : cases) {
    std::vector<bool> fromNone(8, false), fromAll(8, true);
    for (int s : c.shown) fromNone[static_cast<size_t>(s)] = true;
    for (int h : c.hidden) fromAll[static_cast<size_t>(h)] = false;
    // From no panel shown, only what the button switches on is visible; from all shown, only what
    // it switches off. For "playerSelection" the first pass leaves just panel 2 on, the second
    // everything except 0 and 1. Panels the button does not name keep their state in both.
    setAll(m, false);
    m.ButtonFunction(c.name);
    EXPECT_EQ(activeStates(m.Panels), fromNone) << c.name << " from no panel shown";
    setAll(m, true);
    m.ButtonFunction(c.name);
    EXPECT_EQ(activeStates(m.Panels), fromAll) << c.name << " from every panel shown";
  }
  EXPECT_TRUE(loads.empty());
}

TEST_F(MainMenuTest, UnknownNamesAndOtherCaseDoNothing) {
  auto& m = menu();
  start();
  frames(1);
  setAll(m, true);
  // A mixed state reveals both a stray show of panel 3 and a stray hide of another panel.
  m.Panels[3]->setActive(false);
  auto before = activeStates(m.Panels);
  // Names match exactly: a different case or a trailing space makes "Play" unknown.
  for (const char* name : {"play", "GARAGE", "Yes", "multiplayer", "", "Play ", "Lock1"}) {
    m.ButtonFunction(name);
    EXPECT_EQ(activeStates(m.Panels), before) << '"' << name << '"';
  }
  EXPECT_TRUE(loads.empty());
  EXPECT_FALSE(rt->quitRequested());
  EXPECT_TRUE(app().openedUrls().empty());
  EXPECT_FALSE(MainMenu::multiplyr);
}

TEST_F(MainMenuTest, LevelsGarageAndRaceAllOpenBuildIndexTwo) {
  auto& m = menu();
  start();
  frames(1);
  m.LevelFunction(5);
  EXPECT_EQ(MainMenu::LevelNo, 5);
  EXPECT_FALSE(MainMenu::multiplyr);
  frames(1);
  m.ButtonFunction("garage");
  EXPECT_EQ(MainMenu::LevelNo, 5);
  frames(1);
  // Put back to 0 by hand after level 5; the Multiplayer button then leaves it there.
  MainMenu::LevelNo = 0;
  m.ButtonFunction("Multiplayer");
  EXPECT_TRUE(MainMenu::multiplyr);
  EXPECT_EQ(MainMenu::LevelNo, 0) << "a race entered from the menu starts at level index 0";
  frames(1);
  EXPECT_EQ(loads, (std::vector<std::string>{"routeGarage", "routeGarage", "routeGarage"}));
}

TEST_F(MainMenuTest, SteeringQuitAndOtherGame) {
  engine::services::ServiceSettings s;
  s.links["routeMenuGames"] = {"https://games.example/other"};
  app().useSettings(s);
  auto& m = menu();
  start();
  frames(1);
  // "gyro" comes twice, the second time after "buttons", to show that each name sets its scheme
  // outright whatever came before.
  for (auto [name, scheme] : {std::pair{"steering", 2}, {"gyro", 1}, {"buttons", 0}, {"gyro", 1}}) {
    m.ButtonFunction(name);
    EXPECT_EQ(game::vehicle::steeringScheme(), scheme) << name;
  }
  // Checked ahead of "yes", so the quit request can only come from the presses that follow.
  EXPECT_FALSE(rt->quitRequested());
  m.ButtonFunction("AD");
  EXPECT_EQ(app().openedUrls(), (std::vector<std::string>{"https://games.example/other"}));
  m.ButtonFunction("yes");
  EXPECT_TRUE(rt->quitRequested());
}

TEST_F(MainMenuTest, ShortListsInTheSceneSkipWhatIsNotThere) {
  store().setInt("l9", 1);
  auto& m = object("Menu").addComponent<MainMenu>();
  m.Panels = objects("Panel", 2, false);
  // Index 2 is null and index 3 is past the end, so "playerSelection" meets the null and
  // "busparking" the missing panel. "l9" likewise points at lock 8 in a list of three.
  m.Panels.push_back(nullptr);
  m.levellock = objects("Lock", 3, true);
  start();
  frames(1);
  for (const char* name : {"playerSelection", "busparking", "LevelBack", "Exit", "no"}) m.ButtonFunction(name);
  EXPECT_TRUE(m.Panels[0]->activeSelf());
  EXPECT_TRUE(m.levellock[2]->activeSelf());
}

}  // namespace route_test
