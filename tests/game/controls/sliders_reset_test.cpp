/*
 * Builds the control layout screen with chosen saved values, runs its frames and checks what the
 * opacity and size sliders apply and store, then what the reset button leaves behind. Saved values
 * go into the store before start(), which reads them: "t3" holds control 3's opacity, "s2" control
 * 2's size, and the doubled digit ("t33", "s22") the flag that lets the value count. The key
 * "Choice" picks the mode: 0 applies and stores the player's values, 2 shows the defaults.
 */
#include "layout_fixture.hpp"

namespace controls_test {

class SlidersTest : public ControlsTest {};

TEST_F(SlidersTest, SavedOpacityShowsOnlyWithItsFlag) {
  const struct {
    const char* name;
    bool flag;
    bool value;
    float slider;
  } cases[] = {
      {"value and flag", true, true, 0.3f},
      {"value without flag", false, true, 0.8f},
      {"flag without value: the component's alpha", true, false, 0.55f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case sets "t33"; if it survived into the second, the slider would show 0.3 instead
    // of 0.8.
    fresh();
    if (c.value) store().setFloat("t3", 0.3f);
    if (c.flag) store().setFloat("t33", 1);
    build();
    // Set between build() and start(), and different from 0.3 and 0.8, so the slider's value tells
    // which source won.
    alphas[3]->alpha = 0.55f;
    start();
    EXPECT_NEAR(alphas[3]->volume->value(), c.slider, 1e-5);
    EXPECT_NEAR(alphaOf(3), c.slider, 1e-5);
  }
}

// The saved 1e9 comes back as the slider's upper limit, 0.8. Only x and y take it; z stays at the
// default scale.
TEST_F(SlidersTest, SavedSizeIsReadBackFromTheSliderWithinItsRange) {
  store().setFloat("s2", 1e9f);
  store().setFloat("s22", 1);
  build();
  start();
  EXPECT_FLOAT_EQ(scales[2]->volume->value(), 0.8f);
  Vec3 s = control(2).transform().localScale();
  EXPECT_FLOAT_EQ(s.x, 0.8f);
  EXPECT_FLOAT_EQ(s.y, 0.8f);
  EXPECT_FLOAT_EQ(s.z, gc::kDefaultScale);
}

TEST_F(SlidersTest, ShownSlidersApplyAndStoreEveryFrameInModeZero) {
  build();
  start();
  // Opening the screen already stores the value of every slider on show.
  EXPECT_FLOAT_EQ(store().getFloat("t00"), 1);
  EXPECT_NEAR(store().getFloat("s0"), gc::kDefaultScale, 1e-6);
  // Selecting control 4 puts its two sliders on show, without which the next frame would not apply
  // their values.
  control(4).getComponent<gc::buttonIndex>()->brakedown(4);
  alphas[4]->volume->setValue(0.25f);
  scales[4]->volume->setValue(0.6f);
  frame();
  EXPECT_FLOAT_EQ(alphaOf(4), 0.25f);
  EXPECT_FLOAT_EQ(store().getFloat("t4"), 0.25f);
  EXPECT_FLOAT_EQ(store().getFloat("s4"), 0.6f);
  EXPECT_FLOAT_EQ(control(4).transform().localScale().x, 0.6f);
  EXPECT_FLOAT_EQ(alphas[4]->alpha, 0.25f);
  // A hidden slider stores nothing.
  alphas[4]->gameObject().setActive(false);
  alphas[4]->volume->setValue(0.9f);
  frame();
  EXPECT_FLOAT_EQ(store().getFloat("t4"), 0.25f);
}

TEST_F(SlidersTest, DefaultModeGivesTheDefaultLookAndStoresNothing) {
  store().setFloat("Choice", 2);
  store().setFloat("t1", 0.2f);
  store().setFloat("t11", 1);
  build();
  start();
  EXPECT_TRUE(logged("NothingAlpha"));
  EXPECT_TRUE(logged("NothingScaleing"));
  EXPECT_FLOAT_EQ(alphaOf(1), 1);
  EXPECT_FLOAT_EQ(control(1).transform().localScale().z, gc::kDefaultScale);
  // In mode 2 a moved slider must not overwrite the saved 0.2, and "t00", which mode 0 stores on
  // opening, stays absent.
  alphas[1]->volume->setValue(0.7f);
  frame();
  EXPECT_FLOAT_EQ(store().getFloat("t1"), 0.2f);
  EXPECT_FALSE(store().hasKey("t00"));
}

// Controls are numbered 0 to 9, so 10 is the first number refused; an empty result from validate()
// means accepted.
TEST_F(SlidersTest, ABadControlNumberRefusesTheSlider) {
  gc::buttonScale s;
  s.j = 10;
  EXPECT_FALSE(s.validate().empty());
  s.j = 9;
  EXPECT_TRUE(s.validate().empty());
}

class ResetTest : public ControlsTest {};

TEST_F(ResetTest, ResetPutsTheDefaultsInForceAndKeepsTheSavedValues) {
  build();
  start();
  const Vec3 home = position(2);
  ControlsTest::drag(2, {{40, 30}});
  scales[2]->volume->setValue(0.7f);
  alphas[2]->volume->setValue(0.4f);
  frame();
  reset->resetButton();
  EXPECT_FLOAT_EQ(store().getFloat("Choice"), 2);
  EXPECT_NEAR(position(2).x, home.x, 1e-3);
  EXPECT_NEAR(position(2).y, home.y, 1e-3);
  EXPECT_FLOAT_EQ(alphaOf(2), 1);
  EXPECT_FLOAT_EQ(control(2).transform().localScale().x, gc::kDefaultScale);
  // Two more frames give the shown sliders a chance to store something; the saved values must
  // outlast them.
  frame(2);
  EXPECT_FLOAT_EQ(store().getFloat("ButtonX2"), home.x + 40);
  EXPECT_FLOAT_EQ(store().getFloat("s2"), 0.7f);
  EXPECT_FLOAT_EQ(store().getFloat("t2"), 0.4f);
  EXPECT_FLOAT_EQ(scales[2]->volume->value(), 0.7f) << "the sliders keep their values";

  // The next press brings the player's values back through the shown sliders.
  ControlsTest::drag(2, {});
  EXPECT_FLOAT_EQ(store().getFloat("Choice"), 0);
  EXPECT_FLOAT_EQ(control(2).transform().localScale().x, 0.7f);
  EXPECT_NEAR(position(2).x, home.x, 1e-3) << "the position waits for a drag";
}

TEST_F(ResetTest, ResetBeforeTheDefaultsExistOnlySwitchesTheMode) {
  build();
  // Switched off before start(), so the defaults are not recorded and "Reset" stays absent; the
  // direct call below then has no positions to restore.
  reset->gameObject().setActive(false);
  start();
  const Vec3 before = position(0);
  reset->resetButton();
  EXPECT_FLOAT_EQ(store().getFloat("Choice"), 2);
  EXPECT_FALSE(store().hasKey("Reset"));
  EXPECT_NEAR(position(0).x, before.x, 1e-3);
}

}  // namespace controls_test
