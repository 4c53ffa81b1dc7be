/*
 * Stores one ranking per type and rebuilds its rows on each reply.
 */
#include "social/model/leaderboard_manager.h"

namespace orbit {

const LeaderboardManager::Ranking* LeaderboardManager::GetRank(LeaderboardType type) const {
  const auto entry = m_Map.find(type);
  return entry != m_Map.end() ? &entry->second : nullptr;
}

void LeaderboardManager::Set(LeaderboardType type, const std::vector<LeaderboardEntity>& entities) {
  // The list is refilled in place because callers may hold the pointer from GetRank, but its old
  // rows are dropped.
  Ranking& ranking = m_Map[type];
  ranking.clear();
  for (const LeaderboardEntity& entity : entities) ranking.push_back(std::make_shared<LeaderboardModel>(entity));
}

}  // namespace orbit
