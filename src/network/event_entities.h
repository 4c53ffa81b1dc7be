// Wire records of the player's progress in timed events.
#pragma once

#include "foundation/record.h"

namespace orbit {

struct EventSymbolEntity : Record {
  using Record::Record;
  int Id = Key("eventId");
  int Count = Key("count");
  int OrderIndex = Key("orderId");  // The current step, counted from 0.
  int StepCount = Key("stepCnt");
};

struct EventDailyRewardEntity : Record {
  using Record::Record;
  int Id = Key("eventId");
  int DayOrder = Key("dayOrder");
  int Receivable = Key("receivable");  // Today's reward is still there when exactly 1.
};

struct EventRewardCalendarEntity : Record {
  using Record::Record;
  int Id = Key("eventId");
  int SaveCount = Key("accCount");
  int ComboDays = Key("comboDay");
  int Receivable = Key("receivable");
};

}  // namespace orbit
