#include <cmath>

#include "layout_fixture.hpp"

namespace controls_test {

using engine::input::kMousePointer;

class LayoutScreenTest : public ControlsTest {};

void expectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  EXPECT_NEAR(got.z, want.z, 1e-3);
}

TEST_F(LayoutScreenTest, FirstVisitRecordsTheDefaultsAndNoPlayerPosition) {
  build();
  start();
  // The extra frames show that merely keeping the screen open stores no player position.
  frame(3);
  EXPECT_TRUE(logged("if"));
  EXPECT_TRUE(logged("Something"));
  EXPECT_FLOAT_EQ(store().getFloat("Reset"), 1);
  for (int i = 0; i < gc::kControlCount; ++i) {
    SCOPED_TRACE(i);
    expectNear(position(i), {authored(i).x, authored(i).y, 0});
    expectNear(gc::defaultPosition(i), {authored(i).x, authored(i).y, 0});
    for (const char* prefix : {"ButtonX", "ButtonY", "ButtonZ"}) EXPECT_FALSE(store().hasKey(gc::valueKey(prefix, i)));
    EXPECT_FALSE(store().hasKey(gc::flagKey("ButtonX", i)));
  }
  // The next start records nothing: defaults moved in the store stay as they are.
  store().setFloat("ButtonRX0", 5);
  // The first visit logged "Something" too, so without this the check for its absence would fail.
  rt->log().clear();
  build();
  start();
  EXPECT_TRUE(logged("Nothing"));
  EXPECT_FALSE(logged("Something"));
  EXPECT_FLOAT_EQ(store().getFloat("ButtonRX0"), 5);
}

TEST_F(LayoutScreenTest, DraggingSelectsTheControlAndStoresItsPositionEveryFrame) {
  build();
  start();
  // Starting from default mode shows that selecting a control switches Choice back to 0.
  store().setFloat("Choice", 2);
  const Vec2 from = centre(3);
  in().pointerDown(kMousePointer, from);
  frame();
  EXPECT_EQ(gc::buttonIndex::i, 3);
  EXPECT_FLOAT_EQ(store().getFloat("Choice"), 0);
  EXPECT_TRUE(alphas[3]->gameObject().activeSelf());
  EXPECT_FALSE(alphas[8]->gameObject().activeSelf());
  // This is 50 pixels from the press, enough to begin the drag, and the control follows the full
  // distance: x goes from 430 to 460. The next move is also counted from the press point, so it
  // gives 480.
  in().pointerMove(kMousePointer, from + Vec2{30, 40});
  frame();
  EXPECT_TRUE(gc::buttonset::move);
  EXPECT_TRUE(logged("Begin Drag"));
  EXPECT_FLOAT_EQ(store().getFloat("ButtonX3"), from.x + 30);
  EXPECT_FLOAT_EQ(store().getFloat("ButtonY3"), from.y + 40);
  in().pointerMove(kMousePointer, from + Vec2{50, 60});
  frame();
  EXPECT_FLOAT_EQ(store().getFloat("ButtonX3"), from.x + 50);
  in().pointerUp(kMousePointer);
  frame();
  EXPECT_FALSE(gc::buttonset::move);
  EXPECT_TRUE(logged("End Drag"));
  EXPECT_TRUE(control(3).children()[0]->activeSelf()) << "the released control shows its marker";
  // Control 3's flag is its digit doubled. ButtonX22 would be control 2's, which nobody has
  // dragged.
  EXPECT_FLOAT_EQ(store().getFloat("ButtonX33"), 1);
  EXPECT_FLOAT_EQ(store().getFloat("ButtonZ3"), 0);
  EXPECT_FALSE(store().hasKey("ButtonX22"));

  // Selecting another control hides every marker before its own shows.
  drag(5, {});
  EXPECT_FALSE(control(3).children()[0]->activeSelf());
  EXPECT_TRUE(control(5).children()[0]->activeSelf());

  // The next start puts control 3 where it was left; the others stay where the scene has them.
  build();
  start();
  expectNear(position(3), {from.x + 50, from.y + 60, 0});
  expectNear(position(2), {authored(2).x, authored(2).y, 0});
}

TEST_F(LayoutScreenTest, OnlyAFlagOfExactlyOneRestoresAPosition) {
  // The values 0.5 and 2 show that the flag is compared with 1 and not just tested for being set.
  // The case that moves the control comes first, so the later ones also show that nothing carries
  // over from the earlier screen.
  const struct {
    float flag;
    bool moved;
  } cases[] = {{1, true}, {0.5f, false}, {2, false}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    // Control 4 stands at x = 540 in the scene, so 700 can only come from the store.
    store().setFloat("ButtonX4", 700);
    store().setFloat("ButtonY4", 500);
    store().setFloat("ButtonX44", c.flag);
    build();
    start();
    EXPECT_EQ(position(4).x == 700, c.moved);
  }
}

TEST_F(LayoutScreenTest, DefaultModeStartsEveryControlAtItsDefault) {
  build();
  start();
  drag(1, {{20, 0}});
  // Must follow the drag, since selecting a control sets Choice to 0. Control 6's changed default
  // shows that defaults are read from the store and not from the scene.
  store().setFloat("Choice", 2);
  store().setFloat("ButtonRX6", 900);
  store().setFloat("ButtonRY6", 450);
  rt->log().clear();
  build();
  start();
  EXPECT_TRUE(logged("else"));
  expectNear(position(1), {authored(1).x, authored(1).y, 0});
  expectNear(position(6), {900, 450, 0});
}

TEST_F(LayoutScreenTest, ControlEightsSlidersAloneFromTheFirstFrameAndAgainAfterOneSecond) {
  store().setFloat("t33", 1);
  store().setFloat("t3", 0.3f);
  build();
  auto onlyEightShown = [&] {
    for (int i = 0; i < gc::kControlCount; ++i) {
      EXPECT_EQ(alphas[static_cast<size_t>(i)]->gameObject().activeSelf(), i == 8) << i;
      EXPECT_EQ(scales[static_cast<size_t>(i)]->gameObject().activeSelf(), i == 8) << i;
    }
  };
  start();
  onlyEightShown();
  // Control 3's slider started before it was hidden: the control shows its saved opacity.
  EXPECT_NEAR(alphaOf(3), 0.3f, 1e-6);
  // A control selected within the first second gives way to the stand-in at 1 s.
  control(3).getComponent<gc::buttonIndex>()->brakedown(3);
  EXPECT_TRUE(alphas[3]->gameObject().activeSelf());
  frame(62);
  onlyEightShown();
}

// Control 9, 120 pixels wide, has its right edge 20 pixels short of the screen's. A drag begins once the
// pointer has moved 8 pixels, so each drag's first step is longer.
class ScreenEdgeTest : public LayoutScreenTest {
 protected:
  void SetUp() override {
    LayoutScreenTest::SetUp();
    build();
    start();
    control(9).getComponent<gc::buttonIndex>()->brakedown(9);
    scales[9]->volume->setValue(0.5f);  // its size slider, on show, sets it every frame
    frame();
    gc::place(&control(9), {1280 - 80, 300, 0});
  }
  float right() { return position(9).x + 60; }
};

TEST_F(ScreenEdgeTest, TheRightEdgeOnTheScreensWidthIsOutside) {
  auto& rect = *control(9).getComponent<engine::ui::RectTransform>();
  // A centre at 1220 puts the right edge at exactly 1280, which counts as outside; a hundredth of
  // a pixel less is inside. The lower limits differ: an edge at exactly 0 is still inside.
  gc::place(&control(9), {1280 - 60, 300, 0});
  EXPECT_FALSE(gc::mousedrag::IsRectTransformInsideSreen(rect));
  gc::place(&control(9), {1280 - 60.01f, 300, 0});
  EXPECT_TRUE(gc::mousedrag::IsRectTransformInsideSreen(rect));
  gc::place(&control(9), {1280 - 60.01f, 720 - 60, 0});
  EXPECT_FALSE(gc::mousedrag::IsRectTransformInsideSreen(rect)) << "the top edge on the height is outside";
  gc::place(&control(9), {60, 60, 0});
  EXPECT_TRUE(gc::mousedrag::IsRectTransformInsideSreen(rect)) << "left and bottom edges on 0 are inside";
}

TEST_F(ScreenEdgeTest, ARefusedMoveStaysShortOfTheEdgeAndTurnsBackAtOnce) {
  // The right edge goes from 1260 to 1270, stays there for two steps, then drops to 1255. The
  // pointer's refused 36 pixels need not be won back first.
  drag(9, {{10, 0}, {16, 0}, {20, 0}, {-15, 0}});
  // +10 is kept (10 px short), +16 would cross the edge and is refused, +20 as well,
  // and the way back follows the pointer from where the control stopped.
  EXPECT_NEAR(right(), 1280 - 10 - 15, 1e-3);
}

TEST_F(ScreenEdgeTest, AControlStoredOffTheScreenCanBeDraggedBack) {
  // The right edge starts at 1310. The step out is refused, the first step back reaches 1290 and
  // is taken although still outside, and the second ends at 1270.
  gc::place(&control(9), {1280 - 30, 300, 0});
  drag(9, {{10, 0}, {-20, 0}, {-20, 0}});
  EXPECT_NEAR(right(), 1280 + 30 - 40, 1e-3) << "moves out are refused, moves back are taken";
  drag(9, {{-10, 0}});
  EXPECT_NEAR(right(), 1280 - 20, 1e-3);
}

TEST_F(ScreenEdgeTest, TheTestUsesTheCurrentScreenSize) {
  // The control's right edge at 1260 fitted the 1280 wide screen but not this one; at centre 900
  // the edge is at 960 and fits again.
  engine::ui::setScreenSize({1000, 720});
  auto& rect = *control(9).getComponent<engine::ui::RectTransform>();
  EXPECT_FALSE(gc::mousedrag::IsRectTransformInsideSreen(rect));
  gc::place(&control(9), {900, 300, 0});
  EXPECT_TRUE(gc::mousedrag::IsRectTransformInsideSreen(rect));
}

// A session that drags every control and resets writes all 112 keys of the layout,
// each spelt exactly.
TEST_F(LayoutScreenTest, ASessionWritesEveryKeyOfTheLayout) {
  build();
  start();
  // Twenty pixels is past the 8 that begin a drag and leaves every control on the screen.
  for (int i = 0; i < gc::kControlCount; ++i) drag(i, {{0, 20}});
  reset->resetButton();
  std::vector<std::string> keys = {"Choice", "Reset"};
  // Each digit adds eight value keys and three flag keys, so 2 + 10 * 11 = 112.
  for (char d = '0'; d <= '9'; ++d) {
    const std::string one(1, d), two(2, d);
    for (const char* p : {"ButtonX", "ButtonY", "ButtonZ", "ButtonRX", "ButtonRY", "ButtonRZ", "t", "s"})
      keys.push_back(p + one);
    for (const char* p : {"ButtonX", "t", "s"}) keys.push_back(p + two);
  }
  ASSERT_EQ(keys.size(), 112u);
  for (const std::string& k : keys) EXPECT_TRUE(store().hasKey(k)) << k;
}

}  // namespace controls_test
