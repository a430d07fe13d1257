/*
 * Checks the translation from SDL's codes and ranges to the engine's keys, axes, buttons and
 * pointer ids. Most checks pass one value and look at one answer. FingerIds is different: its
 * answers depend on which fingers went down and up before, so the order of its calls is part of
 * the test.
 */
#include "engine/desktop/sdl_input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::input::GamepadAxis;
using engine::input::Key;

TEST(SdlInput, KeysTheGameUsesMapToEngineKeys) {
  // Two scancodes may share a key: both Escape and the Android back button give Key::Escape.
  const std::pair<int, Key> cases[] = {
      {SDL_SCANCODE_W, Key::W},         {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_H, Key::H},
      {SDL_SCANCODE_C, Key::C},         {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_LEFT, Key::Left},
      {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
      {SDL_SCANCODE_F3, Key::F3},       {SDL_SCANCODE_F11, Key::F11},       {SDL_SCANCODE_0, Key::Num0},
      {SDL_SCANCODE_1, Key::Num1},      {SDL_SCANCODE_9, Key::Num9},        {SDL_SCANCODE_Z, Key::Z},
  };
  for (auto [code, key] : cases) {
    ASSERT_TRUE(engine::desktop::keyFromScancode(code).has_value()) << code;
    EXPECT_EQ(*engine::desktop::keyFromScancode(code), key) << code;
  }
  // A key without a mapping gives an empty optional, not some default key.
  EXPECT_FALSE(engine::desktop::keyFromScancode(SDL_SCANCODE_CAPSLOCK).has_value());
}

TEST(SdlInput, SticksPointUpForForwardAndTriggersStartAtRest) {
  // SDL reports a stick pushed up as negative, so the sign is turned round. Both ends must reach
  // exactly 1 in size although the raw range is lopsided; dividing -32768 by 32767 would
  // overshoot.
  EXPECT_FLOAT_EQ(engine::desktop::gamepadAxisValue(GamepadAxis::LeftY, -32768), 1);
  EXPECT_FLOAT_EQ(engine::desktop::gamepadAxisValue(GamepadAxis::LeftY, 32767), -1);
  EXPECT_FLOAT_EQ(engine::desktop::gamepadAxisValue(GamepadAxis::LeftX, 32767), 1);
  // A trigger runs from 0 at rest to 1 and is not flipped.
  EXPECT_FLOAT_EQ(engine::desktop::gamepadAxisValue(GamepadAxis::RightTrigger, 0), 0);
  EXPECT_FLOAT_EQ(engine::desktop::gamepadAxisValue(GamepadAxis::RightTrigger, 32767), 1);
  EXPECT_EQ(engine::desktop::gamepadAxisFromSdl(SDL_CONTROLLER_AXIS_TRIGGERLEFT), GamepadAxis::LeftTrigger);
  EXPECT_EQ(engine::desktop::gamepadButtonFromSdl(SDL_CONTROLLER_BUTTON_BACK), engine::input::GamepadButton::Back);
}

TEST(SdlInput, FingersTakeTheLowestFreePointerId) {
  engine::desktop::FingerIds ids;
  EXPECT_EQ(ids.down(9001), 0);
  EXPECT_EQ(ids.down(42), 1);
  // A second down for a finger already known returns the id it has and takes no new one.
  EXPECT_EQ(ids.down(9001), 0);
  EXPECT_EQ(ids.up(9001), 0);
  EXPECT_FALSE(ids.find(9001).has_value());
  // Lifting 9001 freed id 0, so the new finger gets 0 while 42 keeps 1. Ids stay small whatever
  // numbers SDL gives the fingers.
  EXPECT_EQ(ids.down(77), 0);
  EXPECT_EQ(ids.find(42), 1);
  EXPECT_FALSE(ids.up(5).has_value());
}

}  // namespace
