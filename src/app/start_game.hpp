// The game with its real content: in a window, or headless for a number of frames.
#pragma once

#include "app/options.hpp"

namespace app {

// Opens the stored settings and the content, checks the start scene's file, then runs
// the game; returns the exit code (2 when the content or the start scene is unusable).
int startGame(const Options& options);

}  // namespace app
