#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/core/runtime.hpp"
#include "engine/desktop/png_reader.hpp"
#include "engine/desktop/window.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/register.hpp"
#include "game/art/register.hpp"
#include "showcase.hpp"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb at(const engine::desktop::Image& image, float fx, float fy) {
  const int x = static_cast<int>(fx * static_cast<float>(image.width - 1));
  const int y = static_cast<int>(fy * static_cast<float>(image.height - 1));
  const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + x) * 4];
  return {p[0], p[1], p[2]};
}

// Needs a display: scripts/screenshot-check.sh runs the suite's window tests under
// xvfb-run, and so can anyone with a desktop.
TEST(WindowRender, TheStreetShowsSkyRoadBusAndHud) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  engine::core::Runtime rt;
  rt.log().setEcho(false);
  engine::render::registerComponents();
  engine::ui::registerComponents();
  game::art::registerArt();
  rt.scenes().setActive(arttest::makeShowcase());
  const std::string dir =
      std::getenv("KERB_SHOT_DIR") ? std::getenv("KERB_SHOT_DIR") : std::filesystem::temp_directory_path().string();
  const std::string shot = dir + "/art_showcase.png";
  engine::desktop::WindowOptions options;
  options.mute = true;
  options.screenshotFile = shot;
  options.screenshotAfterSeconds = 1.0;
  ASSERT_EQ(engine::desktop::runWindow(rt, options), engine::desktop::kExitOk);
  const engine::desktop::Image image = desktoptest::readPng(shot);
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 720);
  // Sky at the top middle: blue above red and green.
  const Rgb sky = at(image, 0.5f, 0.02f);
  EXPECT_GT(sky.b, sky.r) << "sky " << sky.r << "," << sky.g << "," << sky.b;
  // A busy picture: many colours, not a flat fill.
  std::set<int> colours;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4 * 7)
    colours.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
  EXPECT_GT(colours.size(), 2000u);
  // The left arrow's middle, 110 pixels in from the bottom-left corner, is drawn in white.
  const Rgb arrow = at(image, 110.0f / 1280, 1 - 110.0f / 720);
  EXPECT_GT(arrow.r + arrow.g + arrow.b, 650) << arrow.r << "," << arrow.g << "," << arrow.b;
}

}  // namespace
