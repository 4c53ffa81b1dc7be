// The server commands that fetch the rankings into LeaderboardManager.
#pragma once

#include "engine/core/task.h"

namespace orbit::LeaderboardCommand {

Task<> GetFriendRank();
Task<> GetWorldRank();

}  // namespace orbit::LeaderboardCommand
