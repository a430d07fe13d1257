// Frame figures for the F3 overlay and the frame report: the frame time; the game's own
// CPU work (the frame's logic, the draw lists of the 3D pass, the UI pass's geometry and
// text layout) apart from the time spent in the driver's calls and, in a benchmark run,
// waiting for the rasteriser; draw calls by pass and triangles. The overlay averages
// them over a second so they can be read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::desktop {

struct PassCalls {
  int shadow = 0;
  int sky = 0;
  int opaque = 0;
  int transparent = 0;
  int ui = 0;
  int total() const { return shadow + sky + opaque + transparent + ui; }
};

struct FrameSample {
  double frameMs = 0;
  // The frame's logic: every step but drawing (behaviours, physics, UI events, audio, the
  // stored settings); of it the fixed steps (FixedUpdate and the physics world).
  double logicMs = 0;
  double fixedMs = 0;
  // The 3D pass's own work: culling, draw lists, batches, instance data.
  double drawListMs = 0;
  // The UI pass's own work: its drawing order walked, quads built, texts laid out.
  double uiMs = 0;
  // Both passes' calls into the driver.
  double glMs = 0;
  // Waiting in glFinish for the rasteriser; measured in benchmark runs only.
  double finishMs = 0;
  PassCalls calls;
  std::uint64_t triangles = 0;
  double gameMs() const { return logicMs + drawListMs + uiMs; }
};

class FrameStatistics {
 public:
  static constexpr std::size_t kWindow = 60;
  static constexpr std::size_t kLines = 5;

  void add(const FrameSample& sample);
  // Mean over the last kWindow frames.
  FrameSample mean() const;
  // The worst frame time of the last kWindow frames.
  double worstFrameMs() const;
  std::size_t count() const { return count_; }
  // The latest frame's figures (zeros before the first).
  const FrameSample& last() const { return samples_[(next_ + kWindow - 1) % kWindow]; }
  // The overlay's lines, written into the statistics' own buffers (nothing allocated);
  // valid until the next call. WITH_FINISH shows the rasteriser's wait.
  const std::array<std::string_view, kLines>& lines(bool withFinish);

 private:
  std::array<FrameSample, kWindow> samples_{};
  std::size_t next_ = 0;
  std::size_t count_ = 0;
  std::array<std::array<char, 112>, kLines> text_{};
  std::array<std::string_view, kLines> lines_{};
};

// Every frame time of a run, for the figures at its end: median and 99th percentile.
class FrameTimeRecord {
 public:
  void reserve(std::size_t frames) { times_.reserve(frames); }
  void add(double ms) { times_.push_back(ms); }
  std::size_t size() const { return times_.size(); }
  // The P-th percentile (0..100) of the recorded times, nearest rank; 0 when empty.
  double percentile(double p) const;

 private:
  std::vector<double> times_;
};

}  // namespace engine::desktop
