// Frame figures for the F3 overlay: frame time, the frame's logic, the time of the fixed steps (behaviours'
// FixedUpdate and the physics world), draw calls and triangles, smoothed over a second
// so they can be read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::desktop {

struct FrameSample {
  double frameMs = 0;
  double fixedMs = 0;
  double renderMs = 0;
  int drawCalls = 0;
  std::uint64_t triangles = 0;
  // The frame's logic: every step but drawing (behaviours, physics, UI events, audio, the
  // stored settings). Drawing (renderMs) holds the draw lists, the UI's geometry and the
  // driver's calls.
  double logicMs = 0;
};

class FrameStatistics {
 public:
  static constexpr std::size_t kWindow = 60;

  void add(const FrameSample& sample);
  // Mean over the last kWindow frames.
  FrameSample mean() const;
  // The worst frame time of the last kWindow frames.
  double worstFrameMs() const;
  std::size_t count() const { return count_; }
  // The overlay's lines.
  std::vector<std::string> lines() const;

 private:
  std::array<FrameSample, kWindow> samples_{};
  std::size_t next_ = 0;
  std::size_t count_ = 0;
};

// Every frame time of a run, for the figures at its end: median and 99th percentile.
class FrameTimeRecord {
 public:
  void add(double ms) { times_.push_back(ms); }
  std::size_t size() const { return times_.size(); }
  // The P-th percentile (0..100) of the recorded times, nearest rank; 0 when empty.
  double percentile(double p) const;

 private:
  std::vector<double> times_;
};

}  // namespace engine::desktop
