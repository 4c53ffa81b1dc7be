/*
 * Turns Unix seconds into millisecond date-times and back.
 */
#include "foundation/time_extensions.h"

#include <stdexcept>

namespace orbit {

DateTime TimeExtensions::ToDateTime(int64_t seconds) {
  // Checked before the sum, since a huge count of seconds overflows as milliseconds.
  if (seconds != ToBoundedTimestamp(seconds)) throw std::out_of_range("The time is not in the years 1 to 9999");
  return UnixTime + std::chrono::seconds(seconds);
}

int64_t TimeExtensions::ToTimestamp(DateTime time) {
  return std::chrono::round<std::chrono::seconds>(time - UnixTime).count();
}

}  // namespace orbit
