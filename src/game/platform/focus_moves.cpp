#include "game/platform/focus_moves.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::platform {

namespace {

// How much being off to the side counts against a rect, against being ahead.
constexpr float kSideWeight = 2;
// Scores closer than this are a tie, settled by the distance between the centres across.
constexpr float kTie = 0.5f;

// The gap between the spans a0..a1 and b0..b1, 0 when they overlap.
float gap(float a0, float a1, float b0, float b1) { return std::max({0.0f, b0 - a1, a0 - b1}); }

}  // namespace

int nearestInDirection(const std::vector<engine::ui::Rect>& rects, size_t from, FocusDirection direction) {
  if (from >= rects.size()) return -1;
  const bool across = direction == FocusDirection::Left || direction == FocusDirection::Right;
  const float sign = direction == FocusDirection::Right || direction == FocusDirection::Up ? 1.0f : -1.0f;
  const engine::ui::Rect& a = rects[from];
  int best = -1;
  float bestScore = std::numeric_limits<float>::max(), bestOff = bestScore;
  for (size_t i = 0; i < rects.size(); ++i) {
    if (i == from) continue;
    const engine::ui::Rect& b = rects[i];
    const engine::core::Vec2 d = b.center() - a.center();
    const float ahead = sign * (across ? d.x : d.y);
    if (ahead < 1) continue;
    const float side =
        across ? gap(a.yMin(), a.yMax(), b.yMin(), b.yMax()) : gap(a.xMin(), a.xMax(), b.xMin(), b.xMax());
    // Left and Right keep to the row; Up and Down may reach across to a nearer column.
    if (across ? side > 0 : side > ahead) continue;
    const float score = ahead + kSideWeight * side, off = std::fabs(across ? d.y : d.x);
    if (score < bestScore - kTie || (score <= bestScore + kTie && off < bestOff)) {
      best = static_cast<int>(i);
      bestScore = std::min(bestScore, score);
      bestOff = off;
    }
  }
  return best;
}

}  // namespace game::platform
