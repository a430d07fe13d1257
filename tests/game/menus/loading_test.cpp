/*
 * Runs the loading screens on simulated time and checks which scene each one asks for and when.
 * Loading counts scaled time and stands still at scale 0, whereas loadingON counts real time.
 * Components expected to reset the scale are first given a scale of 0, so that the reset shows.
 */
#include "game/menus/loading_fixed.hpp"
#include "game/menus/loading_named.hpp"
#include "game/menus/loading_overlay.hpp"
#include "support/menu_scene.hpp"

namespace menu_test {

using namespace game::menus;

class LoadingTest : public MenuScene {
  std::string sceneName() const override { return "splash"; }
  int sceneIndex() const override { return 11; }
};

// The wait sees 7.9 s, then 5 s at scale 0 that must not count, then 0.2 s: 8.1 scaled seconds,
// though 13.1 s went by.
TEST_F(LoadingTest, NamedLoadingWaitsEightScaledSecondsAndHoldsAtScaleZero) {
  object("Screen").addComponent<Loading>().SceneName = "ModeSelection";
  start();
  seconds(7.9);
  EXPECT_TRUE(loads.empty());
  rt->time().setTimeScale(0);
  seconds(5);
  EXPECT_TRUE(loads.empty()) << "a scale of 0 holds the wait";
  EXPECT_EQ(rt->time().timeScale(), 0) << "the scale is not touched";
  rt->time().setTimeScale(1);
  seconds(0.2);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0], "ModeSelection");
  EXPECT_EQ(loadIndices[0], 3) << "a name loads its first position in the build list";
}

TEST_F(LoadingTest, OverlayRestartsItsTwoSecondWaitOnEachActivation) {
  GameObject& overlay = object("Overlay", false);
  overlay.addComponent<loading>().sceneName = "VehicleSelection";
  start();
  rt->time().setTimeScale(0);
  overlay.setActive(true);
  // The scale is back within setActive() itself, before a frame has run.
  EXPECT_EQ(rt->time().timeScale(), 1);
  seconds(1.5);
  overlay.setActive(false);
  seconds(2);
  EXPECT_TRUE(loads.empty()) << "switching the overlay off abandons its wait";
  overlay.setActive(true);
  // Had the old wait gone on, only 0.5 s of it would be left and a load would show up here.
  seconds(1.9);
  EXPECT_TRUE(loads.empty()) << "a fresh 2 s wait, not the rest of the old one";
  seconds(0.2);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0], "VehicleSelection");
}

TEST_F(LoadingTest, Loading1FreesTheCursorAndLoadsBuildIndexOneAfterThreeSeconds) {
  app().setCursorVisible(false);
  app().setCursorLock(engine::services::CursorLock::Locked);
  rt->time().setTimeScale(0);
  object("Screen").addComponent<Loading1>();
  start();
  frames(1);
  EXPECT_EQ(rt->time().timeScale(), 1);
  EXPECT_TRUE(app().cursorVisible());
  EXPECT_EQ(app().cursorLock(), engine::services::CursorLock::None);
  seconds(2.9);
  EXPECT_TRUE(loads.empty());
  seconds(0.2);
  ASSERT_EQ(loadIndices.size(), 1u);
  EXPECT_EQ(loadIndices[0], 1);
}

TEST_F(LoadingTest, LoadingOnReachesTheHubInRealTimeEvenAtScaleZero) {
  rt->time().setTimeScale(0);
  object("Screen").addComponent<loadingON>();
  start();
  seconds(5.9);
  EXPECT_TRUE(loads.empty());
  seconds(0.2);
  ASSERT_EQ(loads.size(), 1u) << "the wait ends once";
  EXPECT_EQ(loads[0], "mainManu");
  // Seven more seconds are longer than the six-second wait, so a repeating wait would load a
  // second time.
  seconds(7);
  EXPECT_EQ(loads.size(), 1u);
}

TEST_F(LoadingTest, Loading2ResetsTheScaleAndSceneOnSwitchesItsObjectOn) {
  rt->time().setTimeScale(0);
  GameObject& shown = object("Shown", false);
  object("Screen").addComponent<Loading2>();
  object("Switch").addComponent<SceneOn>().sceneIsOn = &shown;
  start();
  frames(1);
  EXPECT_EQ(rt->time().timeScale(), 1);
  EXPECT_TRUE(shown.activeSelf());
  // Ten seconds outlast the waits of the other screens tested here; these two components load
  // nothing.
  seconds(10);
  EXPECT_TRUE(loads.empty());
}

}  // namespace menu_test
