/*
 * Adds one stored offset in whole seconds to the device's clock; until SetDeltaTime is called the
 * offset is 0 and both clocks agree.
 */
#include "app/services/time_manager.h"

#include <cmath>

#include "engine/core/time.h"

namespace orbit::TimeManager {
namespace {

int64_t g_DeltaTime = 0;

}  // namespace

int64_t DeltaTime() { return g_DeltaTime; }

void SetDeltaTime(int64_t seconds) { g_DeltaTime = seconds; }

// Rounded to the nearest millisecond: 1.2346 seconds become 1235.
DateTime DeviceTime() { return UnixTime + std::chrono::milliseconds(std::llround(Time::Utc() * 1000)); }

DateTime CurrentTime() { return DeviceTime() + std::chrono::seconds(g_DeltaTime); }

int64_t CurrentTimestamp() { return ToTimestamp(CurrentTime()); }

// With the clock at 1000, moment 1060 gives 60 and 940 gives -60.
int64_t SecondsUntil(int64_t moment) { return ToBoundedTimestamp(moment) - CurrentTimestamp(); }

}  // namespace orbit::TimeManager
