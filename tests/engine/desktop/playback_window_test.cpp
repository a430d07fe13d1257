/*
 * Checks that PlaybackWindow draws the frames it is handed and saves the latest one as a PNG.
 * Signal changes the camera's clear colour by frame count, so the middle pixel of a saved picture
 * tells which frame it came from. The order is open, attach a Runtime, set the scene, frame,
 * screenshot, detach. Both tests skip when neither display variable is set.
 */
#include "engine/desktop/playback_window.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/desktop/gl_renderer.hpp"
#include "engine/desktop/png_reader.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/screen.hpp"

namespace {

// Plain ints, so a failed comparison prints numbers and not characters.
struct Rgb {
  int r, g, b;
};

// Rows are stored one after another at four bytes a pixel. For 1280 by 720 the index is (360 *
// 1280 + 640) * 4 = 1845760. The image must not be empty.
Rgb middle(const engine::desktop::Image& image) {
  const std::size_t at =
      (static_cast<std::size_t>(image.height / 2) * static_cast<std::size_t>(image.width) + image.width / 2) * 4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
}

// A camera that clears to a colour which turns from red to green at the fifth frame.
struct Signal : engine::core::Component {
  // Borrowed, not owned; it has to be set before the fifth update, which writes through it.
  engine::render::Camera* camera = nullptr;
  int frames = 0;
  void update() override {
    if (++frames == 5) camera->clearColor = {0, 1, 0, 1};
  }
};

// Signal gets a plain pointer to the camera, so both are put on the same object.
std::unique_ptr<engine::core::Scene> signalScene() {
  auto scene = std::make_unique<engine::core::Scene>("Signal", 0);
  engine::core::GameObject& eye = scene->createObject("Eye");
  auto& camera = eye.addComponent<engine::render::Camera>();
  camera.clear = "color";
  camera.clearColor = {1, 0, 0, 1};
  eye.addComponent<Signal>().camera = &camera;
  return scene;
}

// The same name gives the same path in each call, so a test can write a picture and read it back
// later by name.
std::string shotPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("kerb_playback_" + name + ".png")).string();
}

// Needs a display; scripts/screenshot-check.sh runs it under xvfb-run.
TEST(PlaybackWindow, DrawsEveryFrameItIsGivenAtTheRunsScreenSize) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  engine::desktop::PlaybackWindow window;
  std::string error;
  ASSERT_EQ(window.open({}, error), engine::desktop::kExitOk) << error;
  {
    // The inner block ends the Runtime before the window, so detach has to come while the Runtime
    // still exists.
    engine::core::Runtime rt;
    rt.log().setEcho(false);
    window.attach(rt);
    ASSERT_NE(dynamic_cast<engine::desktop::GlRenderer*>(rt.findService<engine::render::Renderer>()), nullptr);
    // A screenshot returns its error as text and an empty string on success. This one must come
    // before the first frame call.
    EXPECT_EQ(window.screenshot(shotPath("none")), "screenshot " + shotPath("none") + ": no frame has been drawn yet");
    rt.scenes().setActive(signalScene());
    // Four frames stay one short of the colour change. The next single frame must already show
    // green, which holds only if the scene updates before it is drawn.
    for (int i = 0; i < 4; ++i) window.frame(rt, 1.0 / 60);
    ASSERT_EQ(window.screenshot(shotPath("red")), "");
    window.frame(rt, 1.0 / 60);
    ASSERT_EQ(window.screenshot(shotPath("green")), "");
    // The new size is picked up by the next frame without reopening the window. That frame is
    // number 4 + 1 + 1 = 6.
    engine::ui::setScreenSize({640, 360});
    window.frame(rt, 1.0 / 60);
    ASSERT_EQ(window.screenshot(shotPath("small")), "");
    EXPECT_EQ(rt.time().frameCount(), 6u);
    window.detach();
  }
  const engine::desktop::Image red = desktoptest::readPng(shotPath("red"));
  EXPECT_EQ(red.width, 1280);
  EXPECT_EQ(red.height, 720);
  EXPECT_GT(middle(red).r, 240);
  EXPECT_LT(middle(red).g, 20);
  EXPECT_GT(middle(desktoptest::readPng(shotPath("green"))).g, 240);
  const engine::desktop::Image small = desktoptest::readPng(shotPath("small"));
  EXPECT_EQ(small.width, 640);
  EXPECT_EQ(small.height, 360);
  EXPECT_GT(middle(small).g, 240);
  EXPECT_FALSE(std::filesystem::exists(shotPath("none")));
}

TEST(PlaybackWindow, AScreenshotMakesItsFolderAndNamesAFileItCannotWrite) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  engine::desktop::PlaybackWindow window;
  std::string error;
  ASSERT_EQ(window.open({}, error), engine::desktop::kExitOk) << error;
  engine::core::Runtime rt;
  rt.log().setEcho(false);
  window.attach(rt);
  rt.scenes().setActive(signalScene());
  window.frame(rt, 1.0 / 60);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kerb_playback_folder" / "deeper";
  // Removing the parent takes away both levels, so the screenshot has to create two nested
  // folders.
  std::filesystem::remove_all(folder.parent_path());
  EXPECT_EQ(window.screenshot((folder / "a.png").string()), "");
  EXPECT_TRUE(std::filesystem::exists(folder / "a.png"));
  // This path uses the file a.png as a folder, so writing fails whatever rights the user running
  // the test has.
  const std::string blocked = (folder / "a.png" / "b.png").string();
  EXPECT_NE(window.screenshot(blocked).find("screenshot " + blocked + ": "), std::string::npos);
  window.detach();
}

}  // namespace
