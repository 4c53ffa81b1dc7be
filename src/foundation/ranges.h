// Small value types: a window of time, a range of integers, progress towards a goal, a side of the screen.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/time_extensions.h"

namespace orbit {

// Unix seconds from Start up to, but not including, End.
struct Term {
  int64_t Start = 0;
  int64_t End = 0;

  bool Contains(int64_t timestamp) const { return Start <= timestamp && timestamp < End; }
  DateTime StartTime() const { return ToDateTime(Start); }
  DateTime EndTime() const { return ToDateTime(End); }
  bool operator==(const Term&) const = default;
};

// Integers from Min up to, but not including, Max.
struct RangeInt {
  int Min = 0;
  int Max = 0;

  bool Contains(int value) const { return Min <= value && value < Max; }
  std::string ToString() const { return "(" + std::to_string(Min) + "/" + std::to_string(Max) + ")"; }
  bool operator==(const RangeInt&) const = default;
};

struct Progress {
  int Value = 0;
  int Max = 0;

  bool operator==(const Progress&) const = default;
};

enum class Alignment { LEFT, CENTER, RIGHT };

}  // namespace orbit
