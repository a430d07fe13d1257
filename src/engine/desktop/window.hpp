// The desktop front end: an SDL window with an OpenGL 3.3 context that runs the game's
// frames with the real frame time until the player closes it. The runtime handed in
// already has its scene factory, build list and first scene load requested.
#pragma once

#include <string>

namespace engine::core {
class Runtime;
}

namespace engine::desktop {

struct WindowOptions {
  // Landscape phone shape by default; the window can be resized.
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  // Frames per second the limiter holds when vsync is off or not honoured; 0 = no limit.
  int maxFps = 60;
  // No sound device is opened at all.
  bool mute = false;
  // When set, a PNG of the window is written there after screenshotAfterSeconds of
  // real time and the window closes.
  std::string screenshotFile;
  double screenshotAfterSeconds = 2.0;
  // Shows the frame-time overlay from the start (F3 toggles it).
  bool showFrameStats = false;
  // Prints the run's frame figures (median and 99th percentile work per frame, draw
  // calls, first-frame time, peak memory) when the window closes.
  bool reportFrames = false;
  // The application's name, before its error lines ("NAME: ..."), and its window title.
  std::string appName = "game";
  std::string title = "Game";
  // Multisamples the drawing asks for (the quality preset's); a software renderer gets
  // none whatever is asked.
  int multisamples = 4;
  // Measures the renderer: no vsync, no frame limit, figures at exit.
  bool benchmark = false;
  // Shows the loading view before the first game frame (a start straight into a scene
  // other than the splash, which is itself cheap to show).
  bool loadingView = false;
};

// Exit codes of runWindow.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
// No display or no OpenGL 3.3: the message says how to run headless.
inline constexpr int kExitNoDisplay = 2;

// Opens the window, runs frames until quit and returns the process exit code. Errors
// (no display, no OpenGL 3.3, a font or art resource that fails) are printed to stderr
// naming what failed.
int runWindow(engine::core::Runtime& runtime, const WindowOptions& options);

}  // namespace engine::desktop
