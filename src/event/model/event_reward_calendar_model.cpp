/*
 * Sorts the event's reward rows into the two groups by day at construction; after that, Set
 * replaces just the player's counters.
 */
#include "event/model/event_reward_calendar_model.h"

#include <algorithm>

#include "data/asset_data_manager.h"
#include "slot/model/reward_manager.h"

namespace orbit {

EventRewardCalendarModel::EventRewardCalendarModel(Row<EventData> data) : EventModel(std::move(data)) {
  AssetDataManager::ForEach<EventRewardCalendarData>([this](const auto& row) {
    if (row.EventId != Id()) return;
    const bool isSaveDay = row.Type == 1;
    (isSaveDay ? m_SaveReward : m_ComboReward).Add(row.Day, RewardManager::Instance().Parse(row));
    // Combo rows do not count: save days 5 and 20 with a combo day 30 give 20.
    if (isSaveDay) m_Max = std::max(m_Max, row.Day);
  });
}

void EventRewardCalendarModel::Set(const EventRewardCalendarEntity& entity) {
  m_SaveDays = entity.SaveCount;
  m_ComboDays = entity.ComboDays;
  m_IsReceived = entity.Receivable != 1;
}

}  // namespace orbit
