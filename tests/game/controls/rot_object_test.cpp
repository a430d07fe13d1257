#include "game/controls/rot_object.hpp"

#include "layout_fixture.hpp"

namespace controls_test {

using engine::input::kMousePointer;

// A bus on show with rotObject; the pointer moves by "Mouse X" units (10 pixels each).
class RotObjectTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    pending = std::make_unique<engine::core::Scene>("showroom", 0);
    bus = &pending->createObject("Turntable");
    rot = &bus->addComponent<gc::rotObject>();
    rt->scenes().setActive(std::move(pending));
    frame();
  }
  float yaw() {
    Vec3 f = bus->transform().forward();
    return std::atan2(f.x, f.z) * 57.2957795f;
  }
  // One frame with the pointer held (moved by M units of "Mouse X"); the first goes down.
  void held(float m) {
    if (!in().pointerHeld(kMousePointer)) {
      in().pointerDown(kMousePointer, pointer);
    } else if (m != 0) {
      pointer = pointer + Vec2{m * 10, 0};
      in().pointerMove(kMousePointer, pointer);
    }
    frame();
  }
  void release() {
    in().pointerUp(kMousePointer);
    frame();
  }
  GameObject* bus = nullptr;
  gc::rotObject* rot = nullptr;
  Vec2 pointer{400, 300};
};

TEST_F(RotObjectTest, StartClearsTheStepAndNothingSpinsUntilADrag) {
  EXPECT_FLOAT_EQ(rot->f_difX, 0);
  frame(5);
  EXPECT_NEAR(yaw(), 0, 1e-4);
}

TEST_F(RotObjectTest, HeldFramesTurnByThisAndTheLastMovementThenSpinAfterRelease) {
  held(0);  // the press frame turns nothing
  EXPECT_NEAR(yaw(), 0, 1e-4);
  held(1);  // |0 - 1| = 1 degree
  EXPECT_NEAR(yaw(), 1, 1e-3);
  held(0);  // still pointer: the last movement once more
  EXPECT_NEAR(yaw(), 2, 1e-3);
  held(0);  // still again: no step
  EXPECT_NEAR(yaw(), 2, 1e-3);
  held(-2);  // 0 > -2: two degrees back
  EXPECT_NEAR(yaw(), 0, 1e-3);
  EXPECT_EQ(rot->i_direction, -1);
  release();  // spins at 0.1 per frame in the last direction, without slowing
  EXPECT_NEAR(yaw(), -0.1, 1e-3);
  frame(9);
  EXPECT_NEAR(yaw(), -1.0, 1e-3);
  EXPECT_FLOAT_EQ(rot->f_difX, 0.1f);
}

TEST_F(RotObjectTest, AStillPressAfterADragTurnsOnceThenNeverSpins) {
  held(0);
  held(3);
  release();
  const float afterRelease = yaw();
  held(0);  // press frame: the step is cleared, nothing turns
  EXPECT_NEAR(yaw(), afterRelease, 1e-3);
  held(0);  // pairs with the earlier drag's last value: 3 degrees more
  EXPECT_NEAR(yaw(), afterRelease + 3, 1e-3);
  held(0);
  held(0);
  EXPECT_NEAR(yaw(), afterRelease + 3, 1e-3);
  release();
  frame(5);
  EXPECT_NEAR(yaw(), afterRelease + 3, 1e-3) << "the last step was 0: no spin";
}

TEST_F(RotObjectTest, RotObject1TurnsItsObjectByMouseXTimesItsSpeed) {
  GameObject& stand = rt->scene()->createObject("Bus");
  stand.transform().setPosition({2, 0, 5});
  auto& r = stand.addComponent<gc::rotObject1>();
  in().pointerDown(kMousePointer, {400, 300});
  frame();
  in().pointerMove(kMousePointer, {405, 300});
  frame();
  r.onDrag({});
  r.onDrag({});  // a second event in the same frame turns nothing more
  Vec3 f = stand.transform().forward();
  EXPECT_NEAR(std::atan2(f.x, f.z) * 57.2957795f, -10, 1e-3);
  EXPECT_NEAR(stand.transform().position().x, 2, 1e-5);
}

}  // namespace controls_test
