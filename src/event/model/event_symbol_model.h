// The symbol collection event: a chain of steps, each with a goal of symbols and a reward.
#pragma once

#include "event/model/event_model.h"
#include "network/event_entities.h"
#include "network/reward_entity.h"
#include "slot/model/reward.h"

namespace orbit {

// A reply's progress is held back until Apply, so that it shows only when the spin has played out.
class EventSymbolModel : public EventModel {
 public:
  explicit EventSymbolModel(Row<EventData> data);

  // Every step is done.
  bool IsCompleted() const { return m_IsCompleted; }
  bool IsAvailable() const override { return !m_IsCompleted; }

  const orbit::Progress& Progress() const { return m_Progress; }
  // The current step's; null when it is of a kind that cannot be shown.
  const std::shared_ptr<IReward>& Reward() const { return m_Reward; }
  const Signal<orbit::Progress>& OnValueChanged() const { return m_ProgressSubject; }
  const Signal<std::shared_ptr<IReward>>& OnRewardChanged() const { return m_StepSubject; }

  void Set(const EventSymbolEntity& entity);
  // Publishes the progress, or ends a completed event.
  void Apply() override;

  // The pushed rewards not yet shown, by step.
  RewardGroups& RewardMap() { return m_RewardMap; }
  void AddReward(int order, const RewardEntity& entity);
  void ClearReward() { m_RewardMap.Clear(); }

 private:
  Row<EventSymbolData> FindStep(int64_t step) const;
  void AimAt(const EventSymbolData& step);

  Row<EventSymbolData> m_SymbolData;
  orbit::Progress m_Progress;
  std::shared_ptr<IReward> m_Reward;
  bool m_IsCompleted = false;
  int m_StepCount = 0;
  RewardGroups m_RewardMap;
  Signal<orbit::Progress> m_ProgressSubject;
  Signal<std::shared_ptr<IReward>> m_StepSubject;
};

}  // namespace orbit
