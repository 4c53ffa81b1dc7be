// One row of a ranking.
#pragma once

#include <string>
#include <vector>

#include "network/social_entities.h"

namespace orbit {

class LeaderboardModel {
 public:
  explicit LeaderboardModel(const LeaderboardEntity& entity);

  int UserId() const { return m_Entity.UserId; }
  const std::string& UserName() const { return m_Entity.UserName; }
  int Star() const { return m_Entity.Star; }
  int Rank() const { return m_Entity.Rank; }
  // The address of the player's picture.
  const std::string& Profile() const { return m_Profile; }

 private:
  LeaderboardEntity m_Entity;
  std::string m_Profile;
};

// Reads the "list" of a ranking whose entries hold a "user" and, beside it, the "rank".
std::vector<LeaderboardEntity> ReadRankedUsers(const Json& ranking);

}  // namespace orbit
