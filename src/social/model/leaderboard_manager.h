// The last friend and world rankings that the server sent.
#pragma once

#include <map>
#include <memory>

#include "foundation/singleton.h"
#include "social/model/leaderboard_model.h"

namespace orbit {

enum class LeaderboardType { FRIENDS, WORLD };

class LeaderboardManager : public Singleton<LeaderboardManager> {
 public:
  using Ranking = std::vector<std::shared_ptr<LeaderboardModel>>;

  // Null until the first list of that type arrives; from then on the same list, refilled, for the whole run.
  const Ranking* GetRank(LeaderboardType type) const;
  void Set(LeaderboardType type, const std::vector<LeaderboardEntity>& entities);

 private:
  std::map<LeaderboardType, Ranking> m_Map;
};

}  // namespace orbit
