// The daily reward event: a row of days, each with its rewards.
#pragma once

#include "event/model/event_model.h"
#include "network/event_entities.h"
#include "slot/model/reward.h"

namespace orbit {

class EventDailyRewardModel : public EventModel {
 public:
  explicit EventDailyRewardModel(Row<EventData> data);

  // The day that the player is on.
  int Days() const { return m_Days; }
  // False while today's reward waits to be collected.
  bool IsReceived() const { return m_IsReceived; }
  // By day.
  const RewardGroups& Reward() const { return m_Reward; }

  void Set(const EventDailyRewardEntity& entity);

 private:
  int m_Days = 0;
  bool m_IsReceived = false;
  RewardGroups m_Reward;
};

}  // namespace orbit
