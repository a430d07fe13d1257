/*
 * Renders a small street of boxes in a real window and follows it through three states: drawn
 * apart, merged after holding still, and with one box moved away. For each state the test runs
 * frames, takes a screenshot and reads the opaque call count of the last frame. The screenshots
 * pass through PNG files in the temporary directory and are compared once the runtime is gone.
 */
#include "engine/desktop/static_batches.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/desktop/playback_window.hpp"
#include "engine/desktop/png_reader.hpp"
#include "engine/render/render.hpp"

namespace {

using namespace engine;
using core::Vec3;

std::string shotPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("kerb_static_" + name + ".png")).string();
}

// The largest gap in a single byte, 0 to 255, with alpha included. The loop ends with the shorter
// of the two buffers.
int largestDifference(const desktop::Image& a, const desktop::Image& b) {
  int most = 0;
  for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
    most = std::max(most, std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i])));
  return most;
}

// The pixel at (X, Y) counted from the top-left corner.
const std::uint8_t* pixel(const desktop::Image& image, int x, int y) {
  return &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + x) * 4];
}

// A street of still boxes of six shapes in two colours, seen from behind: once they have
// held still they draw as one merged batch, in the same picture; a box that moves leaves
// the batch and is drawn where it went.
TEST(StaticBatches, StillSceneryMergesWithoutChangingThePictureAndAMovedPieceLeaves) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  desktop::PlaybackWindow window;
  std::string error;
  ASSERT_EQ(window.open({}, error), desktop::kExitOk) << error;
  // Points into the scene, so it is used only inside the block that holds the runtime.
  render::MeshRenderer* moved = nullptr;
  {
    core::Runtime rt;
    rt.log().setEcho(false);
    window.attach(rt);
    auto scene = std::make_unique<core::Scene>("street", 0);
    auto& eye = scene->createObject("eye").addComponent<render::Camera>();
    eye.clear = "color";
    eye.clearColor = {0.1f, 0.1f, 0.1f, 1};
    eye.transform().setPosition({20, 3, -12});
    for (int i = 0; i < 12; ++i) {
      const std::string mesh = "test.static_box" + std::to_string(i % 6);
      // Twelve boxes share six meshes, so box 6 finds the mesh that box 0 added.
      if (!render::meshes().has(mesh)) {
        ASSERT_EQ(render::meshes().add(mesh, render::makeBox({1, 1.0f + 0.3f * static_cast<float>(i % 6), 1})), "");
      }
      auto& r = scene->createObject("box" + std::to_string(i)).addComponent<render::MeshRenderer>();
      r.mesh = mesh;
      // Boxes i and i + 6 share a shape and are both even or both odd, so each shape comes in a
      // single colour.
      r.material().color = i % 2 ? core::Color{0.9f, 0.3f, 0.2f, 1} : core::Color{0.2f, 0.5f, 0.9f, 1};
      // Four boxes to a row, 2.5 apart and centred on the camera's x of 20; the rows stand at z 0,
      // 3 and 6.
      r.transform().setPosition({20 + static_cast<float>(i % 4) * 2.5f - 3.75f, 0.5f, static_cast<float>(i / 4) * 3});
      // Box 1 is odd and therefore red, which the last check relies on.
      if (i == 1) moved = &r;
    }
    rt.scenes().setActive(std::move(scene));
    const render::Renderer& renderer = *rt.findService<render::Renderer>();
    window.frame(rt, 1.0 / 60);
    ASSERT_EQ(window.screenshot(shotPath("apart")), "");
    EXPECT_EQ(renderer.lastFrame().opaqueCalls, 6) << "one instanced call per shape";
    // Two frames beyond kSettleFrames, so the merge has taken place by the time the call count is
    // read.
    for (int i = 0; i < desktop::StaticBatches::kSettleFrames + 2; ++i) window.frame(rt, 1.0 / 60);
    ASSERT_EQ(window.screenshot(shotPath("merged")), "");
    EXPECT_EQ(renderer.lastFrame().opaqueCalls, 1) << "the still boxes are one batch";
    moved->transform().setPosition({20, 4, 0});
    window.frame(rt, 1.0 / 60);
    ASSERT_EQ(window.screenshot(shotPath("moved")), "");
    EXPECT_EQ(renderer.lastFrame().opaqueCalls, 2) << "the moved box draws on its own, the rest stay merged";
    // The window outlives the runtime, so it lets go of it before the block ends.
    window.detach();
  }
  const desktop::Image apart = desktoptest::readPng(shotPath("apart"));
  const desktop::Image merged = desktoptest::readPng(shotPath("merged"));
  // Merging may shift a channel by rounding, but by no more than 2 of 255.
  EXPECT_LE(largestDifference(apart, merged), 2);
  const desktop::Image after = desktoptest::readPng(shotPath("moved"));
  EXPECT_GT(largestDifference(merged, after), 100);
  // The moved box, red, now hangs above the middle of the street.
  const std::uint8_t* p = pixel(after, after.width / 2, after.height * 42 / 100);
  // Red over twice the blue rules out the grey background, where the two are equal, and the blue
  // boxes, where blue is the stronger.
  EXPECT_GT(p[0], 2 * p[2]) << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
}

}  // namespace
