/*
 * Lets the scenario runner draw into a desktop window by adapting a PlaybackWindow to the runner's
 * Presenter interface. The window is opened first, then a presenter that borrows it goes into the
 * run options, and runFiles drives it from there.
 */
#include "app/window_scenarios.hpp"

#include <cstdio>
#include <exception>
#include <iostream>

#include "app/identity.hpp"
#include "engine/desktop/playback_window.hpp"

namespace app {

namespace {

class WindowPresenter final : public engine::scenario::Presenter {
 public:
  explicit WindowPresenter(engine::desktop::PlaybackWindow& window) : window_(window) {}

  void begin(engine::core::Runtime& rt) override { window_.attach(rt); }
  void frame(engine::core::Runtime& rt, double dt) override { window_.frame(rt, dt); }
  void end(engine::core::Runtime&) override { window_.detach(); }
  std::string screenshot(const std::string& path) override { return window_.screenshot(path); }

 private:
  engine::desktop::PlaybackWindow& window_;
};

}  // namespace

int playScenariosInWindow(const std::vector<std::string>& files, engine::scenario::RunOptions run) {
  engine::desktop::PlaybackWindow window;
  engine::desktop::WindowOptions options = defaultWindowOptions();
  options.mute = true;
  options.title = std::string(kAppTitle) + " - scenario";
  std::string error;
  if (window.open(options, error) != engine::desktop::kExitOk) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  // Declared after the window it refers to, so it is destroyed before the window.
  WindowPresenter presenter(window);
  // The options were passed by value, so this pointer to a local never reaches the caller's copy.
  run.presenter = &presenter;
  try {
    // An exception from a run ends in exit code 2, as a window that fails to open does.
    return engine::scenario::runFiles(files, run, std::cout, std::cerr).exitCode();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kerbside: %s\n", e.what());
    return 2;
  }
}

}  // namespace app
