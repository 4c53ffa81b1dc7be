// The server commands of the daily bonus.
#pragma once

#include "engine/core/json.h"
#include "engine/core/task.h"

namespace orbit::DailyBonusCommand {

// The first and the second pick, of the cube at `index`. Both give the reply's result, whose "reward" is the prize,
// and leave the coin counter for the panel to move.
Task<Json> Receive(int index);
Task<Json> Chance(int index);
// Fills DailyBonusManager: from the server once the bonus is taken, otherwise from the tables.
Task<> GetValues();

}  // namespace orbit::DailyBonusCommand
