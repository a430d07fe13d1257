/*
 * Checks how an Animator's named switches move objects through AnimatorTween. A tween goes towards
 * its target pose while its parameter is true and back when it turns false, at a pace set by its
 * duration. The Door fixture puts a tween on a child of the animator's object, and frames of a
 * sixtieth of a second drive it. Further tests cover defaults, faulty settings, and a tween on the
 * animator's own object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animation_module.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"

using namespace engine;
using engine::animation::Animator;
using engine::animation::AnimatorTween;
using engine::core::Vec3;

namespace {

// A panel that rises 3 units in one second. The scene owns the objects, and the runtime holds the
// scene for the length of the test, which keeps the raw pointers valid.
struct Door : ::testing::Test {
  core::Runtime rt;
  Animator* animator = nullptr;
  AnimatorTween* tween = nullptr;
  core::GameObject* panel = nullptr;

  void SetUp() override {
    rt.log().setEcho(false);
    auto scene = std::make_unique<core::Scene>("station", 0);
    core::GameObject& door = scene->createObject("door");
    animator = &door.addComponent<Animator>();
    panel = &scene->createObject("panel", &door);
    tween = &panel->addComponent<AnimatorTween>();
    tween->duration = 1;
    tween->animatePosition = true;
    tween->toPosition = {0, 3, 0};
    rt.scenes().setActive(std::move(scene));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(1.0 / 60);
  }
  float height() const { return panel->transform().localPosition().y; }
};

TEST_F(Door, OpensWhileOpenIsTrueAndClosesWhenItGoesFalse) {
  EXPECT_TRUE(animator->hasParameter("Open")) << "the tween declares the parameter it follows";
  // The parameter is still false, so frames alone must not move the panel.
  frames(10);
  EXPECT_EQ(height(), 0);
  animator->setBool("Open", true);
  frames(30);
  EXPECT_NEAR(height(), 1.5f, 0.01f) << "half way after half the duration";
  // 70 frames in all, past the 60 the tween needs, so this also checks that it stops at the end
  // pose.
  frames(40);
  EXPECT_FLOAT_EQ(height(), 3);
  EXPECT_FLOAT_EQ(tween->progress(), 1);
  animator->setBool("Open", false);
  // A quarter of a second into closing, the panel must be on its way down but still above half
  // height, so it neither snaps shut nor waits.
  frames(15);
  EXPECT_LT(height(), 3);
  EXPECT_GT(height(), 1.5f);
  frames(60);
  EXPECT_FLOAT_EQ(height(), 0);
}

TEST_F(Door, StandsStillWhileTheAnimatorIsDisabledOrTimeStops) {
  animator->setBool("Open", true);
  // Stops part way, so that any later movement in either direction would show.
  frames(15);
  const float partWay = height();
  animator->setEnabled(false);
  frames(60);
  EXPECT_FLOAT_EQ(height(), partWay);
  animator->setEnabled(true);
  // The animator is enabled again here, so only the stopped clock can hold the panel.
  rt.time().setTimeScale(0);
  frames(60);
  EXPECT_FLOAT_EQ(height(), partWay) << "animators run on scaled time";
  animator->unscaledTime = true;
  frames(60);
  EXPECT_FLOAT_EQ(height(), 3) << "unless they are set to real time";
}

TEST_F(Door, UndeclaredParameterIsReportedAndReadsFalse) {
  // The misspelt name is deliberate: setting an undeclared parameter must not create it.
  animator->setBool("Opne", true);
  EXPECT_FALSE(animator->getBool("Opne"));
  EXPECT_TRUE(rt.log().contains("animator on \"door\" has no parameter \"Opne\""));
}

TEST(Animator, DeclaredParametersStartAtTheirDefaults) {
  Animator a;
  a.parameters = {"Open", "Lit", "Busy"};
  // One default fewer than there are parameters is allowed, and the last parameter then starts
  // false.
  a.defaults = {false, true};
  EXPECT_FALSE(a.getBool("Open"));
  EXPECT_TRUE(a.getBool("Lit"));
  EXPECT_FALSE(a.getBool("Busy"));
  EXPECT_EQ(a.validate(), "");
}

TEST(Animator, SceneFileFaultsAreRefused) {
  struct Case {
    std::vector<std::string> parameters;
    std::vector<bool> defaults;
    std::string message;
  };
  // Each row has one fault. More defaults than parameters is refused, unlike the shorter list
  // accepted above.
  const Case cases[] = {
      {{"Open", "Open"}, {}, "the parameter \"Open\" is declared twice"},
      {{""}, {}, "a parameter has no name"},
      {{"Open"}, {true, false}, "has 2 defaults for 1 parameters"},
  };
  for (const Case& c : cases) {
    Animator a;
    a.parameters = c.parameters;
    a.defaults = c.defaults;
    EXPECT_EQ(a.validate(), c.message);
  }
  AnimatorTween t;
  EXPECT_EQ(t.validate(), "animates nothing: set animatePosition, animateRotation or animateScale");
  // Something must be animated before validate() gets as far as the duration.
  t.animateRotation = true;
  t.duration = 0;
  EXPECT_EQ(t.validate(), "duration must be above 0");
}

TEST(AnimatorTween, TurnsAndScalesTowardsTheToPose) {
  core::Runtime rt;
  auto scene = std::make_unique<core::Scene>("s", 0);
  core::GameObject& barrier = scene->createObject("barrier");
  auto& animator = barrier.addComponent<Animator>();
  animator.parameters = {"Up"};
  // Set before the scene becomes active, as the test is about the starting pose.
  animator.defaults = {true};
  auto& tween = barrier.addComponent<AnimatorTween>();
  tween.parameter = "Up";
  tween.animateRotation = true;
  tween.animateScale = true;
  tween.toRotation = {0, 0, 80};
  tween.toScale = {2, 2, 2};
  rt.scenes().setActive(std::move(scene));
  // No frame has run yet, so the pose must already have been applied when the scene became active.
  EXPECT_FLOAT_EQ(tween.progress(), 1) << "a parameter that starts true starts at the to pose";
  EXPECT_EQ(barrier.transform().localScale(), (Vec3{2, 2, 2}));
  // Turning the x axis by 80 degrees about z lifts its tip to sin 80, about 0.985.
  const Vec3 arm = barrier.transform().localRotation() * Vec3{1, 0, 0};
  EXPECT_NEAR(arm.y, std::sin(80 * core::kDegToRad), 1e-4);
}

}  // namespace
