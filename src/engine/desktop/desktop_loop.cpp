/*
 * Drives the game in a desktop window: it reads SDL events, runs one runtime frame, swaps the
 * buffers and sleeps off the rest of the frame's time. run() loops over drawFrame() and present()
 * until something asks to quit, while step() does one such round for a caller with its own loop.
 * The runtime announces its steps to observeStep(), whose totals frame() then splits into logic,
 * drawing and driver time for the overlay and the final report. The renderer and screen pass
 * belong to the runtime and are reached here through plain pointers, so shutdown() follows a fixed
 * order.
 */
#include "engine/desktop/desktop_loop.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/device.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/startup_clock.hpp"
#include "engine/desktop/frame_capture.hpp"
#include "engine/desktop/gl.hpp"
#include "engine/desktop/gl_renderer.hpp"
#include "engine/desktop/loading_view.hpp"
#include "engine/desktop/overlay.hpp"
#include "engine/desktop/screen_drawing.hpp"
#include "engine/desktop/sdl_input.hpp"
#include "engine/desktop/sdl_window.hpp"
#include "engine/desktop/ui_painter.hpp"
#include "engine/input/input.hpp"
#include "engine/services/ad_service.hpp"
#include "engine/services/app_services.hpp"
#include "engine/ui/screen.hpp"

namespace engine::desktop {

namespace {}  // namespace

// Reads the peak resident size that Linux reports for the process. From a line such as "VmHWM:
// 20480 kB", atol skips the blanks after the six-character label and stops at the unit, giving
// 20480. Without the file or the line the result is 0.
long peakMemoryKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

double nowSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

DesktopLoop::DesktopLoop(core::Runtime& runtime, SdlWindow& window, const WindowOptions& options)
    : runtime_(runtime), window_(window), options_(options), clock_(options.maxFps) {
  startTime_ = nowSeconds();
  overlay_ = options.showFrameStats;
  auto renderer = std::make_unique<GlRenderer>();
  renderer_ = renderer.get();
  runtime_.provide<render::Renderer>(std::move(renderer));
  fonts_ = std::make_unique<FontLibrary>();
  painter_ = std::make_unique<UiPainter>();
  input_ = std::make_unique<InputBridge>();
  screen_ = &runtime_.provide(std::make_unique<ScreenDrawing>(*painter_, *fonts_, renderer_->cache()));
  // The callback reads overlay_ and stats_ through this when it is called, so F3 takes effect
  // without setting it again.
  screen_->overlay = [this](UiPainter& painter, int height) {
    if (overlay_) drawOverlay(painter, *fonts_, stats_.lines(options_.reportFrames), height);
  };
  if (options_.reportFrames)
    for (FrameTimeRecord* r : {&record_, &logicRecord_, &gameRecord_, &glRecord_, &finishRecord_}) r->reserve(1 << 15);
  auto& app = runtime_.service<services::AppServices>();
  app.setLauncher(std::make_unique<services::SpawnLauncher>());
  startSound();
  runtime_.setStepObserver([this](const char* name) { observeStep(name); });
  core::log().info("window: OpenGL renderer " + window_.glRenderer() + (window_.vsync() ? ", vsync on" : ""));
}

DesktopLoop::~DesktopLoop() { shutdown(); }

// Runs once, whether called directly or from the destructor. The observer goes first because it
// captures this. renderer_ and screen_ are still used after runtime_.shutdown(), so that call must
// leave those services alive. The screen pass is detached before the painter and fonts it was
// given by reference are destroyed.
void DesktopLoop::shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  runtime_.setStepObserver({});
  runtime_.shutdown();
  if (renderer_) renderer_->release();
  if (screen_) screen_->detach();
  screen_ = nullptr;
  input_.reset();
  painter_.reset();
  fonts_.reset();
  if (options_.reportFrames) report();
}

// A step is charged when the next one is announced: the time since stepStart_ belongs to the name
// still held in step_, not to the one just passed in. With "render" announced at 2 ms and "screen"
// at 6 ms, the second call adds 4 ms to renderMs_.
void DesktopLoop::observeStep(const char* name) {
  const double now = nowSeconds();
  if (step_ == "fixed" || step_ == "physics-events") fixedMs_ += (now - stepStart_) * 1000;
  if (step_ == "render") renderMs_ += (now - stepStart_) * 1000;
  if (step_ == "screen") screenMs_ += (now - stepStart_) * 1000;
  // The first frame's steps before drawing build and start the first scene.
  if (std::strcmp(name, "render") == 0) core::startup::mark("scene");
  step_ = name;
  stepStart_ = now;
}

void DesktopLoop::startSound() {
  auto& audio = runtime_.service<audio::AudioSystem>();
  if (options_.mute) {
    core::log().info("window: muted, no sound device opened");
    return;
  }
  audio::useSoundDevice(audio);
}

int DesktopLoop::run() {
  if (options_.loadingView) showLoadingView();
  while (!quit_ && !runtime_.quitRequested()) {
    drawFrame();
    // A quit read while pumping events skips the frame, so there is nothing new to capture or
    // swap.
    if (quit_) break;
    core::startup::mark("first frame");
    if (!options_.screenshotFile.empty() && nowSeconds() - startTime_ >= options_.screenshotAfterSeconds) {
      reportStartup();
      playingPeakKb_ = peakMemoryKb();
      // Captured before present(), since the contents of the back buffer are undefined after a
      // swap. The peak memory is noted first, so that the capture's own buffers do not count as
      // the game's.
      return takeScreenshot();
    }
    present();
  }
  return kExitOk;
}

// One round of the loop for a caller that drives it. It shows no loading view and takes no
// screenshot; false means the caller should stop.
bool DesktopLoop::step() {
  if (quit_ || runtime_.quitRequested()) return false;
  drawFrame();
  if (quit_) return false;
  present();
  return !runtime_.quitRequested();
}

void DesktopLoop::drawFrame() {
  const double now = nowSeconds();
  // The interval runs from one frame's start to the next, so it includes the swap and the sleep.
  // The first frame has no predecessor and adds no entry.
  if (previousStart_ >= 0 && options_.reportFrames) record_.add((now - previousStart_) * 1000);
  previousStart_ = now;
  const double dt = clock_.beginFrame(now);
  pumpEvents();
  if (!quit_) frame(dt);
}

void DesktopLoop::showLoadingView() {
  int width = 0, height = 0;
  window_.drawableSize(width, height);
  drawLoadingView(*painter_, *fonts_, width, height);
  window_.swap();
  core::startup::mark("loading view");
}

void DesktopLoop::present() {
  window_.swap();
  // A negative value means no frame has been swapped yet, so this block runs once.
  if (firstFrameMs_ < 0) {
    firstFrameMs_ = (nowSeconds() - startTime_) * 1000;
    char line[80];
    std::snprintf(line, sizeof line, "window: first frame drawn %.0f ms after the window opened", firstFrameMs_);
    core::log().info(line);
    core::startup::mark("first swap");
    reportStartup();
  }
  const double wait = clock_.waitBeforeNext(nowSeconds());
  // SDL_Delay takes whole milliseconds and the cast rounds down: a wait of 0.0047 s asks for 4 ms,
  // leaving the frame slightly early rather than late. Waits of up to a millisecond are not slept
  // at all.
  if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

void DesktopLoop::pumpEvents() {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  window_.windowSize(ww, wh);
  window_.drawableSize(dw, dh);
  input_->setSizes(ww, wh, dw, dh);
  input::Input& in = input::input();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // A showing advert gets first pick, so its clicks never reach the game. Window keys come
    // before the input bridge, which may claim the event and end its handling.
    if (advertTakes(event)) continue;
    if (event.type == SDL_KEYDOWN) handleWindowKey(event);
    if (input_->handle(event, in)) continue;
    switch (event.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) applyFocus(false);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) applyFocus(true);
        break;
      default:
        break;
    }
  }
}

void DesktopLoop::handleWindowKey(const SDL_Event& event) {
  if (event.key.repeat) return;
  if (event.key.keysym.sym == SDLK_F11) window_.toggleFullscreen();
  if (event.key.keysym.sym == SDLK_F3) overlay_ = !overlay_;
}

void DesktopLoop::applyFocus(bool focused) {
  // A repeated focus event changes nothing, so pause and resume reach the game in pairs.
  if (focused == focused_) return;
  focused_ = focused;
  // The key-up of a key held now may go to another window, so held input is let go here instead of
  // staying pressed.
  if (!focused) input_->releaseAll(input::input());
  // Losing the window is the desktop's way of the game going to the background.
  if (!focused) {
    runtime_.applicationFocus(false);
    runtime_.applicationPause(true);
  } else {
    // Mirrors the order of losing focus: focus then pause on the way out, pause then focus on the
    // way back.
    runtime_.applicationPause(false);
    runtime_.applicationFocus(true);
  }
}

// Returns true when the event must go no further. While an interstitial shows, pointer and touch
// events are swallowed whether or not they hit the close button. Keys other than Escape and Back
// pass through, as do window and quit events, so the window still responds.
bool DesktopLoop::advertTakes(const SDL_Event& event) {
  auto* ads = runtime_.findService<services::AdService>();
  if (!ads || !ads->interstitialShowing()) return false;
  int dw = 0, dh = 0;
  window_.drawableSize(dw, dh);
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      int ww = 0, wh = 0;
      window_.windowSize(ww, wh);
      // Mouse events come in window units with y down, while the button's rectangle is in drawable
      // pixels with y up. In an 800x600 window with a 1600x1200 drawable, a click at (790, 10)
      // becomes (1580, 1180). The max keeps a zero-sized window from dividing by zero.
      const float x = static_cast<float>(event.button.x) * static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
      const float y = static_cast<float>(dh) -
                      static_cast<float>(event.button.y) * static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
      const ScreenRect close = ScreenPass::closeButton(dw, dh);
      if (x >= close.x && x < close.x + close.width && y >= close.y && y < close.y + close.height)
        ads->closeInterstitial();
      return true;
    }
    case SDL_FINGERDOWN: {
      const ScreenRect close = ScreenPass::closeButton(dw, dh);
      // SDL gives touch positions as fractions of the window, so the drawable size alone scales
      // them: a y of 0.25 at height 1200 becomes 900 from the bottom.
      const float x = event.tfinger.x * static_cast<float>(dw), y = (1 - event.tfinger.y) * static_cast<float>(dh);
      if (x >= close.x && x < close.x + close.width && y >= close.y && y < close.y + close.height)
        ads->closeInterstitial();
      return true;
    }
    case SDL_KEYDOWN:
      if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        ads->closeInterstitial();
        return true;
      }
      return false;
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return true;
    default:
      return false;
  }
}

void DesktopLoop::applyAppServices() {
  auto& app = runtime_.service<services::AppServices>();
  SDL_ShowCursor(app.cursorVisible() ? SDL_ENABLE : SDL_DISABLE);
  SDL_SetRelativeMouseMode(app.cursorLock() == services::CursorLock::Locked ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowGrab(window_.handle(), app.cursorLock() == services::CursorLock::Confined ? SDL_TRUE : SDL_FALSE);
  // A sleep timeout of "never" keeps the screen awake while the game runs.
  if (app.sleepTimeout() == services::AppServices::kNeverSleep)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void DesktopLoop::frame(double dt) {
  int width = 0, height = 0;
  window_.drawableSize(width, height);
  // The renderer, the UI and the app services are told the same size before the runtime's frame,
  // so a resize reaches all three within one frame.
  renderer_->setScreenSize(width, height);
  ui::setScreenSize({static_cast<float>(width), static_cast<float>(height)});
  runtime_.service<services::AppServices>().setScreenSize(width, height);
  fixedMs_ = renderMs_ = screenMs_ = 0;
  const double started = nowSeconds();
  runtime_.frame(dt);
  const double frameWorkMs = (nowSeconds() - started) * 1000;
  // Applied after the runtime's frame, so cursor and sleep settings that the game changed in it
  // take hold at once.
  applyAppServices();
  const render::FrameStats& drawn = renderer_->lastFrame();
  FrameSample sample;
  sample.frameMs = dt * 1000;
  // Logic is what remains of the frame's work after drawing. With 10 ms in all, 4 ms in render and
  // 1 ms in screen, logic is 5 ms; if the driver took 3 ms of the render step, drawListMs is 1 ms.
  // The clamps at zero absorb small differences between separately read timers.
  sample.logicMs = std::max(0.0, frameWorkMs - renderMs_ - screenMs_);
  sample.fixedMs = fixedMs_;
  // What the render and screen steps spent outside the driver's calls is the game's.
  sample.drawListMs = std::max(0.0, renderMs_ - drawn.glMs);
  sample.uiMs = std::max(0.0, screenMs_ - painter_->glMs());
  sample.glMs = drawn.glMs + painter_->glMs();
  if (options_.reportFrames) {
    // Benchmark runs only: the stall shows how long the rasteriser needs for the frame.
    const double before = nowSeconds();
    // Waits until the GL has finished all commands issued so far. frameWorkMs was taken before
    // this, so the stall does not count as logic.
    glFinish();
    sample.finishMs = (nowSeconds() - before) * 1000;
    logicRecord_.add(sample.logicMs);
    gameRecord_.add(sample.gameMs());
    glRecord_.add(sample.glMs);
    finishRecord_.add(sample.finishMs);
  }
  sample.calls = {drawn.shadowCalls, drawn.skyCalls, drawn.opaqueCalls, drawn.transparentCalls, painter_->drawCalls()};
  // A UI quad is drawn as two triangles.
  sample.triangles = drawn.triangles + static_cast<std::uint64_t>(painter_->quads()) * 2;
  stats_.add(sample);
}

int DesktopLoop::takeScreenshot() {
  int width = 0, height = 0;
  window_.drawableSize(width, height);
  const std::string error = saveBackBuffer(options_.screenshotFile, width, height);
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s\n", options_.appName.c_str(), error.c_str());
    return kExitFailure;
  }
  core::log().info("window: screenshot " + options_.screenshotFile + " (" + std::to_string(width) + "x" +
                   std::to_string(height) + ")");
  return kExitOk;
}

void DesktopLoop::reportStartup() {
  // Both the first swap and the screenshot path come here, and a screenshot may be due before any
  // swap; the flag keeps the line from printing twice.
  if (startupReported_) return;
  startupReported_ = true;
  if (options_.reportFrames || std::getenv("KERBSIDE_STARTUP")) std::printf("%s\n", core::startup::report().c_str());
}

void DesktopLoop::report() const {
  // Medians and percentiles come from the records of the whole run, while the draw-list, UI, call
  // and triangle figures come from this mean of recent samples.
  const FrameSample mean = stats_.mean();
  // The peak while playing; a screenshot's own read-back and encoding come after it.
  const std::string withScreenshot =
      playingPeakKb_ ? " (" + std::to_string(peakMemoryKb() / 1024) + " MB with the screenshot)" : "";
  const PassCalls& c = mean.calls;
  std::printf(
      "frame report: %zu frames, frame time median %.2f ms, p99 %.2f ms; game CPU median %.2f ms "
      "(logic %.2f; last second: draw lists %.2f, UI %.2f), GL calls median %.2f ms, rasteriser (glFinish) median "
      "%.2f ms; draw calls %d (shadow %d, sky %d, opaque %d, transparent %d, UI %d), triangles %llu; "
      "first frame %.0f ms; peak memory %ld MB%s; multisamples %d (%s)\n",
      record_.size(), record_.percentile(50), record_.percentile(99), gameRecord_.percentile(50),
      logicRecord_.percentile(50), mean.drawListMs, mean.uiMs, glRecord_.percentile(50), finishRecord_.percentile(50),
      c.total(), c.shadow, c.sky, c.opaque, c.transparent, c.ui, static_cast<unsigned long long>(mean.triangles),
      firstFrameMs_, (playingPeakKb_ ? playingPeakKb_ : peakMemoryKb()) / 1024, withScreenshot.c_str(),
      window_.multisamples(), window_.glRenderer().c_str());
}

}  // namespace engine::desktop
