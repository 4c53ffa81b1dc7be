// The server commands that exist for developers.
#pragma once

#include "engine/core/task.h"

namespace orbit::CheatCommand {

Task<> AddCoin();
Task<> AddSpin();
Task<> ResetDailyBonus();
Task<> ResetDailyReward();
Task<> ResetRewardCalendar();
Task<> SetLevel(int level);
Task<> AddSpecialPlanet(int itemId);

}  // namespace orbit::CheatCommand
