// The star race, which ranks players by the stars they gain while it runs, and the rows of its ranking.
#pragma once

#include "event/model/event_model.h"
#include "network/reward_entity.h"
#include "slot/model/reward.h"
#include "social/model/leaderboard_model.h"

namespace orbit {

class EventStarRaceModel : public EventModel {
 public:
  explicit EventStarRaceModel(Row<EventData> data) : EventModel(std::move(data)) {}

  // 0 while the player is unranked.
  int Rank() const { return m_Rank; }
  void Set(int rank) { m_Rank = rank; }

  // The pushed rewards not yet shown.
  const orbit::RewardList& RewardList() const { return m_RewardList; }
  void AddReward(const RewardEntity& entity);
  void ClearReward() { m_RewardList.clear(); }

 private:
  int m_Rank = 0;
  orbit::RewardList m_RewardList;
};

class EventStarRaceRankModel : public LeaderboardModel {
 public:
  EventStarRaceRankModel(int eventId, const LeaderboardEntity& entity);

  // What this rank pays, at this player's level.
  const RewardList& Reward() const { return m_Reward; }

 private:
  RewardList m_Reward;
};

using StarRaceRanking = std::vector<std::shared_ptr<EventStarRaceRankModel>>;

}  // namespace orbit
