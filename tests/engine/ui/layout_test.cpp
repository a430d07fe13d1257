/*
 * Checks where rects land for given anchors, pivots, sizes and screen sizes. The expected numbers
 * rest on a starting screen of 1280 by 720 with the origin at the bottom left. Rect queries are
 * tried before the scene starts and straight after a change, while transform positions are mostly
 * read after a frame, whose layout pass moves them. The two must agree, since a transform sits at
 * its rect's pivot.
 */
#include <gtest/gtest.h>

#include "ui_fixture.hpp"

using namespace uitest;
using engine::ui::Rect;
using engine::ui::RectTransform;

namespace {

class LayoutTest : public UiTest {
 protected:
  // Builds a rect from the full set of layout values, under the canvas when no parent is given.
  // Unlike panel() it adds no image, so these objects have only their layout.
  RectTransform& rect(const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta,
                      Vec2 anchored, GameObject* parent = nullptr) {
    GameObject& o = scene->createObject(name, parent ? parent : canvasObject);
    auto& r = o.addComponent<RectTransform>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.sizeDelta = sizeDelta;
    r.setAnchoredPosition(anchored);
    return r;
  }
};

TEST_F(LayoutTest, AnchorsPlaceRectsOnTheScreen) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect expected;
  };
  // An anchor is a fraction of the parent, and where the two anchors differ sizeDelta is added to
  // the span between them. The top-right case puts its pivot at (1280 - 10, 720 - 20) = (1270,
  // 700), less the size gives (1170, 650). The bar is 1280 - 40 = 1240 wide, and its top at 720 -
  // 10 = 710 less 60 gives y 650.
  const Case cases[] = {
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {1170, 650, 100, 50}},
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {540, 310, 200, 100}},
      {"full width bar", {0, 1}, {1, 1}, {0.5f, 1}, {-40, 60}, {0, -10}, {20, 650, 1240, 60}},
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {0, 0}, {50, 50, 1180, 620}},
  };
  for (const Case& c : cases) {
    RectTransform& r = rect(c.name, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchored);
    EXPECT_EQ(r.screenRect(), c.expected) << c.name;
  }
}

TEST_F(LayoutTest, AnchoredRectsFollowTheScreenSize) {
  RectTransform& pause = rect("Pause", {1, 1}, {1, 1}, {1, 1}, {80, 80}, {-10, -10});
  RectTransform& bar = rect("Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 0});
  start();
  engine::ui::setScreenSize({800, 480});
  // The corner stays 10 from both edges: 800 - 10 - 80 = 710 and 480 - 10 - 80 = 390.
  EXPECT_EQ(pause.screenRect(), (Rect{710, 390, 80, 80}));
  EXPECT_EQ(bar.screenRect(), (Rect{0, 0, 800, 40}));
  EXPECT_EQ(pause.anchoredPosition(), (Vec2{-10, -10}));
  // The frame's layout pass moves the transforms too, not only the rect queries.
  engine::ui::setScreenSize({1000, 500});
  frame();
  // With the pivot at the top-right corner, the position is that corner: 1000 - 10 = 990.
  EXPECT_FLOAT_EQ(pause.transform().position().x, 990);
  EXPECT_FLOAT_EQ(pause.transform().position().y, 490);
}

TEST_F(LayoutTest, MovingTheTransformMovesTheRect) {
  RectTransform& control = rect("Control", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {200, 200});
  start();
  // Anchored at the canvas's origin, the rect takes the position unchanged as its anchored one;
  // half its size comes off for the corner, 350 - 50 = 300.
  control.transform().setPosition({350, 120, 0});
  EXPECT_EQ(control.anchoredPosition(), (Vec2{350, 120}));
  EXPECT_EQ(control.screenRect(), (Rect{300, 70, 100, 100}));
  control.setAnchoredPosition({500, 500});
  EXPECT_FLOAT_EQ(control.transform().position().x, 500);
}

TEST_F(LayoutTest, TheTransformPlacesARectUntilAnAnchoredPositionIsGiven) {
  GameObject& o = scene->createObject("Free", canvasObject);
  // Set before the rect exists and never followed by setAnchoredPosition, so the rect must adopt
  // it.
  o.transform().setLocalPosition({-40, 30, 0});
  auto& r = o.addComponent<RectTransform>();
  r.sizeDelta = {20, 20};
  start();
  // From the canvas centre (640, 360) the pivot is at (600, 390), and half of 20 comes off each
  // axis.
  EXPECT_EQ(r.screenRect(), (Rect{590, 380, 20, 20}));
  EXPECT_EQ(r.anchoredPosition(), (Vec2{-40, 30}));
}

TEST_F(LayoutTest, ChildrenLayOutInTheirParentsRect) {
  RectTransform& panel = rect("Panel", {0, 0}, {0, 0}, {0, 0}, {400, 200}, {100, 100});
  RectTransform& inner = rect("Inner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, &panel.gameObject());
  RectTransform& dot = rect("Dot", {1, 0}, {1, 0}, {1, 0}, {10, 10}, {0, 0}, &inner.gameObject());
  // Inner loses 10 on each side of the panel's (100, 100, 400, 200), and Dot sits in Inner's
  // bottom-right corner: 490 - 10 = 480.
  EXPECT_EQ(inner.screenRect(), (Rect{110, 110, 380, 180}));
  EXPECT_EQ(dot.screenRect(), (Rect{480, 110, 10, 10}));
  // Changes the grandparent only; Dot must move right by the 200 gained, with no frame run.
  panel.sizeDelta = {600, 200};
  EXPECT_EQ(dot.screenRect(), (Rect{680, 110, 10, 10}));
}

// The frame lays each rect out once: a grandchild must still see its parent's new
// size and the new screen that frame, and a change after the frame is seen at once.
TEST_F(LayoutTest, TheFramePassCarriesParentChangesDownNestedRects) {
  RectTransform& panel = rect("Panel", {1, 1}, {1, 1}, {1, 1}, {400, 200}, {-10, -10});
  RectTransform& inner = rect("Inner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, &panel.gameObject());
  RectTransform& dot = rect("Dot", {1, 0}, {1, 0}, {1, 0}, {10, 10}, {0, 0}, &inner.gameObject());
  start();
  // The panel's right edge is 1270 and Inner's 1260; the bottoms are 510 and 520. Dot's pivot is
  // its bottom-right corner.
  EXPECT_FLOAT_EQ(dot.transform().position().x, 1260);
  EXPECT_FLOAT_EQ(dot.transform().position().y, 520);
  engine::ui::setScreenSize({800, 480});
  panel.sizeDelta = {600, 200};
  frame();
  // Both changes land in one frame: right edge 800 - 10 - 10 = 780, bottom 480 - 10 - 200 + 10 =
  // 280.
  EXPECT_FLOAT_EQ(dot.transform().position().x, 780);
  EXPECT_FLOAT_EQ(dot.transform().position().y, 280);
  panel.sizeDelta = {300, 200};
  EXPECT_EQ(inner.screenRect(), (Rect{500, 280, 280, 180}));
  EXPECT_EQ(dot.screenRect(), (Rect{770, 280, 10, 10}));
}

TEST_F(LayoutTest, WorldCornersRunFromBottomLeftRoundAndFollowScale) {
  RectTransform& r = rect("Control", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 60}, {200, 100});
  // Halves 100 by 60 to 50 by 30 about (200, 100), giving x 175 to 225 and y 85 to 115. The z
  // scale has no effect on a flat rect.
  r.transform().setLocalScale({0.5f, 0.5f, 0.4166667f});
  auto c = r.worldCorners();
  EXPECT_EQ(c[0], (engine::core::Vec3{175, 85, 0}));
  EXPECT_EQ(c[1], (engine::core::Vec3{175, 115, 0}));
  EXPECT_EQ(c[2], (engine::core::Vec3{225, 115, 0}));
  EXPECT_EQ(c[3], (engine::core::Vec3{225, 85, 0}));
}

TEST_F(LayoutTest, AReferenceResolutionScalesTheCanvas) {
  canvas->referenceResolution = {640, 360};
  RectTransform& r = rect("Corner", {1, 0}, {1, 0}, {1, 0}, {100, 50}, {0, 0});
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
  EXPECT_EQ(r.screenRect(), (Rect{1080, 0, 200, 100}));
  // At 1 the height alone decides: 1440 / 360 = 4, while the width ratio stays 1280 / 640 = 2.
  canvas->matchWidthOrHeight = 1;
  engine::ui::setScreenSize({1280, 1440});
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 4);
  canvas->matchWidthOrHeight = 0.5f;
  // Halfway between ratios 2 and 4 is their geometric mean, the square root of 8, not 3.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.8284271f);
  // Outside the 0 to 1 range between width and height, which validate() must report.
  canvas->matchWidthOrHeight = 2;
  EXPECT_FALSE(canvas->validate().empty());
}

}  // namespace
