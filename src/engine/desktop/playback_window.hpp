// A window that shows frames run by someone else: the scenario runner plays its files
// and every frame it simulates is drawn here at once, with no waiting for real time.
// The files give the input and the screen size; the window's own events only keep it
// alive, and no sound device opens.
#pragma once

#include <memory>
#include <string>

#include "engine/desktop/window.hpp"

namespace engine::core {
class Runtime;
}

namespace engine::desktop {

class SdlWindow;
class GlRenderer;
class UiPainter;
class FontLibrary;
class ScreenDrawing;

class PlaybackWindow {
 public:
  PlaybackWindow();
  ~PlaybackWindow();
  PlaybackWindow(const PlaybackWindow&) = delete;
  PlaybackWindow& operator=(const PlaybackWindow&) = delete;

  // Opens the window at OPTIONS' size, vsync off; on failure returns the exit code of
  // runWindow (kExitNoDisplay with no display) and fills ERROR.
  int open(const WindowOptions& options, std::string& error);
  // Installs the OpenGL renderer in a fresh run RT, before anything else draws.
  void attach(core::Runtime& rt);
  // Runs one frame of DT seconds on RT, then draws the UI, the labels and the advert
  // placeholders over it, for the run's screen size (the window follows that size).
  // Throws std::runtime_error once the window has been closed.
  void frame(core::Runtime& rt, double dt);
  // Shows the last frame and lets go of RT's renderer, before RT ends.
  void detach();
  // Writes the last drawn frame to PATH as a PNG; the fault, empty when written.
  std::string screenshot(const std::string& path);
  void close();

 private:
  void pumpEvents();
  void fitWindow(int width, int height);
  void showPending();

  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<UiPainter> painter_;
  ScreenDrawing* screen_ = nullptr;  // a service of the attached run
  GlRenderer* renderer_ = nullptr;
  // The last frame waits in the back buffer until the next one starts, so a screenshot
  // reads exactly what was drawn.
  bool pending_ = false;
  bool closed_ = false;
  int drawnWidth_ = 0, drawnHeight_ = 0;
};

}  // namespace engine::desktop
