// The reward calendar event, which pays for a streak of days (combo) and at milestones of all days attended (save).
#pragma once

#include "event/model/event_model.h"
#include "network/event_entities.h"
#include "slot/model/reward.h"

namespace orbit {

class EventRewardCalendarModel : public EventModel {
 public:
  explicit EventRewardCalendarModel(Row<EventData> data);

  int SaveDays() const { return m_SaveDays; }
  // The last milestone; 0 when there is none.
  int Max() const { return m_Max; }
  int ComboDays() const { return m_ComboDays; }
  // False while today's reward waits to be collected.
  bool IsReceived() const { return m_IsReceived; }
  // Both by day.
  const RewardGroups& SaveReward() const { return m_SaveReward; }
  const RewardGroups& ComboReward() const { return m_ComboReward; }

  void Set(const EventRewardCalendarEntity& entity);

 private:
  int m_SaveDays = 0;
  int m_Max = 0;
  int m_ComboDays = 0;
  bool m_IsReceived = false;
  RewardGroups m_SaveReward;
  RewardGroups m_ComboReward;
};

}  // namespace orbit
