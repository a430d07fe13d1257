/*
 * Runs the level controller against a scene built by the fixture and checks panels, banners,
 * listener volume, time scale and recorded scene loads. A test first writes its inputs (stored
 * values and the static LevelNo), then builds the controller, calls start() and lets frames or
 * seconds pass before reading the results. The completFlag and failFlag statics are how a finished
 * or failed level reaches the controller, so tests raise them by hand after start(). Delayed steps
 * are bracketed by a check just before and just after two seconds. The end of the file also runs a
 * shared typed suite on the same fixture.
 */
#include "support/level_controller_cases.hpp"
#include "transport_fixture.hpp"

namespace transport_test {

using game::menus::LevelSelection;
using game::transport::uiButtons;
using Corner = engine::services::Corner;

class LevelControllerTest : public TransportFixture {};

TEST_F(LevelControllerTest, SetsUpTheStoredVehicleOnTheChosenLevel) {
  store().setInt("VehicleNo", 1);
  LevelSelection::LevelNo = 2;
  auto& ui = controller();
  GameObject& bus0 = object("Bus0", false);
  GameObject& bus1 = object("Bus1", false);
  ui.bike = {&bus0, &bus1};
  start();
  EXPECT_TRUE(bus1.activeSelf());
  EXPECT_FALSE(bus0.activeSelf());
  EXPECT_EQ(ui.SelectedBike, 1);
  EXPECT_TRUE(ui.Levels[2]->activeSelf());
  EXPECT_FALSE(ui.Levels[1]->activeSelf());
  // The fixture puts start point l at x = 10 * l, so level 2 gives 20.
  EXPECT_FLOAT_EQ(bus1.transform().position().x, 20);
}

TEST_F(LevelControllerTest, OutOfRangeVehicleAndLevelSkipTheirSteps) {
  // With one vehicle and levels 0 to 2, both 7 and 10 lie past the end of their lists. Start must
  // then switch nothing on and leave SelectedBike at 0.
  store().setInt("VehicleNo", 7);
  LevelSelection::LevelNo = 10;
  auto& ui = controller();
  GameObject& bus0 = object("Bus0", false);
  ui.bike = {&bus0};
  start();
  EXPECT_FALSE(bus0.activeSelf());
  EXPECT_EQ(ui.SelectedBike, 0);
  for (GameObject* l : ui.Levels) EXPECT_FALSE(l->activeSelf());
}

TEST_F(LevelControllerTest, CompletionRunsOnceAndStoresTheUnlockOnce) {
  store().setInt("CurrentLevels", 3);
  auto& ui = controller();
  start();
  frames(1);
  uiButtons::completFlag = true;
  frames(1);
  EXPECT_EQ(store().getInt("LevelOpens3"), 1);
  EXPECT_TRUE(ui.advertisementpannel->activeSelf());
  // Overwriting the stored unlock makes a second write visible: had completion run again in the
  // next 2.1 seconds, the value would be back at 1.
  store().setInt("LevelOpens3", 0);
  seconds(2.1);
  EXPECT_EQ(store().getInt("LevelOpens3"), 0) << "the latch lets the unlock through once per scene";
  EXPECT_FALSE(ui.advertisementpannel->activeSelf());
  EXPECT_TRUE(ui.compDia->activeSelf());
  EXPECT_TRUE(ads().bannerVisible(Corner::TL));
  EXPECT_TRUE(ads().bannerVisible(Corner::BL));
}

TEST_F(LevelControllerTest, PauseMutesAtOnceAndFreezesAfterTwoSeconds) {
  auto& ui = controller();
  start();
  frames(1);
  // The count is taken here so that requests made before pause() don't matter.
  int requests = ads().interstitialRequests();
  ui.pause();
  EXPECT_EQ(volume(), 0);
  EXPECT_EQ(ads().interstitialRequests(), requests + 1);
  // 1.9 and then 0.2 seconds bracket the two-second delay. Until it ends the time scale stays 1,
  // though the sound is already off.
  seconds(1.9);
  EXPECT_EQ(rt->time().timeScale(), 1);
  EXPECT_FALSE(ui.pauseDia->activeSelf());
  seconds(0.2);
  EXPECT_EQ(rt->time().timeScale(), 0);
  EXPECT_TRUE(ui.pauseDia->activeSelf());
  ui.resume();
  EXPECT_EQ(rt->time().timeScale(), 1);
  EXPECT_FALSE(ui.pauseDia->activeSelf());
  EXPECT_FALSE(ads().bannerVisible(Corner::TL));
  EXPECT_TRUE(ads().bannerVisible(Corner::TR));
}

TEST_F(LevelControllerTest, SoundSwitchValues) {
  struct Case {
    int sound;
    float before;
    float expected;
  };
  // Sound 0 mutes, 1 gives full volume, and 2 leaves the listener as it was. For 0 and 1 the
  // volume before is the opposite of the expected one, so a controller that did nothing would
  // fail.
  for (Case c : {Case{0, 1, 0}, Case{1, 0, 1}, Case{2, 0.5f, 0.5f}}) {
    // The framework calls SetUp and TearDown once around the whole test. Tearing down first and
    // setting up again gives each case a fresh level and keeps the calls paired.
    TearDown();
    SetUp();
    store().setInt("Sound", c.sound);
    engine::audio::audio().setListenerVolume(c.before);
    auto& ui = controller();
    start();
    frames(1);
    EXPECT_FLOAT_EQ(volume(), c.expected) << "Sound " << c.sound;
    ui.resume();
    EXPECT_FLOAT_EQ(volume(), c.expected) << "Sound " << c.sound << " on resume";
  }
}

TEST_F(LevelControllerTest, RestartRaisesTheVolumeAndClearsTheFlags) {
  // Sound 0 leaves the listener muted after start, so the volume of 1 checked below has to come
  // from restart().
  store().setInt("Sound", 0);
  auto& ui = controller();
  start();
  frames(1);
  uiButtons::failFlag = true;
  ui.restart();
  EXPECT_EQ(volume(), 1);
  EXPECT_FALSE(uiButtons::failFlag);
  frames(1);
  EXPECT_EQ(loads, (std::vector<std::string>{"gameScene"})) << "restart reloads the scene by its build index";
}

TEST_F(LevelControllerTest, NextRaisesTheLevelAndReloadsAfterTwoSeconds) {
  LevelSelection::LevelNo = 1;
  auto& ui = controller();
  start();
  frames(1);
  ui.next();
  // The new level number is kept and stored at once; the scene load alone waits for the delay.
  EXPECT_EQ(LevelSelection::LevelNo, 2);
  EXPECT_EQ(store().getInt("CurrentLevels"), 2);
  EXPECT_TRUE(ads().bannerVisible(Corner::BR));
  seconds(1.9);
  EXPECT_TRUE(loads.empty());
  frames(8);
  EXPECT_EQ(loads, (std::vector<std::string>{"gameScene"}));
}

TEST_F(LevelControllerTest, CompletePanelOffersNoNextOnTheLastLevelWithContent) {
  struct Case {
    int level;
    bool nextShown;
  };
  // The fixture builds levels 0 to 2, so level 1 has one after it and level 2 has none.
  for (Case c : {Case{1, true}, Case{2, false}}) {
    TearDown();
    SetUp();
    LevelSelection::LevelNo = c.level;
    auto& ui = controller();
    // The button starts active, so finding it off on level 2 shows that the controller hid it.
    ui.nextButton = &object("Next", true, ui.compDia);
    start();
    frames(1);
    uiButtons::completFlag = true;
    seconds(2.2);
    EXPECT_EQ(ui.nextButton->activeSelf(), c.nextShown) << "level " << c.level;
  }
}

TEST_F(LevelControllerTest, LevelListAndMainMenuLeaveThroughTheirScenesWithFlagsCleared) {
  auto& ui = controller();
  start();
  frames(1);
  // Frozen time and a muted listener are set up first so that the last two checks can tell whether
  // levels() or main() changed them.
  rt->time().setTimeScale(0);
  engine::audio::audio().setListenerVolume(0);
  uiButtons::completFlag = true;
  ui.levels();
  EXPECT_FALSE(uiButtons::completFlag);
  // A banner and a flag are put back between the two calls, so main() is tested on its own
  // clearing and not on what levels() already did.
  ads().showBanner(Corner::BL);
  uiButtons::failFlag = true;
  ui.main();
  EXPECT_FALSE(uiButtons::failFlag);
  EXPECT_FALSE(ads().bannerVisible(Corner::BL));
  frames(1);
  EXPECT_EQ(loads, (std::vector<std::string>{"mainManu"})) << "the later request wins: build index 0";
  EXPECT_EQ(rt->time().timeScale(), 0) << "neither touches the time scale";
  EXPECT_EQ(volume(), 0) << "nor the listener";
}

TEST_F(LevelControllerTest, TiltStyleShowsTheWheelAsTheWheelStyleDoes) {
  auto& ui = controller();
  start();
  ui.tiltt();
  EXPECT_TRUE(ui.streeng->activeSelf());
  EXPECT_FALSE(ui.tilt->activeSelf());
  EXPECT_FALSE(ui.buttons->activeSelf());
}

}  // namespace transport_test

namespace test_support {
// The macro has to stand in the namespace of the typed suite, because it looks up the suite's
// registered test names there.
INSTANTIATE_TYPED_TEST_SUITE_P(Transport, SharedControllerTest, transport_test::TransportFixture);
}  // namespace test_support
