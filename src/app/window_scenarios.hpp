// `--scenario FILE... --window`: the scenario runner's frames drawn in the desktop
// window as they are played.
#pragma once

#include <string>
#include <vector>

#include "engine/scenario/runner.hpp"

namespace app {

// Opens one window for all FILES and plays them as runFiles does; the exit code of
// runFiles, or 2 when no window opens (the reason on stderr).
int playScenariosInWindow(const std::vector<std::string>& files, engine::scenario::RunOptions run);

}  // namespace app
