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

// a - b, or the nearest value that 64 bits hold.
constexpr int64_t SaturatedSub(int64_t a, int64_t b) {
  int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b > 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

// The nearest 64-bit count to one worked out in floating point, such as a count shown part of the way up to another:
// the largest count is not exactly a double, and the double nearest to it lies beyond it.
constexpr int64_t ToAmount(double value) {
  constexpr double kBeyond = 0x1p63;
  if (value >= kBeyond) return std::numeric_limits<int64_t>::max();
  if (value < -kBeyond) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

// The most things that the game makes or plays one at a time for a count from outside: shields that fly in, cards that
// a pack deals. No real count comes near it. A count beyond it still counts in full where it is a sum; only the things
// made one by one stop there.
inline constexpr int64_t kMostOneByOne = 100;

// How many to make one by one for that count: none for one below 1.
constexpr int64_t OneByOne(int64_t count) { return std::clamp<int64_t>(count, 0, kMostOneByOne); }

}  // namespace orbit
