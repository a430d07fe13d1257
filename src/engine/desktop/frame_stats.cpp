/*
 * Keeps frame samples in a ring and turns them into the overlay's text, and computes percentiles
 * over a whole run. Until the ring is full, only the first count_ slots hold samples; once it is,
 * each new sample overwrites the oldest.
 */
#include "engine/desktop/frame_stats.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::desktop {

void FrameStatistics::add(const FrameSample& sample) {
  samples_[next_] = sample;
  next_ = (next_ + 1) % kWindow;
  count_ = std::min(count_ + 1, kWindow);
}

FrameSample FrameStatistics::mean() const {
  FrameSample m;
  if (count_ == 0) return m;
  // The integer fields are summed as doubles and rounded once at the end, so no fraction is lost
  // on the way.
  double calls = 0, triangles = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    m.frameMs += samples_[i].frameMs;
    m.logicMs += samples_[i].logicMs;
    m.fixedMs += samples_[i].fixedMs;
    m.renderMs += samples_[i].renderMs;
    calls += samples_[i].drawCalls;
    triangles += static_cast<double>(samples_[i].triangles);
  }
  const double n = static_cast<double>(count_);
  m.frameMs /= n;
  m.logicMs /= n;
  m.fixedMs /= n;
  m.renderMs /= n;
  m.drawCalls = static_cast<int>(std::lround(calls / n));
  m.triangles = static_cast<std::uint64_t>(std::llround(triangles / n));
  return m;
}

double FrameStatistics::worstFrameMs() const {
  double worst = 0;
  for (std::size_t i = 0; i < count_; ++i) worst = std::max(worst, samples_[i].frameMs);
  return worst;
}

std::vector<std::string> FrameStatistics::lines() const {
  const FrameSample m = mean();
  char buffer[96];
  std::vector<std::string> out;
  // The rate comes from the mean frame time, so 20 ms reads as 50 fps.
  std::snprintf(buffer, sizeof buffer, "frame %.2f ms (%.0f fps), worst %.2f ms", m.frameMs,
                m.frameMs > 0 ? 1000.0 / m.frameMs : 0.0, worstFrameMs());
  out.emplace_back(buffer);
  std::snprintf(buffer, sizeof buffer, "logic %.2f ms, of it physics %.2f ms; draw %.2f ms", m.logicMs, m.fixedMs,
                m.renderMs);
  out.emplace_back(buffer);
  std::snprintf(buffer, sizeof buffer, "draw calls %d, triangles %llu", m.drawCalls,
                static_cast<unsigned long long>(m.triangles));
  out.emplace_back(buffer);
  return out;
}

// Sorts a copy, so the recorded order is kept, and picks a real sample instead of interpolating.
// With four times, p = 50 gives rank 2 and so index 1; p = 0 gives rank 0, which is taken as the
// smallest time.
double FrameTimeRecord::percentile(double p) const {
  if (times_.empty()) return 0;
  std::vector<double> sorted = times_;
  std::sort(sorted.begin(), sorted.end());
  const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size()));
  const std::size_t index = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace engine::desktop
