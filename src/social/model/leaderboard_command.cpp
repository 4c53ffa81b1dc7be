/*
 * Fetches the two rankings and stores each under its own type, so that one never replaces the
 * other.
 */
#include "social/model/leaderboard_command.h"

#include "network/network_manager.h"
#include "social/model/leaderboard_manager.h"

namespace orbit::LeaderboardCommand {

Task<> GetFriendRank() {
  co_await NetworkManager::Instance().Request(9006, nullptr, [](const Json& result) {
    LeaderboardManager::Instance().Set(LeaderboardType::FRIENDS,
                                       Require<std::vector<LeaderboardEntity>>(result, "list"));
  });
}

Task<> GetWorldRank() {
  co_await NetworkManager::Instance().Request(9003, nullptr, [](const Json& result) {
    // World entries nest the player beside the rank, so they need ReadRankedUsers; friend entries
    // are read directly.
    LeaderboardManager::Instance().Set(LeaderboardType::WORLD, ReadRankedUsers(result));
  });
}

}  // namespace orbit::LeaderboardCommand
