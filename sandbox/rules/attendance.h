// The daily reward and the reward calendar, which each pay once a day.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::attendance {

// "drinfo" and "rcinfo".
Json State(Call& call);
Json CollectDailyReward(Call& call);
Json CollectCalendar(Call& call);

}  // namespace sandbox::attendance
