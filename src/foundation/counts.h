// Counts that come from outside: a reply may hold any number, so sums and stores stop at what their type holds
// rather than overflowing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orbit {

// The nearest value that a 32-bit count, as the player's record holds spins and shields, can take.
constexpr int ToCount(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// a + b, or the nearest value that 64 bits hold.
constexpr int64_t SaturatedAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

}  // namespace orbit
