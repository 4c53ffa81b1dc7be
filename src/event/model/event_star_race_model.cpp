/*
 * Queues the rewards pushed for the race, and works out from the table what each row of the
 * ranking pays.
 */
#include "event/model/event_star_race_model.h"

#include "data/asset_data_manager.h"
#include "slot/model/reward_manager.h"

namespace orbit {

void EventStarRaceModel::AddReward(const RewardEntity& entity) {
  RewardManager::Instance().Append(m_RewardList, entity);
}

EventStarRaceRankModel::EventStarRaceRankModel(int eventId, const LeaderboardEntity& entity)
    : LeaderboardModel(entity) {
  const auto rowsOf = [eventId](int rank) {
    return AssetDataManager::GetDatas<EventStarRaceRewardData>(
        [=](const auto& row) { return row.EventId == eventId && row.Rank == rank; });
  };
  const auto rows = rowsOf(entity.Rank);
  // The rows of rank 0 stand in for a rank without its own: with rows for 0 to 3, rank 8 gets
  // those of 0.
  m_Reward = RewardManager::Instance().Parse(rows.empty() ? rowsOf(0) : rows, entity.Level);
}

}  // namespace orbit
