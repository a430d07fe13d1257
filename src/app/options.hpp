// The command line of the game binary, parsed and checked before anything starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/identity.hpp"
#include "engine/desktop/window.hpp"

namespace app {

enum class Mode { Window, Headless, Scenario, Version, Help, ListComponents };

struct Options {
  Mode mode = Mode::Window;
  std::vector<std::string> scenarios;
  bool scenarioWindow = false;  // --scenario FILE... --window: every frame drawn in a window
  std::string dataDir;
  std::string contentDir;    // empty: found as app/content_location says
  std::string scene;         // empty: the build list's start scene
  int frames = 0;            // headless
  std::optional<int> level;  // --level N
  bool race = false;         // --race
  std::optional<int> bus;    // --bus B
  engine::desktop::WindowOptions window = defaultWindowOptions();
};

// Parses ARGS (without the program name). On a wrong argument returns null and sets
// ERROR to what is wrong.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

// The text of --help.
std::string usage();

}  // namespace app
