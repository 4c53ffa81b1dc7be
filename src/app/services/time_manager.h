// The server's clock: the device's, corrected by the offset measured at sign-in.
#pragma once

#include <cstdint>

#include "foundation/time_extensions.h"

namespace orbit::TimeManager {

// Seconds in a day.
inline constexpr int64_t Days = 86400;

// The server's time minus the device's, in seconds.
int64_t DeltaTime();
void SetDeltaTime(int64_t seconds);

DateTime DeviceTime();
DateTime CurrentTime();
int64_t CurrentTimestamp();
// Seconds from now to that moment, negative once it has passed. Any moment may be given: one outside the years 1 to
// 9999 counts as their nearest end.
int64_t SecondsUntil(int64_t moment);

}  // namespace orbit::TimeManager
