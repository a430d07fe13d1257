/*
 * Checks the manager that runs a route level: choosing level and bus at the start, the race
 * countdown, the boarding bar, pausing, level changes, steering schemes and result panels. The
 * choices come in through statics, MainMenu::LevelNo, MainMenu::multiplyr and garage::BusIndex,
 * which must be set before start(). Scene loads are recorded by index, so a test can see which
 * scene was asked for. Delays run on simulated time and are checked just before and after they
 * end.
 */
#include "game/garage/garage.hpp"
#include "game/route/main_menu.hpp"
#include "game/vehicle/driving_controls.hpp"
#include "route_scene.hpp"

namespace route_test {

using game::garage::garage;
using game::route::MainMenu;

class GamePlayTest : public RouteScene {};

TEST_F(GamePlayTest, StartsTheChosenLevelWithTheChosenBusAtTheStart) {
  garage::BusIndex = 2;
  auto& g = manager();
  g.Bus = {&bus("Bus0"), &bus("Bus1", false), &bus("Bus2", false), &bus("Bus3", false), &bus("Bus4", false)};
  // Both lists hold the same five buses, so one set of objects shows which bus is activated and
  // where the buses are placed.
  g.Player = g.Bus;
  start();
  frames(1);
  EXPECT_EQ(GamePlay::Instance, &g);
  EXPECT_EQ(g.lvlText->text, "Level No: 1");
  // Level numbers count from 0 inside and from 1 on screen: the first entry is active while the
  // text says 1.
  EXPECT_EQ(test_support::onlyActive(g.levels), 0);
  EXPECT_EQ(test_support::activeStates(g.Bus), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_EQ(test_support::onlyActive(g.camerabtn), 2);
  // All five buses are moved to the start point, not only the chosen one.
  for (GameObject* b : g.Player) EXPECT_NEAR(distance(b->transform().position(), Vec3{3, 1, 40}), 0, 1e-4);
  EXPECT_FALSE(g.MultiPlayerLvl->activeSelf());
  EXPECT_TRUE(g.LevlText->activeSelf());
}

TEST_F(GamePlayTest, ALevelOrBusOutOfRangeSkipsItsStepAndSaysSo) {
  for (int level : {-1, 16}) {
    TearDown();
    SetUp();
    // The values go in after SetUp() and before start(). -1 and 16 lie on either side of the valid
    // levels, and bus 5 is one past the last index of a fleet of five.
    MainMenu::LevelNo = level;
    garage::BusIndex = 5;
    auto& g = manager();
    g.Bus = {&bus("Bus0")};
    start();
    frames(1);
    EXPECT_EQ(test_support::onlyActive(g.levels), -1) << level;
    EXPECT_TRUE(g.Bus[0]->activeSelf()) << "bus 0 stays as the scene has it";
    std::string line = "Route level ";
    line += std::to_string(level);
    line += " has no content here: the level is not set up";
    EXPECT_EQ(rt->log().count(line), 1);
    EXPECT_EQ(rt->log().count("Route bus 5 is not one of the fleet: the bus is not set up"), 1);
  }
}

TEST_F(GamePlayTest, TheRaceShowsItsTrackAndCountsDownBeforeReleasingTheRival) {
  MainMenu::multiplyr = true;
  auto& g = manager();
  GameObject& rival = object("Rival", false);
  rival.addComponent<engine::physics::RigidBody>().setUseGravity(false);
  // The manager has two fields for the rival, and here both refer to the same object.
  g.Busai = g.BUSAI = &rival;
  start();
  frames(1);
  EXPECT_TRUE(rival.activeSelf());
  EXPECT_TRUE(kinematic(rival));
  EXPECT_TRUE(g.MultiPlayerLvl->activeSelf());
  EXPECT_TRUE(g.Map->activeSelf());
  EXPECT_FALSE(g.LevlText->activeSelf());
  EXPECT_EQ(test_support::onlyActive(g.levels), -1) << "the race leaves the levels alone";
  std::vector<GameObject*> figures = {g.no1, g.no2, g.no3};
  // The three figures follow one another a second apart, and each hides the one before it. The
  // index is the place in the list, so 0 means no1.
  EXPECT_EQ(test_support::onlyActive(figures), 0);
  seconds(1);
  EXPECT_EQ(test_support::onlyActive(figures), 1);
  seconds(1);
  EXPECT_EQ(test_support::onlyActive(figures), 2);
  seconds(1);
  EXPECT_EQ(test_support::activeStates(figures), (std::vector<bool>{false, false, false}));
  // This brings the time since the first frame to 4.9 s. The figures are gone after 3 s, but the
  // rival stays frozen until 5 s.
  seconds(1.9);
  EXPECT_TRUE(kinematic(rival));
  seconds(0.1);
  EXPECT_FALSE(kinematic(rival)) << "released 5 s after the first frame";
}

TEST_F(GamePlayTest, TheBoardingBarFillsAtThreeTenthsASecondAndCompletesWhenFull) {
  auto& g = manager();
  start();
  frames(1);
  // The flag stands for a bus waiting at the station and is set by hand, so no trigger volume is
  // needed.
  PlayerScript::isTrigger = true;
  seconds(1);
  EXPECT_NEAR(fill(), 0.3f, 0.01f);
  int frames_ = 0;
  // The limit of 400 frames, about 6.7 s, ends the loop if the bar never fills; the timing check
  // below then fails.
  while (PlayerScript::isTrigger && frames_ < 400) {
    // The fill level is saved before each frame because the completing frame also empties the bar,
    // so its full value can't be read afterwards.
    float before = g.fillBar->fillAmount();
    frames(1);
    ++frames_;
    if (!PlayerScript::isTrigger) {
      EXPECT_GT(before, 0.99f);
      EXPECT_TRUE(PlayerScript::completelvl) << "completed on the frame the bar is full";
      EXPECT_EQ(fill(), 0) << "the same frame empties it";
    }
  }
  // A full bar takes 1 / 0.3 = 3.33 s, and one second has already passed, which leaves about 2.33
  // s or 140 frames.
  EXPECT_NEAR(frames_ / 60.0, 1 / 0.3 - 1, 0.05);

  // completelvl is static and still set from the first fill, so it is cleared before checking that
  // an interrupted boarding does not complete.
  PlayerScript::completelvl = false;
  PlayerScript::isTrigger = true;
  seconds(2);
  EXPECT_GT(fill(), 0.5f);
  PlayerScript::isTrigger = false;
  frames(1);
  EXPECT_EQ(fill(), 0) << "leaving the station empties the bar at once";
  EXPECT_FALSE(PlayerScript::completelvl);
}

TEST_F(GamePlayTest, PauseRunsTheWorldAtATenthBehindThePanelUntilResume) {
  auto& g = manager();
  start();
  frames(1);
  g.Pause();
  EXPECT_FLOAT_EQ(rt->time().timeScale(), 0.1f);
  EXPECT_TRUE(g.loadingAdsPanel->activeSelf());
  // seconds() counts frames of real time, so the tenfold slowdown does not shorten this wait.
  seconds(1.95);
  EXPECT_FALSE(g.pausePanel->activeSelf());
  seconds(0.1);
  EXPECT_TRUE(g.pausePanel->activeSelf()) << "0.2 s of scaled time is 2 s of real time";
  EXPECT_FALSE(g.loadingAdsPanel->activeSelf());
  EXPECT_TRUE(rt->log().contains("Time: 0.1"));
  g.Resume();
  EXPECT_FLOAT_EQ(rt->time().timeScale(), 1);
  EXPECT_FALSE(g.pausePanel->activeSelf());
  frames(1);
  EXPECT_TRUE(rt->log().contains("Time: 1"));
}

TEST_F(GamePlayTest, NextRaisesTheLevelUpToFifteenThenGoesToTheMenu) {
  struct Case {
    int level, after, loadedIndex;
  };
  // Level 0 moves to 1 and 14 to 15, both reloading scene index 10. At 15 the number stays and
  // index 0, the menu, is loaded instead.
  for (Case c : {Case{0, 1, 10}, Case{14, 15, 10}, Case{15, 15, 0}}) {
    TearDown();
    SetUp();
    MainMenu::LevelNo = c.level;
    MainMenu::multiplyr = true;
    auto& g = manager();
    start();
    frames(1);
    // Pausing first slows the clock to a tenth, so the later check proves that Next() puts it back
    // to 1.
    g.Pause();
    g.Next();
    frames(1);
    EXPECT_EQ(MainMenu::LevelNo, c.after) << c.level;
    // Calling back() on an empty list is undefined, so the test stops here if nothing was loaded.
    ASSERT_FALSE(loadIndices.empty());
    EXPECT_EQ(loadIndices.back(), c.loadedIndex) << c.level;
    EXPECT_FLOAT_EQ(rt->time().timeScale(), 1);
    EXPECT_TRUE(MainMenu::multiplyr) << "a race is followed by a race";
  }
}

TEST_F(GamePlayTest, RestartReloadsTheRouteLevelAndMenuLoadsIndexZero) {
  auto& g = manager();
  start();
  frames(1);
  g.Restart();
  // A frame follows each call, so both loads are recorded separately and in order.
  frames(1);
  g.Menu();
  frames(1);
  EXPECT_EQ(loadIndices, (std::vector<int>{10, 0}));
}

TEST_F(GamePlayTest, ChangeControlCyclesWheelButtonsTilt) {
  auto& g = manager();
  start();
  frames(1);
  std::vector<int> schemes, stored;
  for (int i = 0; i < 3; ++i) {
    g.ChangeControl();
    schemes.push_back(game::vehicle::steeringScheme());
    stored.push_back(store().getInt("control"));
  }
  // The stored number is not the scheme number: storing 1 goes with scheme 2, 2 with 0, and 0 with
  // 1. Code that reads the setting must not take it for the scheme itself.
  EXPECT_EQ(schemes, (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(stored, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(rt->log().count("Switch Control"), 1);
  // A stored value outside the cycle is left alone, and the scheme keeps the value of the last
  // valid change.
  store().setInt("control", 7);
  g.ChangeControl();
  EXPECT_EQ(store().getInt("control"), 7);
  EXPECT_EQ(game::vehicle::steeringScheme(), 1);
}

TEST_F(GamePlayTest, ResultPanelsFollowTheCoveringPanelByMode) {
  struct Case {
    bool race, complete;
    double wait;
  };
  // Completing waits 3 s and failing 2 s, in a race as well as on a route; only the panel shown at
  // the end differs.
  for (Case c : {Case{false, true, 3}, Case{true, true, 3}, Case{false, false, 2}, Case{true, false, 2}}) {
    TearDown();
    SetUp();
    MainMenu::multiplyr = c.race;
    auto& g = manager();
    start();
    frames(1);
    // The level ends from a paused state, so the result must also restore normal time; otherwise
    // the waits below would run at a tenth of the speed.
    g.Pause();
    if (c.complete)
      g.LevelComplete();
    else
      g.LevelFail();
    EXPECT_FLOAT_EQ(rt->time().timeScale(), 1);
    EXPECT_TRUE(g.loadingAdsPanel->activeSelf());
    seconds(c.wait - 0.05);
    // A race uses CompletePanel or AIfailPanel, a route level levelCompletePanel or
    // levelFailPanel.
    GameObject* shown =
        c.complete ? (c.race ? g.CompletePanel : g.levelCompletePanel) : (c.race ? g.AIfailPanel : g.levelFailPanel);
    EXPECT_FALSE(shown->activeSelf());
    seconds(0.1);
    EXPECT_TRUE(shown->activeSelf()) << c.race << c.complete;
    EXPECT_FALSE(g.loadingAdsPanel->activeSelf());
  }
}

}  // namespace route_test
