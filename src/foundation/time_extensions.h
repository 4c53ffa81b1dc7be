// Conversions between Unix seconds and UTC date-times.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace orbit {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

inline namespace TimeExtensions {

inline constexpr DateTime UnixTime{};

// The first and the last second of the years 1 to 9999, in Unix seconds. Every real time lies between them.
inline constexpr int64_t kFirstTimestamp = -62'135'596'800;
inline constexpr int64_t kLastTimestamp = 253'402'300'799;

// A time from outside moved to the nearest second of those years, so that sums and differences of times that went
// through it cannot overflow.
constexpr int64_t ToBoundedTimestamp(int64_t seconds) { return std::clamp(seconds, kFirstTimestamp, kLastTimestamp); }

// Throws outside the years 1 to 9999.
DateTime ToDateTime(int64_t seconds);
// Rounds to the nearest second, halves to the even one.
int64_t ToTimestamp(DateTime time);

}  // namespace TimeExtensions

}  // namespace orbit
