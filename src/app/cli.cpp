/*
 * Turns the command line into one action and its exit code. run() parses the options, looks for a
 * content folder if none was named, sets the content root and then switches on the mode; modes
 * that use components register them first. Bad options or missing content end with a message on
 * standard error and code 2.
 */
#include "app/cli.hpp"

#include <cstdio>
#include <iostream>

#include "app/bootstrap.hpp"
#include "app/content_location.hpp"
#include "app/options.hpp"
#include "app/start_game.hpp"
#include "app/window_scenarios.hpp"
#include "engine/content/registry_dump.hpp"
#include "engine/core/content_root.hpp"
#include "engine/core/startup_clock.hpp"
#include "engine/scenario/runner.hpp"

namespace app {

int run(int argc, char** argv) {
  engine::core::startup::mark("process");
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<Options> options = parseOptions(args, error);
  if (!options) {
    std::cerr << "kerbside: " << error << " (see kerbside --help)\n";
    return 2;
  }
  // These three modes skip the search, so they also work where no content folder exists.
  if (options->contentDir.empty() && options->mode != Mode::Version && options->mode != Mode::Help &&
      options->mode != Mode::ListComponents) {
    std::optional<std::filesystem::path> found =
        findContent(contentCandidates(binaryFolder(), std::filesystem::current_path()), error);
    if (!found) {
      std::cerr << "kerbside: " << error << "\n";
      return 2;
    }
    options->contentDir = found->string();
  }
  engine::core::setContentRoot(options->contentDir);
  switch (options->mode) {
    case Mode::Version:
      std::printf("kerbside %s\n", KERB_VERSION);
      return 0;
    case Mode::Help:
      std::cout << usage();
      return 0;
    case Mode::ListComponents:
      registerEverything();
      std::cout << engine::content::registryJson();
      return 0;
    case Mode::Scenario: {
      registerEverything();
      engine::scenario::RunOptions run;
      run.dataDir = options->dataDir;
      run.contentDir = options->contentDir;
      if (options->scenarioWindow) return playScenariosInWindow(options->scenarios, run);
      return engine::scenario::runFiles(options->scenarios, run, std::cout, std::cerr).exitCode();
    }
    // Window and headless play both arrive here, with contentDir already filled in.
    default:
      registerEverything();
      engine::core::startup::mark("registry");
      return startGame(*options);
  }
}

}  // namespace app
