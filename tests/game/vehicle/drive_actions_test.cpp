#include "game/vehicle/drive_actions.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace game::vehicle;

TEST(ShapeAxis, DeadZoneSensitivityAndClamp) {
  struct Case {
    float raw, dead, sens, want;
  } cases[] = {
      {0.05f, 0.1f, 1, 0},         // inside the dead zone
      {-0.1f, 0.1f, 1, 0},         // on its edge
      {0.55f, 0.1f, 1, 0.5f},      // the rest is rescaled to start at 0
      {-0.55f, 0.1f, 1, -0.5f},    // both sides alike
      {1, 0.1f, 1, 1},             // full travel is full output
      {0.55f, 0.1f, 1.5f, 0.75f},  // sensitivity is a gain
      {0.9f, 0.1f, 2, 1},          // clamped after the gain
      {3, 0, 1, 1},                // a raw value past the travel
      {NAN, 0.1f, 1, 0},           // a broken sensor reads straight ahead
  };
  for (const Case& c : cases)
    EXPECT_NEAR(shapeAxis(c.raw, {c.dead, c.sens}), c.want, 1e-5f) << c.raw << " dz " << c.dead << " s " << c.sens;
}

TEST(TouchAxis, OffsetOverHalfRangeThroughTheSameShaping) {
  EXPECT_NEAR(touchAxis(50, 100, {0, 1}), 0.5f, 1e-5f);
  EXPECT_NEAR(touchAxis(-135, 270, {0, 1}), -0.5f, 1e-5f);
  EXPECT_NEAR(touchAxis(10, 100, {0.2f, 1}), 0, 1e-5f);
  EXPECT_EQ(touchAxis(10, 0, {0, 1}), 0);
}

TEST(DriveActions, CombineTakesTheStrongestRequestAndPedalsSplit) {
  DriveActions keys = DriveActions::fromPedal(1, -1);
  DriveActions touch = DriveActions::fromPedal(-0.5f, 0.3f);
  touch.handbrake = true;
  DriveActions both = combine(keys, touch);
  EXPECT_EQ(both.gas, 1);
  EXPECT_EQ(both.brake, 0.5f);
  EXPECT_EQ(both.steer, -1);
  EXPECT_TRUE(both.handbrake);
  EXPECT_TRUE(DriveActions::fromPedal(0, 0).idle());
  EXPECT_EQ(DriveActions::fromPedal(-4, 9).brake, 1);
  EXPECT_EQ(DriveActions::fromPedal(-4, 9).steer, 1);
}

TEST(Approach, RampsAtTheRateAndStopsOnTheTarget) {
  EXPECT_NEAR(approach(0, 1, 2.5f, 0.1f), 0.25f, 1e-6f);
  EXPECT_EQ(approach(0.9f, 1, 2.5f, 0.1f), 1);
  EXPECT_EQ(approach(-0.1f, 0, 2.5f, 0.1f), 0);
}
