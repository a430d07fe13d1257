/*
 * Checks which images may go into the painter's shared image array and how many draw calls a mix
 * of images, rects and texts takes. The first test asks UiImageArray::fits alone and needs no
 * window. The second registers textures by name, looks up their slots and draws frames between
 * begin and end, reading drawCalls after each end.
 */
#include "engine/desktop/ui_painter.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/runtime.hpp"
#include "engine/desktop/playback_window.hpp"
#include "engine/desktop/ui_image_array.hpp"
#include "engine/render/texture.hpp"

namespace {

using namespace engine;
using desktop::UiImageArray;

// The defaults describe a texture that fits when its size does, so a case has to name only what
// spoils it.
render::Texture texture(int w, int h, bool smooth = true, bool repeat = false) {
  render::Texture t(w, h, {1, 1, 1, 1});
  t.smooth = smooth;
  t.repeat = repeat;
  return t;
}

TEST(UiImageArray, HoldsSmoothClampedImagesWithPowerOfTwoSidesUpToALayer) {
  struct Case {
    render::Texture texture;
    bool fits;
  };
  // The refusals in turn: a side over 128, a side that is no power of two, no smoothing, and
  // repeating.
  const Case cases[] = {
      {texture(128, 128), true},
      {texture(64, 32), true},
      {texture(1, 1), true},
      {texture(256, 128), false},
      {texture(96, 64), false},
      {texture(64, 64, false), false},
      {texture(64, 64, true, true), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UiImageArray::fits(c.texture), c.fits) << c.texture.width << "x" << c.texture.height;
}

desktop::Corners square(float x) { return {core::Vec2{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}}; }

// Buttons draw an image, then a label, then the next image: with the images in the array,
// only a change of glyph atlas (another font or size) starts another draw call.
TEST(UiPainter, ImagesOfTheArrayJoinTheTextsBetweenThemInOneCall) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  desktop::PlaybackWindow window;
  std::string error;
  ASSERT_EQ(window.open({}, error), desktop::kExitOk) << error;
  core::Runtime rt;
  ASSERT_EQ(render::textures().add("test.ui_round", texture(128, 128)), "");
  ASSERT_EQ(render::textures().add("test.ui_bar", texture(64, 32)), "");
  ASSERT_EQ(render::textures().add("test.ui_tiles", texture(64, 64, true, true)), "");
  {
    // The inner block ends the painter and fonts while the window is still open.
    desktop::UiPainter painter;
    desktop::FontLibrary fonts;
    const UiImageArray::Slot* round = painter.imageSlot("test.ui_round");
    const UiImageArray::Slot* bar = painter.imageSlot("test.ui_bar");
    // imageSlot returns null for an image that is not in the array, so both are checked before
    // their fields are read.
    ASSERT_TRUE(round && bar);
    EXPECT_NE(round->layer, bar->layer);
    EXPECT_NE(round->layer, UiImageArray::kWhite);
    // The scales are the share of a 128 by 128 layer that the image takes up: 64 / 128 and 32 /
    // 128.
    EXPECT_FLOAT_EQ(bar->uScale, 0.5f);
    EXPECT_FLOAT_EQ(bar->vScale, 0.25f);
    // This one repeats, so it gets no slot although its size would fit.
    EXPECT_EQ(painter.imageSlot("test.ui_tiles"), nullptr);
    const desktop::Corners uv = square(0);
    const desktop::TextBox box{0, 0, 200, 40};
    painter.begin(320, 180);
    painter.arrayQuad(square(0), uv, {1, 1, 1, 1}, round->layer);
    painter.text(fonts.font("DejaVuSans", 20), "Play", box, {0, 0, 0, 1});
    painter.arrayQuad(square(20), uv, {1, 1, 1, 1}, bar->layer);
    painter.rect({40, 0, 10, 10}, {1, 0, 0, 1});
    painter.text(fonts.font("DejaVuSans", 20), "Menu", box, {0, 0, 0, 1});
    painter.end();
    // Two images on different layers, a plain rect and two texts of one font share a single call.
    EXPECT_EQ(painter.drawCalls(), 1);
    painter.begin(320, 180);
    painter.text(fonts.font("DejaVuSans", 20), "Play", box, {0, 0, 0, 1});
    painter.arrayQuad(square(0), uv, {1, 1, 1, 1}, round->layer);
    painter.text(fonts.font("DejaVuSans-Bold", 20), "Menu", box, {0, 0, 0, 1});
    painter.end();
    // The first text and the image share a call; the bold text starts the second.
    EXPECT_EQ(painter.drawCalls(), 2) << "another font's atlas is another call";
    painter.release();
  }
}

}  // namespace
