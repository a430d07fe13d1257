// The window's clock: the real time of each frame for the game (clamped, so a stall
// does not throw the game forward), and how long to wait so the frame rate holds its
// limit when vsync does not (a virtual display swaps at once).
#pragma once

namespace engine::desktop {

class FrameClock {
 public:
  // A frame longer than this counts as this long for the game.
  static constexpr double kMaxFrameSeconds = 0.25;

  explicit FrameClock(int maxFps) : minFrame_(maxFps > 0 ? 1.0 / maxFps : 0.0) {}

  // The game's frame time for a frame that began at NOW (seconds, any origin).
  double beginFrame(double now);
  // Seconds to wait at NOW before the next frame may begin; 0 when none.
  double waitBeforeNext(double now) const;
  double frameStart() const { return start_; }

 private:
  double minFrame_;
  double start_ = 0;
  bool started_ = false;
};

}  // namespace engine::desktop
