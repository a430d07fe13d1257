/*
 * Runs the route level's props and helper components on the scene clock and reads back the objects
 * they turn or switch. Barriers publish their state in the static topDownBarriar::isTop, which the
 * barrier arm follows. The tutorial and the complete panel depend on the static MainMenu::LevelNo.
 * Timed checks sample a little to either side of a change, so the added-up seconds matter more
 * than the single steps.
 */
#include "game/route/props.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/camera.hpp"
#include "game/route/change_cam.hpp"
#include "game/route/intro.hpp"
#include "game/route/level_lock.hpp"
#include "game/route/main_menu.hpp"
#include "route_scene.hpp"

namespace route_test {

using namespace game::route;

class PropsTest : public RouteScene {};

TEST_F(PropsTest, TheBarrierIsUpFromTwoToFourAndAHalfSecondsOfEveryNineSecondCycle) {
  object("Barrier").addComponent<topDownBarriar>();
  // Two barriers write the same static flag, and the timing must come out as for one.
  object("Barrier2").addComponent<topDownBarriar>();
  topDownBarriar::isTop = true;
  start();
  frames(1);
  EXPECT_TRUE(topDownBarriar::isTop) << "a load leaves the flag as it was";
  std::vector<bool> seen;
  // The steps add up to samples near 1.9, 2.1, 4.4, 4.6, 8.9, 9.1, 11.4 and 11.6 seconds. The
  // first is true only because the flag was set before the start. The flag then drops at 4.5 and
  // rises again at 9 + 2 = 11.
  for (double t : {1.9, 0.2, 2.3, 0.2, 4.3, 0.2, 2.3, 0.2}) {
    seconds(t);
    seen.push_back(topDownBarriar::isTop);
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, true, true, false, false, false, true, true}));
}

TEST_F(PropsTest, TheBarrierArmSwingsWithTheFlagAndBlocksOnlyWhileDown) {
  GameObject& gate = object("Gate");
  auto& arm = gate.addComponent<BarrierArm>();
  arm.arm = &object("Arm");
  arm.block = &object("Block");
  start();
  frames(1);
  EXPECT_TRUE(arm.block->activeSelf());
  topDownBarriar::isTop = true;
  seconds(1);
  EXPECT_FALSE(arm.block->activeSelf());
  // Turning 80 degrees about Z carries the up axis to x = -sin 80, about -0.985, and one second is
  // enough to get there.
  EXPECT_NEAR(arm.arm->transform().up().x, -std::sin(80 * engine::core::kDegToRad), 1e-3);
}

TEST_F(PropsTest, ArrowsAndLightsTakeTurns) {
  auto& arrows = object("Arrows").addComponent<MovingArrows>();
  std::vector<GameObject*> lit = objects("Arrow", 4, false);
  arrows.one = lit[0];
  arrows.two = lit[1];
  arrows.three = lit[2];
  arrows.four = lit[3];
  // Here speed is the number of seconds each arrow stays lit, so a larger value is slower.
  arrows.speed = 0.5f;
  auto& lights = object("Police").addComponent<RedBlue>();
  // The lights begin the opposite way round from the first check, so passing it means the
  // component has switched them.
  lights._Red = &object("Red", false);
  lights._Blue = &object("Blue");
  start();
  frames(1);
  seconds(0.1);
  EXPECT_TRUE(lights._Red->activeSelf() && !lights._Blue->activeSelf());
  seconds(0.2);
  EXPECT_TRUE(!lights._Red->activeSelf() && lights._Blue->activeSelf());
  seconds(0.2);
  EXPECT_TRUE(lights._Red->activeSelf() && !lights._Blue->activeSelf());
  std::vector<int> order;
  for (int i = 0; i < 6; ++i) {
    // The light checks have used up about half a second, which was arrow 0's turn, so the samples
    // begin at arrow 1.
    order.push_back(test_support::onlyActive(lit));
    seconds(0.5);
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0, 1, 2})) << "sampled just after each change";
}

TEST_F(PropsTest, TheCameraButtonStepsThroughTheFourViews) {
  auto& cams = object("CameraButton").addComponent<ChangeCam>();
  cams.mainCam = &object("Chase");
  cams.cam1 = &object("Cabin", false);
  cams.cam2 = &object("Overhead", false);
  cams.cam3 = &object("Side", false);
  std::vector<GameObject*> views = {cams.mainCam, cams.cam1, cams.cam2, cams.cam3};
  start();
  frames(1);
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    cams.CameraChanging();
    seen.push_back(test_support::onlyActive(views));
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1}));
  // Five presses have left cam1 showing. With cam3 on as well, the press steps from cam1 to cam2
  // and also hides cam3.
  cams.cam3->setActive(true);
  cams.CameraChanging();
  EXPECT_EQ(test_support::onlyActive(views), 2) << "two views on: the first in order moves on";
  // With no view on there is nothing to step from, so a press leaves them all hidden.
  for (GameObject* v : views) v->setActive(false);
  cams.CameraChanging();
  EXPECT_EQ(test_support::onlyActive(views), -1);
}

TEST_F(PropsTest, WheelsTurnByTheFrameAndByTheSecond) {
  GameObject& fixed = object("Fixed");
  fixed.addComponent<wheelrotation>();
  GameObject& timed = object("Timed");
  auto& w = timed.addComponent<wheelrotator>();
  w.speed = 90;
  w.z = false;
  w.y = true;
  start();
  frames(1);
  Vec3 up = fixed.transform().up();
  // The fixed wheel turns one degree per frame whatever the frame time, so 30 frames give 30
  // degrees.
  frames(30);
  // Rounding can push the dot product just past 1, where acos would return NaN, hence the clamp.
  float turned = std::acos(std::clamp(dot(up, fixed.transform().up()), -1.0f, 1.0f)) * engine::core::kRadToDeg;
  EXPECT_NEAR(turned, 30, 0.01);
  // 31 frames of a sixtieth have already run; the rest fills up one second. At 90 degrees per
  // second the forward axis goes from +Z to +X.
  seconds(1 - 31 / 60.0);
  EXPECT_NEAR(timed.transform().forward().x, 1, 0.02) << "90 degrees in a second about Y";
}

TEST_F(PropsTest, ASignFacesTheMainCamera) {
  GameObject& cam = object("Camera");
  cam.addComponent<engine::render::Camera>();
  // Seen from the sign the camera lies along +X, so facing it brings the sign's forward x to 1.
  cam.transform().setPosition({10, 0, 0});
  GameObject& sign = object("Sign");
  sign.addComponent<camer>();
  start();
  frames(1);
  EXPECT_NEAR(sign.transform().forward().x, 1, 1e-4);
}

TEST_F(PropsTest, TheTutorialShowsFourHintsOnTheFirstLevelOnly) {
  for (int level : {0, 1}) {
    TearDown();
    SetUp();
    MainMenu::LevelNo = level;
    auto& intro = object("Intro").addComponent<Intro>();
    intro.Introimages = &object("Images");
    for (GameObject** o :
         {&intro.skipBtn, &intro.RaceIntro, &intro.BrakeIntro, &intro.LeftIntro, &intro.GearIntro, &intro.startscene})
      *o = &object("Hidden", false);
    intro.RigCamera = &object("Rig");
    intro.Camera = &object("Opening");
    std::vector<GameObject*> hints = {intro.RaceIntro, intro.BrakeIntro, intro.LeftIntro, intro.GearIntro};
    start();
    frames(1);
    // On other levels the tutorial leaves the scene as built: the rig camera stays on and the skip
    // button stays hidden.
    if (level == 1) {
      EXPECT_TRUE(intro.RigCamera->activeSelf());
      EXPECT_FALSE(intro.skipBtn->activeSelf());
      EXPECT_EQ(rt->log().count("55"), 0);
      continue;
    }
    EXPECT_EQ(rt->log().count("55"), 1);
    EXPECT_FALSE(intro.RigCamera->activeSelf());
    EXPECT_TRUE(intro.skipBtn->activeSelf());
    std::vector<int> shown;
    // Samples fall near 0, 1.5, 3, 4.5 and 6 seconds. Nothing shows at first, then each hint holds
    // for 1.5 seconds, so the last one ends at 7.5, just before the checks below.
    for (int i = 0; i < 5; ++i) {
      shown.push_back(test_support::onlyActive(hints));
      seconds(1.5);
    }
    EXPECT_EQ(shown, (std::vector<int>{-1, 0, 1, 2, 3}));
    seconds(0.1);
    EXPECT_EQ(test_support::onlyActive(hints), -1);
    EXPECT_TRUE(intro.RigCamera->activeSelf());
    EXPECT_FALSE(intro.Camera->activeSelf());
    EXPECT_FALSE(intro.skipBtn->activeSelf());
    EXPECT_TRUE(intro.startscene->activeSelf()) << "an unskipped run leaves the opening view";
  }
}

TEST_F(PropsTest, SkipHandsOverToTheDrivingCameraForGood) {
  auto& intro = object("Intro").addComponent<Intro>();
  intro.Introimages = &object("Images");
  for (GameObject** o :
       {&intro.skipBtn, &intro.RaceIntro, &intro.BrakeIntro, &intro.LeftIntro, &intro.GearIntro, &intro.startscene})
    *o = &object("Hidden", false);
  intro.RigCamera = &object("Rig");
  intro.Camera = &object("Opening");
  start();
  frames(1);
  intro.Skip();
  EXPECT_TRUE(intro.RigCamera->activeSelf());
  EXPECT_FALSE(intro.Camera->activeSelf());
  EXPECT_FALSE(intro.Introimages->activeSelf());
  EXPECT_FALSE(intro.startscene->activeSelf());
  // Eight seconds outlasts the 7.5 second hint sequence, so any step still pending after the skip
  // would have run by now.
  seconds(8);
  EXPECT_TRUE(intro.RigCamera->activeSelf());
  EXPECT_FALSE(intro.Camera->activeSelf()) << "the later steps never switch back";
  intro.Skip();
  EXPECT_FALSE(intro.skipBtn->activeSelf());
}

TEST_F(PropsTest, TheCompletePanelRaisesTheReachedLevelsOnly) {
  // The stored count becomes the larger of itself and level + 1: level 4 raises 2 to 5, while
  // level 1 would give 2 and leaves 6 alone.
  for (auto [level, stored, after] : {std::tuple{4, 2, 5}, std::tuple{1, 6, 6}}) {
    TearDown();
    SetUp();
    MainMenu::LevelNo = level;
    store().setInt("levels", stored);
    GameObject& panel = object("Panel", false);
    panel.addComponent<LevelLock>();
    start();
    frames(1);
    EXPECT_EQ(store().getInt("levels"), stored) << "nothing while the panel is hidden";
    // Showing the panel writes the count at once; no frame runs before the check.
    panel.setActive(true);
    EXPECT_EQ(store().getInt("levels"), after);
  }
}

}  // namespace route_test
