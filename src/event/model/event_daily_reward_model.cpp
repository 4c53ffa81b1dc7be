/*
 * Collects the event's rewards by day from the table, while the server's entity sets the current
 * day and whether its reward is taken.
 */
#include "event/model/event_daily_reward_model.h"

#include "data/asset_data_manager.h"
#include "slot/model/reward_manager.h"

namespace orbit {

EventDailyRewardModel::EventDailyRewardModel(Row<EventData> data) : EventModel(std::move(data)) {
  AssetDataManager::ForEach<EventDailyRewardData>([this](const auto& row) {
    if (row.EventId == Id()) m_Reward.Add(row.Day, RewardManager::Instance().Parse(row));
  });
}

void EventDailyRewardModel::Set(const EventDailyRewardEntity& entity) {
  m_Days = entity.DayOrder;
  // Any value other than 1 counts as received.
  m_IsReceived = entity.Receivable != 1;
}

}  // namespace orbit
