#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/core/runtime.hpp"
#include "engine/desktop/png_reader.hpp"
#include "engine/desktop/window.hpp"
#include "engine/render/render.hpp"
#include "engine/services/ad_service.hpp"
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
  // The renderer's figures come from a longer run of this street (docs/PERFORMANCE.md).
  options.screenshotAfterSeconds = std::getenv("KERB_SHOT_AFTER") ? std::atof(std::getenv("KERB_SHOT_AFTER")) : 1.0;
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

TEST(WindowRender, AMapCameraInItsCornerBannersAndTheFrameOverlayDrawOverTheView) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  engine::core::Runtime rt;
  rt.log().setEcho(false);
  engine::render::registerComponents();
  engine::ui::registerComponents();
  game::art::registerArt();
  auto scene = arttest::makeShowcase();
  // The overhead map: an orthographic camera looking down at the marker over the bus,
  // drawn after the main view into the top-right quarter.
  engine::core::GameObject& marker = scene->createObject("Marker");
  marker.transform().setLocalPosition({1.8f, 20, 2});
  auto& markerRenderer = marker.addComponent<engine::render::MeshRenderer>();
  markerRenderer.mesh = "map_marker";
  markerRenderer.materialName = "art_map_marker";
  engine::core::GameObject& mapObject = scene->createObject("MapCamera");
  mapObject.transform().setLocalPosition({1.8f, 60, 2});
  mapObject.transform().setLocalRotation(engine::core::Quat::euler({90, 0, 0}));
  auto& map = mapObject.addComponent<engine::render::Camera>();
  map.orthographic = true;
  map.orthographicSize = 25;
  map.depth = 1;
  map.clear = "color";
  map.viewportPosition = {0.7f, 0.55f};
  map.viewportSize = {0.28f, 0.3f};
  rt.scenes().setActive(std::move(scene));
  auto& ads = rt.service<engine::services::AdService>();
  ads.setIdentifiers({"app", "tl", "tr", "bl", "banner-bottom-left", "inter", "rewarded", "strata"});
  ads.initialize();
  ads.showBanner(engine::services::Corner::BL);

  const std::string dir =
      std::getenv("KERB_SHOT_DIR") ? std::getenv("KERB_SHOT_DIR") : std::filesystem::temp_directory_path().string();
  const std::string shot = dir + "/art_map_and_overlays.png";
  engine::desktop::WindowOptions options;
  options.mute = true;
  options.showFrameStats = true;
  options.screenshotFile = shot;
  options.screenshotAfterSeconds = 1.0;
  ASSERT_EQ(engine::desktop::runWindow(rt, options), engine::desktop::kExitOk);
  const engine::desktop::Image image = desktoptest::readPng(shot);
  // Seen from above, the map's corner is grass where the main view shows a building.
  const Rgb mapCorner = at(image, 0.705f, 1 - 0.56f);
  EXPECT_GT(mapCorner.g, mapCorner.r + 30) << mapCorner.r << "," << mapCorner.g << "," << mapCorner.b;
  EXPECT_GT(mapCorner.g, mapCorner.b + 30) << mapCorner.r << "," << mapCorner.g << "," << mapCorner.b;
  // The marker over the bus is cyan in the middle of the map.
  const Rgb markerPixel = at(image, 0.84f, 1 - 0.70f);
  EXPECT_GT(markerPixel.b, 200);
  EXPECT_GT(markerPixel.g, 180);
  EXPECT_LT(markerPixel.r, 120);
  // The bottom-left banner's placeholder panel, yellow.
  const Rgb banner = at(image, 5.0f / 1280, 1 - 5.0f / 720);
  EXPECT_GT(banner.r, 200);
  EXPECT_LT(banner.b, 150);
  // The overlay's dark panel in the top-left corner.
  const Rgb overlay = at(image, 0.012f, 0.02f);
  EXPECT_LT(overlay.r + overlay.g + overlay.b, 300);
}

}  // namespace
