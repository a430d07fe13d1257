/*
 * Takes a desktop run from window options to an exit code, reporting a failed open or an exception
 * on stderr.
 */
#include "engine/desktop/window.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/desktop/desktop_loop.hpp"
#include "engine/desktop/sdl_window.hpp"

namespace engine::desktop {

namespace {

// Benchmark mode overrides whatever vsync, frame limit and report setting the caller asked for.
WindowOptions withBenchmark(WindowOptions options) {
  if (options.benchmark) {
    options.vsync = false;
    options.maxFps = 0;
    options.reportFrames = true;
  }
  return options;
}

}  // namespace

int runWindow(core::Runtime& runtime, const WindowOptions& requested) {
  const WindowOptions options = withBenchmark(requested);
  SdlWindow window;
  std::string error;
  if (const int code = window.open(options, error); code != kExitOk) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return code;
  }
  try {
    // Declared after the window, so an exception destroys the loop while the window object still
    // exists.
    DesktopLoop loop(runtime, window, options);
    const int code = loop.run();
    loop.shutdown();
    window.close();
    return code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", options.appName.c_str(), e.what());
    return kExitFailure;
  }
}

}  // namespace engine::desktop
