/*
 * Checks how raw events turn into the state a game reads once per frame. The tests report events
 * to the Input, run one Runtime frame of 1/60 second and then read the result, so nothing is
 * expected to change before frame(). Events between two frames are folded together, and pressed or
 * released answers last for one frame.
 */
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include "engine/core/runtime.hpp"

using engine::core::Vec2;
using engine::input::GamepadAxis;
using engine::input::GamepadButton;
using engine::input::Key;
using engine::input::kMousePointer;
using engine::input::TouchPhase;

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { rt.log().setEcho(false); }
  void frame() { rt.frame(1.0 / 60); }
  engine::input::Input& in() { return engine::input::input(); }
  engine::core::Runtime rt;
};

TEST_F(InputTest, MouseXFollowsThePrimaryPointer) {
  in().pointerDown(kMousePointer, {100, 100});
  frame();
  EXPECT_EQ(in().axis("Mouse X"), 0);  // going down is no movement
  // Both moves count towards the same frame: x goes from 100 to 130 and y from 100 to 80. A pixel
  // is worth 0.1, which gives 3 and -2.
  in().pointerMove(kMousePointer, {120, 90});
  in().pointerMove(kMousePointer, {130, 80});
  frame();
  EXPECT_FLOAT_EQ(in().axis("Mouse X"), 3);
  EXPECT_FLOAT_EQ(in().axis("Mouse Y"), -2);
  // Movement belongs to one frame; without a new event the axis returns to 0.
  frame();
  EXPECT_EQ(in().axis("Mouse X"), 0);
  in().pointerUp(kMousePointer);
  frame();
  in().pointerMove(kMousePointer, {110, 80});  // a hovering mouse moves it too
  frame();
  EXPECT_FLOAT_EQ(in().mouseX(), -2);
}

TEST_F(InputTest, OnlyTheFirstTouchMovesMouseX) {
  in().pointerDown(0, {100, 100});
  in().pointerDown(1, {500, 100});
  frame();
  EXPECT_EQ(in().primaryId(), 0);
  // The second finger moves 100 pixels, yet the axis stays 0 because pointer 0 is the primary one.
  in().pointerMove(1, {600, 100});
  frame();
  EXPECT_EQ(in().mouseX(), 0);
  in().pointerMove(0, {90, 100});
  frame();
  EXPECT_FLOAT_EQ(in().mouseX(), -1);
}

TEST_F(InputTest, PrimaryPointerGoesDownIsHeldAndComesUp) {
  struct Expect {
    bool pressed, held, released;
  };
  auto check = [&](Expect e, const char* when) {
    EXPECT_EQ(in().primaryPressedThisFrame(), e.pressed) << when;
    EXPECT_EQ(in().primaryHeld(), e.held) << when;
    EXPECT_EQ(in().primaryReleasedThisFrame(), e.released) << when;
  };
  in().pointerDown(3, {10, 20});
  frame();
  check({true, true, false}, "down");
  EXPECT_EQ(in().primaryPosition(), (Vec2{10, 20}));
  frame();
  check({false, true, false}, "held");
  // The up event brings its own position, which can still be read in the frame of the release.
  in().pointerUp(3, {15, 20});
  frame();
  check({false, false, true}, "up");
  EXPECT_EQ(in().primaryPosition(), (Vec2{15, 20}));
  frame();
  check({false, false, false}, "after");
  in().pointerDown(kMousePointer, {1, 1});
  // Both events fall into one frame. Pressed and released are both reported while held is false,
  // so a quick click is not lost.
  in().pointerUp(kMousePointer);
  frame();
  check({true, false, true}, "down and up in one frame");
}

TEST_F(InputTest, TouchesCarryTheirIdsAndPhases) {
  in().pointerDown(0, {100, 100});
  in().pointerDown(1, {700, 100});
  frame();
  ASSERT_EQ(in().touchCount(), 2);
  EXPECT_EQ(in().touches()[0].phase, TouchPhase::Began);
  in().pointerMove(1, {710, 120});
  frame();
  // A touch without an event in this frame is Stationary. For the other, delta is the movement
  // since the last frame, and startPosition stays where the finger went down.
  EXPECT_EQ(in().touch(0)->phase, TouchPhase::Stationary);
  EXPECT_EQ(in().touch(1)->phase, TouchPhase::Moved);
  EXPECT_EQ(in().touch(1)->delta, (Vec2{10, 20}));
  EXPECT_EQ(in().touch(1)->startPosition, (Vec2{700, 100}));
  in().pointerUp(0);
  frame();
  EXPECT_EQ(in().touch(0)->phase, TouchPhase::Ended);
  // Finger 1 is still down, but it does not take over as primary when finger 0 lifts.
  EXPECT_FALSE(in().primaryHeld());
  frame();
  // An ended touch stays in the list for one frame, so its end can be seen, and is then dropped.
  EXPECT_EQ(in().touchCount(), 1);
  EXPECT_TRUE(in().pointerHeld(1));
  // The mouse is a pointer but not a touch.
  in().pointerDown(kMousePointer, {5, 5});
  frame();
  EXPECT_EQ(in().touchCount(), 1);
}

TEST_F(InputTest, KeysArePressedHeldAndReleased) {
  in().keyDown(Key::Escape);
  frame();
  EXPECT_TRUE(in().keyPressedThisFrame(Key::Escape));
  EXPECT_TRUE(in().backPressed());
  frame();
  EXPECT_TRUE(in().keyHeld(Key::Escape));
  // backPressed follows the press, not the hold, so one long press goes back once.
  EXPECT_FALSE(in().backPressed());
  in().keyUp(Key::Escape);
  frame();
  EXPECT_TRUE(in().keyReleasedThisFrame(Key::Escape));
  EXPECT_FALSE(in().keyHeld(Key::Escape));
}

TEST_F(InputTest, ATappedKeyIsHeldForOneFrame) {
  // No keyUp is sent: the release follows by itself in the next frame.
  in().keyTap(Key::Space);
  frame();
  EXPECT_TRUE(in().keyHeld(Key::Space));
  EXPECT_TRUE(in().keyPressedThisFrame(Key::Space));
  frame();
  EXPECT_FALSE(in().keyHeld(Key::Space));
  EXPECT_TRUE(in().keyReleasedThisFrame(Key::Space));
}

TEST_F(InputTest, HorizontalAndVerticalComeFromKeysOrTheStick) {
  // Keys win over the stick: Up gives 1 although the stick says -0.5. Once the key is up the stick
  // value shows again without being sent anew.
  in().keyDown(Key::A);
  in().keyDown(Key::Up);
  in().gamepadAxis(GamepadAxis::LeftY, -0.5f);
  frame();
  EXPECT_EQ(in().axis("Horizontal"), -1);
  EXPECT_EQ(in().axis("Vertical"), 1);
  in().keyUp(Key::Up);
  frame();
  EXPECT_EQ(in().axis("Vertical"), -0.5f);
  // An unknown axis reads as 0 and leaves a message in the log.
  EXPECT_EQ(in().axis("Wobble"), 0);
  EXPECT_TRUE(rt.log().contains("input has no axis \"Wobble\""));
}

TEST_F(InputTest, TiltComesFromTheSensorOrEasesWithTheStandIns) {
  frame();
  in().keyDown(Key::Right);
  frame();
  // With keys the tilt moves by kTiltRate per second, so one frame adds a sixtieth of it. The 30
  // frames that follow are enough to reach 1, where it stops.
  EXPECT_NEAR(in().tilt(), engine::input::Input::kTiltRate / 60, 1e-5);
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(in().tilt(), 1);
  in().keyUp(Key::Right);
  // A sensor value takes effect in the next frame without easing and is limited to the range -1 to
  // 1, so -3 becomes -1.
  in().setTilt(-3);
  frame();
  EXPECT_TRUE(in().tiltSensor());
  EXPECT_EQ(in().tilt(), -1);
  in().setTilt(0.4f);
  frame();
  EXPECT_FLOAT_EQ(in().tilt(), 0.4f);
}

TEST_F(InputTest, GamepadValuesAreClampedAndButtonsReleaseOnDisconnect) {
  in().gamepadConnected(true);
  // Sticks are limited to -1 at the low end, triggers to 0.
  in().gamepadAxis(GamepadAxis::LeftX, -2);
  in().gamepadAxis(GamepadAxis::RightTrigger, -0.5f);
  in().gamepadButton(GamepadButton::Back, true);
  frame();
  EXPECT_EQ(in().gamepadAxisValue(GamepadAxis::LeftX), -1);
  EXPECT_EQ(in().gamepadAxisValue(GamepadAxis::RightTrigger), 0);
  EXPECT_TRUE(in().backPressed());
  // No button or axis event follows, so the disconnect itself has to clear both.
  in().gamepadConnected(false);
  frame();
  EXPECT_FALSE(in().gamepadHeld(GamepadButton::Back));
  EXPECT_EQ(in().gamepadAxisValue(GamepadAxis::LeftX), 0);
}

TEST_F(InputTest, PausingTheApplicationLetsGoOfEverything) {
  in().keyDown(Key::W);
  in().pointerDown(0, {1, 1});
  frame();
  // After a pause the missing key and pointer events may never come. The pointer is let go as if
  // it had been lifted, so code waiting for a release still sees one.
  rt.applicationPause(true);
  frame();
  EXPECT_FALSE(in().keyHeld(Key::W));
  EXPECT_FALSE(in().primaryHeld());
  EXPECT_TRUE(in().primaryReleasedThisFrame());
}

TEST(KeyNames, NamesRoundTrip) {
  const std::pair<const char*, Key> cases[] = {{"escape", Key::Escape}, {"Up", Key::Up}, {"space", Key::Space},
                                               {"w", Key::W},           {"H", Key::H},   {"f3", Key::F3},
                                               {"F11", Key::F11},       {"7", Key::Num7}};
  for (auto [name, key] : cases) {
    // Names are read without regard to case. keyName may spell a key differently from the table,
    // so its own output is read back too.
    EXPECT_EQ(engine::input::keyFromName(name), key) << name;
    EXPECT_EQ(engine::input::keyFromName(engine::input::keyName(key)), key);
  }
  EXPECT_FALSE(engine::input::keyFromName("hyper").has_value());
}

}  // namespace
