/*
 * Runs the fill, pulse and spin clips against a real runtime and checks what they do to images and
 * transforms. Time passes only through rt.frame, at a sixtieth of a second per call, so frame
 * counts translate directly into clip time. The Bar fixture supplies a two-second fill that starts
 * out disabled; the other tests build their own scene or check validate() on a bare component.
 */
#include "engine/animation/animation.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"

using namespace engine;
using engine::animation::Animation;
using engine::core::Vec3;

namespace {

struct Bar : ::testing::Test {
  core::Runtime rt;
  core::GameObject* bar = nullptr;
  Animation* anim = nullptr;
  ui::Image* image = nullptr;

  void SetUp() override {
    rt.log().setEcho(false);
    auto scene = std::make_unique<core::Scene>("splash", 0);
    bar = &scene->createObject("fillbar");
    image = &bar->addComponent<ui::Image>();
    anim = &bar->addComponent<Animation>();
    anim->clip = "fill";
    anim->duration = 2;
    // Disabled before the scene becomes active, so that no fill starts until a test asks for it.
    anim->setEnabled(false);
    // Moving the unique_ptr does not move the scene, so the raw pointers taken above stay valid.
    rt.scenes().setActive(std::move(scene));
    image->setFillAmount(0);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(1.0 / 60);
  }
};

TEST_F(Bar, FillsOnlyOnceItsAnimationIsEnabled) {
  frames(30);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(image->fillAmount(), 0);
  anim->setEnabled(true);
  EXPECT_TRUE(anim->isPlaying());
  // One second of the two-second fill is half full; the 70 frames that follow take it past its end
  // at frame 120.
  frames(60);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 0.01f);
  frames(70);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  EXPECT_FALSE(anim->isPlaying()) << "a one-shot stops at its end";
}

TEST_F(Bar, EnablingAgainStartsOver) {
  anim->setEnabled(true);
  // After 1.5 seconds the bar is three quarters full, so a restart that kept the old time would
  // show.
  frames(90);
  anim->setEnabled(false);
  anim->setEnabled(true);
  EXPECT_EQ(anim->time(), 0);
  EXPECT_EQ(image->fillAmount(), 0);
}

TEST_F(Bar, LoopingFillStartsEachRoundFromEmpty) {
  anim->loop = true;
  anim->setEnabled(true);
  frames(150);  // 2.5 s of a 2 s fill
  // Half a second into the second round is a quarter of the fill.
  EXPECT_NEAR(image->fillAmount(), 0.25f, 0.01f);
  EXPECT_TRUE(anim->isPlaying());
}

TEST(Animation, PulseSwingsTheScaleBackAndForth) {
  core::Runtime rt;
  auto scene = std::make_unique<core::Scene>("s", 0);
  core::GameObject& coin = scene->createObject("coin");
  coin.transform().setLocalScale({2, 2, 2});
  auto& pulse = coin.addComponent<Animation>();
  pulse.clip = "pulse";
  pulse.loop = true;
  pulse.from = 1;
  pulse.to = 1.5f;
  pulse.duration = 0.5f;
  rt.scenes().setActive(std::move(scene));
  // 30 frames last one duration, which takes the scale from 2 * 1 to 2 * 1.5 = 3; the next 30
  // swing it back to 2.
  for (int i = 0; i < 30; ++i) rt.frame(1.0 / 60);
  EXPECT_NEAR(coin.transform().localScale().x, 3, 1e-3) << "the base scale times the top of the swing";
  for (int i = 0; i < 30; ++i) rt.frame(1.0 / 60);
  EXPECT_NEAR(coin.transform().localScale().x, 2, 1e-3);
}

TEST(Animation, SpinTurnsAtItsRate) {
  core::Runtime rt;
  auto scene = std::make_unique<core::Scene>("s", 0);
  core::GameObject& marker = scene->createObject("marker");
  auto& spin = marker.addComponent<Animation>();
  spin.clip = "spin";
  spin.degreesPerSecond = 90;
  rt.scenes().setActive(std::move(scene));
  // One second at 90 degrees per second is a quarter turn.
  for (int i = 0; i < 60; ++i) rt.frame(1.0 / 60);
  EXPECT_NEAR(marker.transform().rotation().yawDegrees(), 90, 0.01);
  EXPECT_TRUE(spin.isPlaying());
}

TEST(Animation, SceneFileFaultsAreRefused) {
  Animation a;
  a.clip = "wobble";
  EXPECT_EQ(a.validate(), "clip is \"wobble\" but must be fill, pulse, spin or move");
  a.clip = "move";
  a.duration = -1;
  EXPECT_EQ(a.validate(), "duration must be above 0");
  a.clip = "spin";
  // Put right again so that the missing axis is the fault reported.
  a.duration = 1;
  a.axis = {};
  EXPECT_EQ(a.validate(), "a spin needs an axis");
}

}  // namespace

namespace {

TEST_F(Bar, PlayEnablesAndRestartsStopHolds) {
  anim->play();
  EXPECT_TRUE(anim->enabled());
  frames(60);
  // Playing while already enabled must start over too, and do so before the next frame runs.
  anim->play();
  EXPECT_EQ(anim->time(), 0);
  EXPECT_EQ(image->fillAmount(), 0);
  frames(30);
  anim->stop();
  // Taken half a second after the restart, so the bar is held part way, neither empty nor full.
  const float held = image->fillAmount();
  frames(30);
  EXPECT_FALSE(anim->enabled());
  EXPECT_EQ(image->fillAmount(), held);
}

}  // namespace
