/*
 * Measures each frame from the start of the one before, and derives the wait that holds the frame
 * limit from that same start.
 */
#include "engine/desktop/frame_clock.hpp"

#include <algorithm>

namespace engine::desktop {

double FrameClock::beginFrame(double now) {
  if (!started_) {
    started_ = true;
    start_ = now;
    // The first frame has no predecessor, so it counts as one frame at the limit, or 1/60 s
    // without a limit.
    return minFrame_ > 0 ? minFrame_ : 1.0 / 60;
  }
  const double dt = std::clamp(now - start_, 0.0, kMaxFrameSeconds);
  start_ = now;
  return dt;
}

double FrameClock::waitBeforeNext(double now) const {
  if (!started_ || minFrame_ <= 0) return 0;
  return std::max(0.0, start_ + minFrame_ - now);
}

}  // namespace engine::desktop
