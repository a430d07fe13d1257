/*
 * Draws the loading view once into a real window, copies the frame back and judges background and
 * label by their pixels. The window has to stay open while the frame is drawn and read; the checks
 * afterwards need only the copied image.
 */
#include "engine/desktop/loading_view.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/desktop/font_atlas.hpp"
#include "engine/desktop/frame_capture.hpp"
#include "engine/desktop/sdl_window.hpp"
#include "engine/desktop/ui_painter.hpp"
#include "engine/desktop/window.hpp"

namespace {

using engine::desktop::Image;

// Red, green and blue added up, 0 to 765, with alpha left out. The caller keeps x and y inside the
// image.
int brightness(const Image& image, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + x) * 4;
  return image.rgba[at] + image.rgba[at + 1] + image.rgba[at + 2];
}

// Needs a display; scripts/screenshot-check.sh runs it under xvfb-run.
TEST(LoadingView, FillsTheWindowWithThePanelColourAndCentresItsLabel) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  engine::desktop::WindowOptions options;
  options.width = 640;
  options.height = 360;
  engine::desktop::SdlWindow window;
  std::string error;
  ASSERT_EQ(window.open(options, error), engine::desktop::kExitOk) << error;
  // Declared outside the block so the copy outlives the painter and fonts, which are gone before
  // the window closes.
  Image shot;
  {
    engine::desktop::FontLibrary fonts;
    engine::desktop::UiPainter painter;
    int width = 0, height = 0;
    window.drawableSize(width, height);
    engine::desktop::drawLoadingView(painter, fonts, width, height);
    shot = engine::desktop::readBackBuffer(width, height);
    painter.release();
  }
  window.close();
  ASSERT_EQ(shot.width, 640);
  const std::size_t corner = 0;
  EXPECT_NEAR(shot.rgba[corner], 13, 3);
  EXPECT_NEAR(shot.rgba[corner + 2], 31, 3);
  int lit = 0, litOffCentre = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      // 600 is an average of 200 per channel, far above the dark panel, so only bright label
      // pixels count.
      if (brightness(shot, x, y) < 600) continue;
      ++lit;
      // For 640 by 360 this allows rows 120 to 240 and columns 160 to 480.
      if (y < shot.height / 3 || y > shot.height * 2 / 3 || x < shot.width / 4 || x > shot.width * 3 / 4)
        ++litOffCentre;
    }
  EXPECT_GT(lit, 300) << "the label is drawn";
  EXPECT_EQ(litOffCentre, 0) << "the label sits in the middle of the window";
}

}  // namespace
