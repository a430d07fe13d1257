// The window's frame loop: SDL events in, one game frame with the real frame time,
// the UI pass, the overlays, the screenshot and the swap, at the frame limit.
#pragma once

#include <memory>
#include <string>

#include "engine/desktop/frame_clock.hpp"
#include "engine/desktop/frame_stats.hpp"
#include "engine/desktop/window.hpp"

union SDL_Event;

namespace engine::core {
class Runtime;
}

namespace engine::desktop {

class SdlWindow;
class GlRenderer;
class UiPainter;
class FontLibrary;
class InputBridge;
class ScreenDrawing;

class DesktopLoop {
 public:
  // Installs the OpenGL renderer, the devices and the sound back end in RUNTIME.
  DesktopLoop(core::Runtime& runtime, SdlWindow& window, const WindowOptions& options);
  ~DesktopLoop();
  DesktopLoop(const DesktopLoop&) = delete;
  DesktopLoop& operator=(const DesktopLoop&) = delete;

  // Runs frames until the player quits; returns the exit code.
  int run();
  // One frame of run(): the events, the game's frame, the swap. False once the player
  // quit. A benchmark drives the window with it.
  bool step();
  const FrameStatistics& statistics() const { return stats_; }
  // Ends the run while the GL context still lives.
  void shutdown();

 private:
  void startSound();
  void pumpEvents();
  // While the full-screen advert shows, it takes the pointer and the back key.
  bool advertTakes(const SDL_Event& event);
  void applyAppServices();
  void handleWindowKey(const SDL_Event& event);
  void applyFocus(bool focused);
  // The frame's events and the game's frame, not yet shown.
  void drawFrame();
  void frame(double dt);
  void present();
  // Shows the loading view before the first game frame starts the scene.
  void showLoadingView();
  void observeStep(const char* name);
  int takeScreenshot();
  // Prints where start-up time went (KERBSIDE_STARTUP or the frame report), once.
  void reportStartup();
  void report() const;

  core::Runtime& runtime_;
  SdlWindow& window_;
  WindowOptions options_;
  FrameClock clock_;
  GlRenderer* renderer_ = nullptr;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<UiPainter> painter_;
  std::unique_ptr<InputBridge> input_;
  ScreenDrawing* screen_ = nullptr;  // a service of the runtime
  FrameStatistics stats_;
  // Kept for the frame report only.
  FrameTimeRecord record_;
  FrameTimeRecord logicRecord_;  // each frame's steps but drawing
  FrameTimeRecord gameRecord_;   // the game's own CPU
  FrameTimeRecord glRecord_;
  FrameTimeRecord finishRecord_;
  double previousStart_ = -1;
  bool overlay_ = false;
  bool focused_ = true;
  bool quit_ = false;
  bool shutDown_ = false;
  bool startupReported_ = false;
  double startTime_ = 0;
  double firstFrameMs_ = -1;
  long playingPeakKb_ = 0;  // the peak memory before a screenshot was taken
  // Step timing for the overlay, from the frame loop's step observer.
  double stepStart_ = 0;
  std::string step_;
  double fixedMs_ = 0;
  double renderMs_ = 0;
  double screenMs_ = 0;
};

// Seconds on a monotonic clock.
double nowSeconds();
// The process's peak resident memory in kilobytes (VmHWM), 0 when unknown.
long peakMemoryKb();

}  // namespace engine::desktop
