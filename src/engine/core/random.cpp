/*
 * Maps raw 32-bit generator outputs onto integer and float ranges. Each draw advances engine_, so
 * the order of calls decides which values a seed yields.
 */
#include "engine/core/random.hpp"

namespace engine::core {

int Random::range(int minInclusive, int maxExclusive) {
  // Nothing is drawn here, so an empty or one-value range leaves the sequence where it was.
  if (maxExclusive <= minInclusive + 1) return minInclusive;
  // mt19937 output mapped without modulo bias.
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // The limit is a multiple of span, and draws at or above it are repeated. For span 6 it is
  // 4294967292, so the top four outputs are redrawn and each remainder is equally likely.
  std::uint32_t limit = UINT32_MAX - (UINT32_MAX % span);
  std::uint32_t r;
  do {
    r = static_cast<std::uint32_t>(engine_());
  } while (r >= limit);
  // The sum is made in 64 bits because the remainder can exceed INT_MAX: -2000000000 + 3000000000
  // gives 1000000000.
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::rangeFloat(float min, float max) {
  auto r = static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(min + (max - min) * r);
}

}  // namespace engine::core
