/*
 * Checks how a level's HUD arranges its ten controls from the store. It takes the runtime and
 * helpers of ControlsTest but sets up its own scene in place of build(), and tests fill the store
 * before start(), because the arrangement is applied as the control set comes on show. With Choice
 * at 0 or missing, the saved properties apply; with 2, the defaults do; with 1, the controls stay
 * as they are.
 */
#include "game/controls/buttonset_game_play.hpp"
#include "layout_fixture.hpp"

namespace controls_test {

// A level HUD: a control set carrying buttonsetGamePlay over the ten controls.
class LevelHudTest : public ControlsTest {
 protected:
  void SetUp() override {
    // The base must run first, as it makes the runtime and clears the store.
    ControlsTest::SetUp();
    pending = std::make_unique<engine::core::Scene>("gameScene", 8);
    scene = pending.get();
    canvas = &scene->createObject("HUD");
    canvas->addComponent<engine::ui::Canvas>();
    canvas->addComponent<engine::ui::RectTransform>();
    set = &uiObject("ButtonSteering", canvas, {0, 0}, {0, 0});
    for (int i = 0; i < gc::kControlCount; ++i) {
      GameObject& c = uiObject("Control" + std::to_string(i), set, authored(i), {240, 240});
      c.transform().setLocalScale({0.5f, 0.5f, 0.5f});
      // Applying a saved alpha or the defaults turns the image white, so a green of 0.5 shows that
      // the colour was left alone.
      c.addComponent<engine::ui::Image>().color = {1, 0.5f, 0.5f, 0.8f};
      controls.push_back(&c);
    }
    set->addComponent<gc::buttonsetGamePlay>().btn = controls;
  }
  // Defaults lie at x = 0, 10, 20 and so on, well away from the scene's 100, 210, 320.
  void storeDefaults() {
    for (int i = 0; i < gc::kControlCount; ++i) gc::storeDefaultPosition(i, {10.0f * i, 20, 0});
  }
  void expectSceneLook(int i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(position(i).x, authored(i).x, 1e-3);
    EXPECT_FLOAT_EQ(control(i).transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(control(i).getComponent<engine::ui::Image>()->color.g, 0.5f);
  }
  GameObject* set = nullptr;
};

TEST_F(LevelHudTest, AnEmptyStoreKeepsTheScenesLook) {
  start();
  EXPECT_TRUE(logged("choice 0"));
  for (int i = 0; i < gc::kControlCount; ++i) expectSceneLook(i);
}

TEST_F(LevelHudTest, EachSavedPropertyAppliesOnItsOwn) {
  // Control 0 has only a scale saved, control 5 only an alpha and control 7 only a position, so
  // each can be seen to apply without the other two.
  store().setFloat("s00", 1);
  store().setFloat("s0", 0.6f);
  store().setFloat("t55", 1);
  store().setFloat("t5", 0.3f);
  store().setFloat("ButtonX7", 321);
  store().setFloat("ButtonY7", 123);
  store().setFloat("ButtonX77", 1);
  store().setFloat("ButtonX88", 0.5f);  // not exactly 1: not saved
  store().setFloat("ButtonX8", 999);
  start();
  Vec3 s = control(0).transform().localScale();
  EXPECT_FLOAT_EQ(s.x, 0.6f);
  EXPECT_FLOAT_EQ(s.y, 0.6f);
  // The stored scale covers x and y only; z takes the default.
  EXPECT_FLOAT_EQ(s.z, gc::kDefaultScale);
  EXPECT_NEAR(position(0).x, authored(0).x, 1e-3);
  EXPECT_EQ(control(5).getComponent<engine::ui::Image>()->color, (engine::core::Color{1, 1, 1, 0.3f}));
  EXPECT_NEAR(position(7).x, 321, 1e-3);
  EXPECT_NEAR(position(7).y, 123, 1e-3);
  EXPECT_FLOAT_EQ(control(7).transform().localScale().x, 0.5f);
  expectSceneLook(8);
}

TEST_F(LevelHudTest, ValuesApplyAsStoredWithoutClamping) {
  store().setFloat("s11", 1);
  store().setFloat("s1", -3);
  store().setFloat("t11", 1);
  store().setFloat("t1", 7);
  store().setFloat("ButtonX11", 1);
  store().setFloat("ButtonX1", -5000);
  start();
  // The extra frames show that nothing corrects these values later either.
  frame(2);
  EXPECT_FLOAT_EQ(control(1).transform().localScale().x, -3);
  EXPECT_FLOAT_EQ(control(1).getComponent<engine::ui::Image>()->color.a, 7);
  EXPECT_NEAR(position(1).x, -5000, 1e-2);
}

TEST_F(LevelHudTest, DefaultModeIgnoresButKeepsTheSavedValues) {
  storeDefaults();
  store().setFloat("Choice", 2);
  store().setFloat("ButtonX3", 500);
  store().setFloat("ButtonX33", 1);
  start();
  EXPECT_TRUE(logged("choice 2"));
  // Control 3 goes to its default of 30 and not to the saved 500, which stays in the store for a
  // return to the saved arrangement.
  for (int i = 0; i < gc::kControlCount; ++i) {
    EXPECT_NEAR(position(i).x, 10.0f * i, 1e-3);
    EXPECT_FLOAT_EQ(control(i).transform().localScale().y, gc::kDefaultScale);
    EXPECT_EQ(control(i).getComponent<engine::ui::Image>()->color, (engine::core::Color{1, 1, 1, 1}));
  }
  EXPECT_FLOAT_EQ(store().getFloat("ButtonX3"), 500);
}

TEST_F(LevelHudTest, AnotherModeLeavesTheControlsAndLogsNothing) {
  storeDefaults();
  // With defaults stored, control 4 would land at 40 if this mode used them; it must stay at 540.
  store().setFloat("Choice", 1);
  start();
  EXPECT_FALSE(logged("choice 0"));
  EXPECT_FALSE(logged("choice 2"));
  expectSceneLook(4);
}

TEST_F(LevelHudTest, ShowingTheControlSetAgainReappliesTheArrangement) {
  store().setFloat("ButtonX22", 1);
  store().setFloat("ButtonX2", 600);
  store().setFloat("ButtonY2", 300);
  start();
  // Moved by hand, so a return to 600 can only come from showing the set again. The log line then
  // counts two: one from start() and one from the second showing.
  gc::place(&control(2), {50, 50, 0});
  set->setActive(false);
  set->setActive(true);
  frame();
  EXPECT_NEAR(position(2).x, 600, 1e-3);
  EXPECT_EQ(rt->log().count("choice 0"), 2);
}

}  // namespace controls_test
