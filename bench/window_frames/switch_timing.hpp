// Scene switches in a window: the steps (game frame, drawing, swap, the rasteriser's
// glFinish) that follow a switch, against the new scene's steady step.
#pragma once

#include <string>
#include <vector>

namespace engine::core {
class Runtime;
}
namespace engine::desktop {
class DesktopLoop;
}

namespace bench::window {

struct SwitchTiming {
  std::string name;
  std::vector<double> afterMs;  // the step that switched, then the next ones (medians)
  double steadyMs = 0;          // the scene's steady step (median)
  // The steps' time beyond the steady step, counted in steady steps: the switch's work.
  double extraFrames() const;
};

// Shows FROM until it settles, then switches to TO (each level scene at its mode's heaviest
// level) and times the steps after it; ROUNDS times, medians of each step.
SwitchTiming timeSwitch(const std::string& name, const std::string& from, const std::string& to, int settle, int rounds,
                        engine::core::Runtime& rt, engine::desktop::DesktopLoop& loop);

void printSwitch(const SwitchTiming& t);

}  // namespace bench::window
