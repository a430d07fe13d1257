// Arithmetic on the game's counters (level numbers, hit counters, coins): a stored or
// run-wide value can hold anything a player's file or a test put there, so sums stop
// at the ends of an int instead of overflowing.
#pragma once

#include <climits>

namespace game::state {

constexpr int saturatingAdd(int a, int b) {
  int sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
  return sum;
}

constexpr int raised(int v) { return saturatingAdd(v, 1); }
constexpr int lowered(int v) { return saturatingAdd(v, -1); }

static_assert(raised(INT_MAX) == INT_MAX && lowered(INT_MIN) == INT_MIN && saturatingAdd(2, 3) == 5);

}  // namespace game::state
