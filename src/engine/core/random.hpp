// The run's one random generator: seedable, so scenarios and tests repeat exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine::core {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
  void seed(std::uint32_t s) { engine_.seed(s); }
  // An integer drawn uniformly from [minInclusive, maxExclusive); min when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // A float drawn uniformly from [min, max].
  float rangeFloat(float min, float max);

 private:
  std::mt19937 engine_;
};

}  // namespace engine::core
