/*
 * Turns ranking entries into rows, working out the picture's address once, when the row is made.
 */
#include "social/model/leaderboard_model.h"

#include "app/services/resources_manager.h"

namespace orbit {

LeaderboardModel::LeaderboardModel(const LeaderboardEntity& entity)
    : m_Entity(entity), m_Profile(ResourcesManager::Instance().GetProfile(entity)) {}

std::vector<LeaderboardEntity> ReadRankedUsers(const Json& ranking) {
  std::vector<LeaderboardEntity> entities;
  for (const Json& entry : Require<std::vector<Json>>(ranking, "list")) {
    entities.push_back(Require<LeaderboardEntity>(entry, "user"));
    // The rank sits outside "user", so it is written onto the entity just added.
    entities.back().Rank = ToObject<int>(entry, "rank");
  }
  return entities;
}

}  // namespace orbit
