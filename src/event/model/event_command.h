// The server commands of the timed events.
#pragma once

#include "engine/core/task.h"
#include "event/model/event_star_race_model.h"

namespace orbit::EventCommand {

// Each claims today's reward, which shows on the counters at once, and updates its event.
Task<> GetDailyReward();
Task<> GetRewardCalendar();
Task<StarRaceRanking> GetStarRace();

}  // namespace orbit::EventCommand
