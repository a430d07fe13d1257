/*
 * Checks how imageQuads cuts a four-cornered image into textured quads when it is drawn plain,
 * partly filled or nine-sliced. The tests hand it corners and an ImageShape, then read back the
 * corners and uvs of the resulting quads. Corner 0 of a quad is read as its low end and corner 2
 * as the opposite one, so widths, heights and texture spans come from the difference between the
 * two. Where many pieces come back, their summed area is compared with the area they should cover.
 */
#include "engine/desktop/image_geometry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace engine::desktop;
using engine::core::Vec2;
using engine::ui::FillMethod;

// Spans 200 by 100 with its centre at (200, 100), and low y is the bottom. The figures expected
// further down rest on these numbers.
const Corners kRect = {Vec2{100, 50}, Vec2{300, 50}, Vec2{300, 150}, Vec2{100, 150}};

// Shoelace formula, with (i + 1) % 4 closing the loop from corner 3 back to corner 0. For kRect
// the four terms are -10000, 30000, 30000 and -10000; half of their sum is 20000. The absolute
// value makes the winding direction irrelevant.
float area(const TexturedQuad& q) {
  float a = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = q.corners[static_cast<std::size_t>(i)], n = q.corners[static_cast<std::size_t>((i + 1) % 4)];
    a += p.x * n.y - n.x * p.y;
  }
  return std::fabs(a) / 2;
}

// Overlapping quads count twice here, so the total moves away from the expected area for an
// overlap as well as for a gap.
float totalArea(const std::vector<TexturedQuad>& quads) {
  float a = 0;
  for (const auto& q : quads) a += area(q);
  return a;
}

TEST(ImageGeometry, HorizontalAndVerticalFillsCropFromTheirOrigin) {
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    ScreenRect expected;
  };
  // Origin 0 keeps the low end and origin 1 the high end: a quarter of 200 is 50, so the second
  // case starts at 300 - 50 = 250.
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.25f, {100, 50, 50, 100}},
      {FillMethod::Horizontal, 1, 0.25f, {250, 50, 50, 100}},
      {FillMethod::Vertical, 0, 0.5f, {100, 50, 200, 50}},
      {FillMethod::Vertical, 1, 0.5f, {100, 100, 200, 50}},
  };
  for (const Case& c : cases) {
    ImageShape shape;
    shape.fill = c.method;
    shape.origin = c.origin;
    shape.amount = c.amount;
    const auto quads = imageQuads(kRect, {}, shape);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].corners[0].x, c.expected.x);
    EXPECT_FLOAT_EQ(quads[0].corners[0].y, c.expected.y);
    EXPECT_FLOAT_EQ(quads[0].corners[2].x, c.expected.x + c.expected.width);
    EXPECT_FLOAT_EQ(quads[0].corners[2].y, c.expected.y + c.expected.height);
    // The texture is cropped with the rect, not squeezed.
    EXPECT_FLOAT_EQ(quads[0].uvs[2].x - quads[0].uvs[0].x, c.expected.width / 200);
  }
  // An amount of zero must give no quads at all, not one of zero width.
  ImageShape empty;
  empty.fill = FillMethod::Horizontal;
  empty.amount = 0;
  EXPECT_TRUE(imageQuads(kRect, {}, empty).empty());
}

TEST(ImageGeometry, RadialFillSweepsItsShareOfTheTurn) {
  // The sweep is by angle: eighths of a turn end at a side's middle or a corner, where
  // the covered area is that share of the rect.
  for (float amount : {0.125f, 0.25f, 0.5f, 0.875f, 1.0f}) {
    ImageShape shape;
    shape.fill = FillMethod::Radial360;
    shape.amount = amount;
    EXPECT_NEAR(totalArea(imageQuads(kRect, {}, shape)), 200 * 100 * amount, 1) << amount;
  }
  ImageShape tenth;
  tenth.fill = FillMethod::Radial360;
  tenth.amount = 0.1f;
  tenth.clockwise = false;
  // From the bottom middle, a tenth of a turn anticlockwise ends 36 degrees round, on
  // the bottom edge, at x = 200 + 100 * tan(36) on this 200 pixel wide rect.
  const auto quads = imageQuads(kRect, {}, tenth);
  ASSERT_EQ(quads.size(), 1u);
  // The angle is measured as if the rect were square: 36 degrees moves the end by tan(36) of the
  // half width, about 72.7 pixels, although the half height is only 50.
  EXPECT_NEAR(quads[0].corners[2].x, 200 + 100 * std::tan(36 * engine::core::kDegToRad), 0.01);
  EXPECT_NEAR(quads[0].corners[2].y, 50, 0.01);
}

TEST(ImageGeometry, RadialFillStartsAtItsOriginAndTurnsItsWay) {
  ImageShape shape;
  shape.fill = FillMethod::Radial360;
  shape.amount = 0.25f;
  shape.origin = 2;  // top
  shape.clockwise = true;
  // A quarter turn clockwise from the top covers the top right quarter, x from 200 and y from 100.
  // The centre point lies exactly on both limits, hence the small slack.
  for (const auto& q : imageQuads(kRect, {}, shape))
    for (const Vec2& p : q.corners) {
      EXPECT_GE(p.x, 200 - 0.01f);
      EXPECT_GE(p.y, 100 - 0.01f);
    }
}

TEST(ImageGeometry, NineSliceKeepsBordersAndStretchesTheMiddle) {
  ImageShape shape;
  shape.sliced = true;
  for (float& b : shape.borderPixels) b = 20;
  for (float& b : shape.borderUv) b = 0.25f;
  const auto quads = imageQuads(kRect, {}, shape);
  ASSERT_EQ(quads.size(), 9u);
  const TexturedQuad& corner = quads[0];
  EXPECT_FLOAT_EQ(corner.corners[2].x - corner.corners[0].x, 20);
  EXPECT_FLOAT_EQ(corner.uvs[2].x, 0.25f);
  // Index 4 is the centre of the three by three grid. It keeps what the borders leave: 200 - 2 *
  // 20 = 160 pixels, and 1 - 2 * 0.25 = 0.5 of the texture.
  const TexturedQuad& middle = quads[4];
  EXPECT_FLOAT_EQ(middle.corners[2].x - middle.corners[0].x, 160);
  EXPECT_FLOAT_EQ(middle.uvs[2].x - middle.uvs[0].x, 0.5f);
  EXPECT_NEAR(totalArea(quads), 200 * 100, 0.5);
}

TEST(ImageGeometry, BordersWiderThanASmallPanelShrinkToFit) {
  ImageShape shape;
  shape.sliced = true;
  // Two borders of 80 need 160 pixels but the rect is 100 high, so each is cut to 50. Without that
  // the top and bottom pieces would overlap and the area would exceed the rect's.
  for (float& b : shape.borderPixels) b = 80;
  for (float& b : shape.borderUv) b = 0.3f;
  const auto quads = imageQuads(kRect, {}, shape);
  EXPECT_NEAR(totalArea(quads), 200 * 100, 0.5);
  for (const auto& q : quads) EXPECT_LE(q.corners[2].y - q.corners[0].y, 50.01f);
}

TEST(ImageGeometry, ASlicedBarFillsWithItsRoundedEndsKept) {
  ImageShape shape;
  shape.sliced = true;
  shape.fill = FillMethod::Horizontal;
  for (float& b : shape.borderPixels) b = 20;
  for (float& b : shape.borderUv) b = 0.25f;
  for (int origin : {0, 1}) {
    shape.origin = origin;
    // Half of 200 leaves a bar 100 wide, sliced as 20 + 60 + 20, so all nine pieces remain.
    shape.amount = 0.5f;
    const auto quads = imageQuads(kRect, {}, shape);
    ASSERT_EQ(quads.size(), 9u);
    // The whole sprite's width of texture spans the filled half, ends unstretched.
    float left = 1e9f, right = -1e9f;
    for (const auto& q : quads) {
      left = std::min(left, q.corners[0].x);
      right = std::max(right, q.corners[2].x);
    }
    EXPECT_FLOAT_EQ(left, origin == 0 ? 100 : 200);
    EXPECT_FLOAT_EQ(right, origin == 0 ? 200 : 300);
    EXPECT_FLOAT_EQ(quads[0].corners[2].x - quads[0].corners[0].x, 20);
    EXPECT_FLOAT_EQ(quads[0].uvs[0].x, 0);
    EXPECT_FLOAT_EQ(quads[8].uvs[2].x, 1);
  }
  // Barely begun, the ends shrink together into a small rounded bar.
  shape.origin = 0;
  // Filled to 10 pixels, the bar is narrower than its two 20 pixel borders together, yet the
  // pieces must still cover exactly 10 by 100.
  shape.amount = 0.05f;
  const auto quads = imageQuads(kRect, {}, shape);
  EXPECT_NEAR(totalArea(quads), 10 * 100, 0.5);
  shape.amount = 0;
  EXPECT_TRUE(imageQuads(kRect, {}, shape).empty());
}

TEST(ImageGeometry, ARotatedRectKeepsItsCorners) {
  // Turned a quarter, the first edge runs along y. The exact comparison fails if the quad is
  // rebuilt from the bounds or its corners come back in another order.
  const Corners turned = {Vec2{0, 0}, Vec2{0, 100}, Vec2{-100, 100}, Vec2{-100, 0}};
  const auto quads = imageQuads(turned, {}, ImageShape{});
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].corners, turned);
}

}  // namespace
