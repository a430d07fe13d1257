/*
 * Keeps the latest frame samples in a ring and turns them into means, a worst frame time and the
 * text lines of a report. lines() draws on mean() and worstFrameMs(), so its figures cover the
 * same window. FrameTimeRecord answers percentiles from its own list of times.
 */
#include "engine/desktop/frame_stats.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::desktop {

void FrameStatistics::add(const FrameSample& sample) {
  samples_[next_] = sample;
  next_ = (next_ + 1) % kWindow;
  // Until the ring is full, samples fill it from index 0, so the first count_ entries are the
  // valid ones at any time; their order does not matter to a mean or a maximum.
  count_ = std::min(count_ + 1, kWindow);
}

FrameSample FrameStatistics::mean() const {
  FrameSample m;
  if (count_ == 0) return m;
  // Counts are summed as doubles and rounded once at the end, so fractions are not lost frame by
  // frame.
  double shadow = 0, sky = 0, opaque = 0, transparent = 0, ui = 0, triangles = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    const FrameSample& s = samples_[i];
    m.frameMs += s.frameMs;
    m.logicMs += s.logicMs;
    m.fixedMs += s.fixedMs;
    m.drawListMs += s.drawListMs;
    m.uiMs += s.uiMs;
    m.glMs += s.glMs;
    m.finishMs += s.finishMs;
    shadow += s.calls.shadow, sky += s.calls.sky, opaque += s.calls.opaque;
    transparent += s.calls.transparent, ui += s.calls.ui;
    triangles += static_cast<double>(s.triangles);
  }
  const double n = static_cast<double>(count_);
  for (double* v : {&m.frameMs, &m.logicMs, &m.fixedMs, &m.drawListMs, &m.uiMs, &m.glMs, &m.finishMs}) *v /= n;
  auto calls = [n](double total) { return static_cast<int>(std::lround(total / n)); };
  m.calls = {calls(shadow), calls(sky), calls(opaque), calls(transparent), calls(ui)};
  m.triangles = static_cast<std::uint64_t>(std::llround(triangles / n));
  return m;
}

double FrameStatistics::worstFrameMs() const {
  double worst = 0;
  for (std::size_t i = 0; i < count_; ++i) worst = std::max(worst, samples_[i].frameMs);
  return worst;
}

// The returned views point into text_, so the next call overwrites what they show.
const std::array<std::string_view, FrameStatistics::kLines>& FrameStatistics::lines(bool withFinish) {
  const FrameSample m = mean();
  std::size_t line = 0;
  auto print = [&](const char* format, auto... values) {
    auto& buffer = text_[line];
    const int n = std::snprintf(buffer.data(), buffer.size(), format, values...);
    // snprintf returns the length it wanted, which can exceed the buffer; the clamp cuts the view
    // to what was written, and an error gives an empty line.
    lines_[line++] = std::string_view(buffer.data(), std::clamp<std::size_t>(n < 0 ? 0 : n, 0, buffer.size() - 1));
  };
  print("frame %.2f ms (%.0f fps), worst %.2f ms", m.frameMs, m.frameMs > 0 ? 1000.0 / m.frameMs : 0.0, worstFrameMs());
  print("game %.2f ms: logic %.2f (physics %.2f), lists %.2f, UI %.2f", m.gameMs(), m.logicMs, m.fixedMs, m.drawListMs,
        m.uiMs);
  if (withFinish)
    print("GL calls %.2f ms, rasteriser %.2f ms", m.glMs, m.finishMs);
  else
    print("GL calls %.2f ms", m.glMs);
  print("draw calls %d: shadow %d, sky %d, opaque %d,", m.calls.total(), m.calls.shadow, m.calls.sky, m.calls.opaque);
  print("  transparent %d, UI %d; triangles %llu", m.calls.transparent, m.calls.ui,
        static_cast<unsigned long long>(m.triangles));
  return lines_;
}

double FrameTimeRecord::percentile(double p) const {
  if (times_.empty()) return 0;
  std::vector<double> sorted = times_;
  std::sort(sorted.begin(), sorted.end());
  // Nearest rank: with 4 times, the 50th percentile is rank 2 (index 1), the 95th is ceil(3.8) = 4
  // (index 3), and 0 gives the smallest.
  const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size()));
  const std::size_t index = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace engine::desktop
