// Conversions between Unix seconds and UTC date-times.
#pragma once

#include <chrono>
#include <cstdint>

namespace orbit {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

inline namespace TimeExtensions {

inline constexpr DateTime UnixTime{};

// Throws outside the years 1 to 9999.
DateTime ToDateTime(int64_t seconds);
// Rounds to the nearest second, halves to the even one.
int64_t ToTimestamp(DateTime time);

}  // namespace TimeExtensions

}  // namespace orbit
