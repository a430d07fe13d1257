/*
 * Draws frames that a caller steps, keeping the finished one in the back buffer until the next
 * frame or detach shows it. The order is open, attach, frame as often as needed, detach, close.
 * The run owns the renderer and the screen drawing; the window holds plain pointers that detach
 * clears.
 */
#include "engine/desktop/playback_window.hpp"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/desktop/font_atlas.hpp"
#include "engine/desktop/frame_capture.hpp"
#include "engine/desktop/gl_renderer.hpp"
#include "engine/desktop/screen_drawing.hpp"
#include "engine/desktop/sdl_window.hpp"
#include "engine/desktop/ui_painter.hpp"
#include "engine/services/ad_service.hpp"
#include "engine/ui/screen.hpp"

namespace engine::desktop {

PlaybackWindow::PlaybackWindow() : window_(std::make_unique<SdlWindow>()) {}

PlaybackWindow::~PlaybackWindow() { close(); }

int PlaybackWindow::open(const WindowOptions& requested, std::string& error) {
  WindowOptions options = requested;
  // A swap that waited for the display would hold playback to its refresh rate.
  options.vsync = false;
  const int code = window_->open(options, error);
  if (code != kExitOk) return code;
  fonts_ = std::make_unique<FontLibrary>();
  painter_ = std::make_unique<UiPainter>();
  return kExitOk;
}

// The context goes last, because detach swaps and deletes the renderer's objects and the painter
// releases its own. The null check covers a window that never opened.
void PlaybackWindow::close() {
  detach();
  if (painter_) painter_->release();
  painter_.reset();
  fonts_.reset();
  window_->close();
}

void PlaybackWindow::attach(core::Runtime& rt) {
  detach();
  auto renderer = std::make_unique<GlRenderer>();
  renderer_ = renderer.get();
  rt.provide<render::Renderer>(std::move(renderer));
  // Borrows the painter and fonts made by open and the renderer's cache, so all three must exist
  // by now.
  screen_ = &rt.provide(std::make_unique<ScreenDrawing>(*painter_, *fonts_, renderer_->cache()));
  rt.log().info("window: OpenGL renderer " + window_->glRenderer() + ", playing scenario frames");
}

void PlaybackWindow::detach() {
  showPending();
  if (screen_) screen_->detach();
  screen_ = nullptr;
  // The runtime owns the renderer and may outlive the context; its GL objects go now.
  if (renderer_) renderer_->release();
  renderer_ = nullptr;
}

// closed_ is never reset, so once the window is closed later calls throw as well.
void PlaybackWindow::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (event.type == SDL_QUIT) closed_ = true;
  if (closed_) throw std::runtime_error("the window was closed");
}

void PlaybackWindow::fitWindow(int width, int height) {
  int dw = 0, dh = 0;
  window_->drawableSize(dw, dh);
  if (dw != width || dh != height) SDL_SetWindowSize(window_->handle(), width, height);
}

// A swap leaves the back buffer undefined, so clearing pending_ makes screenshot refuse until
// another frame is drawn.
void PlaybackWindow::showPending() {
  if (!pending_) return;
  window_->swap();
  pending_ = false;
}

void PlaybackWindow::frame(core::Runtime& rt, double dt) {
  if (!renderer_) throw std::logic_error("the playback window has no run attached");
  pumpEvents();
  // Has to come before rt.frame, which draws over the waiting picture.
  showPending();
  const core::Vec2 size = ui::screenSize();
  const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
  fitWindow(width, height);
  renderer_->setScreenSize(width, height);
  rt.frame(dt);
  // Reached only when rt.frame returns, so a frame that throws is neither shown nor saved.
  pending_ = true;
  drawnWidth_ = width;
  drawnHeight_ = height;
}

std::string PlaybackWindow::screenshot(const std::string& path) {
  if (!pending_) return "screenshot " + path + ": no frame has been drawn yet";
  const std::string error = saveBackBuffer(path, drawnWidth_, drawnHeight_);
  if (error.empty())
    core::log().info("window: screenshot " + path + " (" + std::to_string(drawnWidth_) + "x" +
                     std::to_string(drawnHeight_) + ")");
  return error;
}

}  // namespace engine::desktop
