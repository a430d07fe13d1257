/*
 * Drives the parking level's controller through its life: setting up the chosen level and vehicle,
 * completion, failure, pause, and the ways out to another scene. Tests put the level in the static
 * LevelNo1 and the vehicle and sound in the store, then create the controller and call start(),
 * since set-up reads them there. Outcomes are signalled through the static completFlag and
 * failFlag, which a later frame picks up. Delays are checked just before and just after they run
 * out, and requested scenes are collected in loads.
 */
#include "parking_fixture.hpp"
#include "support/level_controller_cases.hpp"

namespace parking_test {

using game::menus::LevelSelParking;

class ParkingControllerTest : public ParkingFixture {
 protected:
  // Gives the index of the single active entry, -1 when there is none and -2 when there are
  // several. With entries 0 and 2 active, found goes from -1 to 0 and then to -2, where it stays,
  // so a second active entry can't pass for an expected index.
  static int activeIndex(const std::vector<GameObject*>& list) {
    int found = -1;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i]->activeSelf()) found = found == -1 ? static_cast<int>(i) : -2;
    return found;
  }
};

TEST_F(ParkingControllerTest, SetsUpTheLevelEnvironmentAndVehicle) {
  struct Case {
    int level, vehicle;
    int environment, content, bike;  // active entries; -1 none
    bool moved, next;
  };
  // Levels 1 to 15 show content entry level - 1, while the five environments repeat: level 14
  // gives 13 % 5 = 3. Levels 0 and 16 lie just outside the range, so nothing is shown and the
  // vehicle stays put. The next button is hidden for level 15 alone.
  const Case cases[] = {
      {1, 1, 0, 0, 1, true, true},    {2, 0, 1, 1, 0, true, true},
      {6, 1, 0, 5, 1, true, true},    {10, 1, 4, 9, 1, true, true},
      {14, 0, 3, 13, 0, true, true},  {15, 1, 4, 14, 1, true, false},
      {0, 1, -1, -1, 1, false, true}, {16, 1, -1, -1, 1, false, true},
      {3, 7, 2, 2, -1, true, true},  // no vehicle chosen: the inactive first entry is moved
  };
  for (const Case& c : cases) {
    // Googletest has already run SetUp once, so each case tears down first; the last SetUp is
    // matched by googletest's own TearDown. Every case thus begins without the previous one's
    // controller and store.
    TearDown();
    SetUp();
    LevelSelParking::LevelNo1 = c.level;
    store().setInt("VehicleNo", c.vehicle);
    uiButtonsParking& ui = controller();
    start();
    frames(1);
    SCOPED_TRACE("level " + std::to_string(c.level) + " vehicle " + std::to_string(c.vehicle));
    EXPECT_EQ(activeIndex(ui.enviroment), c.environment);
    EXPECT_EQ(activeIndex(ui.Levels), c.content);
    EXPECT_EQ(activeIndex(ui.bike), c.bike);
    EXPECT_EQ(ui.SelectedBike, c.bike < 0 ? 0 : c.bike);
    GameObject& placed = *ui.bike[static_cast<size_t>(ui.SelectedBike)];
    float x = placed.transform().position().x;
    // A moved vehicle stands at x = 10 times the level, for example 60 for level 6, so a wrong
    // starting place shows up as a wrong x.
    EXPECT_FLOAT_EQ(x, c.moved ? 10.0f * static_cast<float>(c.level) : 0.0f);
    EXPECT_EQ(ui.btnNext->activeSelf(), c.next);
  }
}

TEST_F(ParkingControllerTest, CompletionPaysOnceUnlocksAndShowsTheDialogAfterOneSecond) {
  LevelSelParking::LevelNo1 = 1;
  store().setInt("TotalCash", 50);
  uiButtonsParking& ui = controller();
  start();
  frames(1);
  uiButtonsParking::completFlag = true;
  frames(1);
  // The key counts from 0, so finishing level 1 writes "LevelParking0". This happens on the first
  // frame, ahead of the dialog and the interstitial, which wait for the second to pass.
  EXPECT_EQ(store().getInt("LevelParking0"), 1);
  EXPECT_TRUE(ui.advertisementpannel->activeSelf());
  EXPECT_FALSE(ui.compDia->activeSelf());
  EXPECT_EQ(ads().interstitialsShown(), 0);
  seconds(1.05);
  EXPECT_TRUE(ui.compDia->activeSelf());
  EXPECT_FALSE(ui.advertisementpannel->activeSelf());
  EXPECT_EQ(ads().interstitialsShown(), 1);
  EXPECT_TRUE(ads().bannerVisible(engine::services::Corner::BL));
  // Three more seconds with completFlag still set: 50 + 200 = 250 must hold, where a second
  // payment would make 450.
  seconds(3);
  EXPECT_EQ(store().getInt("TotalCash"), 250) << "the flag stays set, the reward is paid once";
  EXPECT_FALSE(store().hasKey("LevelParking1"));
}

TEST_F(ParkingControllerTest, LastLevelUnlocksItsOwnKeyAndOffersNoNext) {
  LevelSelParking::LevelNo1 = 15;
  uiButtonsParking& ui = controller();
  start();
  frames(1);
  uiButtonsParking::completFlag = true;
  seconds(1.1);
  EXPECT_EQ(store().getInt("LevelParking14"), 1);
  EXPECT_TRUE(ui.compDia->activeSelf());
  EXPECT_FALSE(ui.btnNext->activeInHierarchy());
}

// Level 3 would write "LevelParking2" on completion. The store starts without "TotalCash", so a
// missing key proves that no reward was written, not even zero.
TEST_F(ParkingControllerTest, FailureShowsItsDialogAndPaysNothing) {
  LevelSelParking::LevelNo1 = 3;
  uiButtonsParking& ui = controller();
  start();
  frames(1);
  uiButtonsParking::failFlag = true;
  frames(1);
  EXPECT_TRUE(ui.advertisementpannel->activeSelf());
  seconds(1.05);
  EXPECT_TRUE(ui.failedDia->activeSelf());
  EXPECT_FALSE(ui.advertisementpannel->activeSelf());
  EXPECT_EQ(ads().interstitialsShown(), 1);
  EXPECT_FALSE(store().hasKey("TotalCash"));
  EXPECT_FALSE(store().hasKey("LevelParking2"));
}

TEST_F(ParkingControllerTest, PauseRunsTwoSecondsThenFreezesAndResumeGivesTheGameBack) {
  LevelSelParking::LevelNo1 = 1;
  store().setInt("Sound", 0);
  uiButtonsParking& ui = controller();
  start();
  frames(1);
  ui.pause();
  EXPECT_TRUE(ui.advertisementpannel->activeSelf());
  // At 1.9 s the game still runs at normal speed; the next 0.2 s cross the two-second mark, where
  // the clock stops and the dialog replaces the panel.
  seconds(1.9);
  EXPECT_EQ(rt->time().timeScale(), 1);
  EXPECT_FALSE(ui.pauseDia->activeSelf());
  seconds(0.2);
  EXPECT_EQ(rt->time().timeScale(), 0);
  EXPECT_TRUE(ui.pauseDia->activeSelf());
  EXPECT_FALSE(ui.advertisementpannel->activeSelf());
  EXPECT_TRUE(ads().bannerVisible(engine::services::Corner::BL));
  // Raised by hand because the stored 0 has already muted the game; otherwise the volume would be
  // 0 whether or not resume() applied the switch.
  engine::audio::audio().setListenerVolume(1);
  ui.resume();
  EXPECT_EQ(rt->time().timeScale(), 1);
  EXPECT_EQ(volume(), 0) << "resume applies the stored sound switch";
  EXPECT_FALSE(ui.pauseDia->activeSelf());
  EXPECT_FALSE(ads().bannerVisible(engine::services::Corner::BL));
}

TEST_F(ParkingControllerTest, NextStoresTheLevelAndLoadsAfterOneAndTwoSeconds) {
  LevelSelParking::LevelNo1 = 4;
  uiButtonsParking& ui = controller();
  start();
  frames(1);
  uiButtonsParking::completFlag = true;
  seconds(1.1);
  ui.next();
  EXPECT_EQ(LevelSelParking::LevelNo1, 5);
  EXPECT_EQ(store().getInt("CurrentLevelsP"), 5);
  // The flag is static and outlives this controller, so next() has to clear it before the
  // following level's scene is loaded.
  EXPECT_FALSE(uiButtonsParking::completFlag);
  EXPECT_TRUE(ui.loading->activeSelf());
  EXPECT_FALSE(ui.compDia->activeSelf());
  // Counted from next(): no banner at 0.95 s, banner at 1.05 s, no load at 2.9 s, load by 3.05 s.
  // The two-second wait starts when the one-second wait ends.
  seconds(0.95);
  EXPECT_FALSE(ads().bannerVisible(engine::services::Corner::BR));
  seconds(0.1);
  EXPECT_TRUE(ads().bannerVisible(engine::services::Corner::BR));
  seconds(1.85);
  EXPECT_TRUE(loads.empty());
  seconds(0.15);
  EXPECT_EQ(loads, std::vector<std::string>{"gameParking"});
}

TEST_F(ParkingControllerTest, ExitsClearTheFlagsAndLoadTheirScenes) {
  struct Case {
    void (uiButtonsParking::*exit)();
    std::string scene;
  };
  for (Case c : {Case{&uiButtonsParking::restart, "gameParking"}, Case{&uiButtonsParking::levels, "LevelSelParking"},
                 Case{&uiButtonsParking::main, "mainManu"}}) {
    TearDown();
    SetUp();
    LevelSelParking::LevelNo1 = 1;
    store().setInt("Sound", 0);
    uiButtonsParking& ui = controller();
    start();
    frames(1);
    // With the clock stopped, as a pause leaves it, each exit must still get its scene requested
    // within the single frame that follows.
    rt->time().setTimeScale(0);
    EXPECT_EQ(volume(), 0);
    // Both flags are raised, though a level normally ends one way, so that every exit is seen to
    // clear the two of them.
    uiButtonsParking::completFlag = true;
    uiButtonsParking::failFlag = true;
    (ui.*c.exit)();
    EXPECT_FALSE(uiButtonsParking::completFlag) << c.scene;
    EXPECT_FALSE(uiButtonsParking::failFlag) << c.scene;
    frames(1);
    EXPECT_EQ(loads, std::vector<std::string>{c.scene});
  }
}

TEST_F(ParkingControllerTest, RestartRaisesTheVolumeAndShowsTheLoadingOverlay) {
  LevelSelParking::LevelNo1 = 1;
  // Sound off makes the volume start at 0, so the 1 expected below can only come from restart().
  store().setInt("Sound", 0);
  uiButtonsParking& ui = controller();
  start();
  frames(1);
  ui.restart();
  EXPECT_EQ(volume(), 1) << "even with sound off; the reloaded scene mutes it again";
  EXPECT_TRUE(ui.loading->activeSelf());
}

TEST_F(ParkingControllerTest, SoundSwitchValuesAndButtons) {
  for (int stored : {0, 1, 2}) {
    TearDown();
    SetUp();
    // A level that neither switch value produces: stored 0 gives 0, stored 1 gives 1, and 2 leaves
    // the 0.5 untouched. It must be set before start(), which applies the switch.
    engine::audio::audio().setListenerVolume(0.5f);
    store().setInt("Sound", stored);
    controller();
    start();
    frames(1);
    EXPECT_EQ(volume(), stored == 2 ? 0.5f : static_cast<float>(stored)) << "stored " << stored;
  }
  // The controller from the last pass, where the stored value was 2, so both buttons have to write
  // the key themselves. The button on show offers the opposite state: musicon appears while the
  // sound is off.
  uiButtonsParking& ui = *rt->scene()->findComponent<uiButtonsParking>(false);
  ui.musicOfff();
  EXPECT_EQ(store().getInt("Sound"), 0);
  EXPECT_EQ(volume(), 0);
  EXPECT_TRUE(ui.musicon->activeSelf());
  EXPECT_FALSE(ui.musicoff->activeSelf());
  ui.musicOnn();
  EXPECT_EQ(store().getInt("Sound"), 1);
  EXPECT_EQ(volume(), 1);
  EXPECT_FALSE(ui.musicon->activeSelf());
  EXPECT_TRUE(ui.musicoff->activeSelf());
}

}  // namespace parking_test

namespace test_support {
// Runs the shared controller cases against the parking fixture. It stands in test_support because
// googletest expects a typed suite to be instantiated in the namespace that defines it.
INSTANTIATE_TYPED_TEST_SUITE_P(Parking, SharedControllerTest, parking_test::ParkingFixture);
}  // namespace test_support
