#include "event/model/event_symbol_model.h"

#include "data/asset_data_manager.h"
#include "slot/model/reward_manager.h"

namespace orbit {

EventSymbolModel::EventSymbolModel(Row<EventData> data) : EventModel(std::move(data)) {
  // An event that begins during play is shown before any reply has named its step.
  if (const auto first = FindStep(1)) AimAt(*first);
}

Row<EventSymbolData> EventSymbolModel::FindStep(int64_t step) const {
  return AssetDataManager::GetData<EventSymbolData>(EventSymbolData::ConvertToId(Id(), step));
}

void EventSymbolModel::AimAt(const EventSymbolData& step) {
  m_Reward = RewardManager::Instance().Parse(step);
  m_Progress.Max = step.Goal;
}

void EventSymbolModel::Set(const EventSymbolEntity& entity) {
  m_StepCount = entity.StepCount;
  // The step after the one done last; a reply may name the largest number there is, which no table holds.
  const int64_t step = int64_t{entity.OrderIndex} + 1;
  if (m_SymbolData && m_SymbolData->OrderIndex == step) return;

  const auto row = FindStep(step);
  m_IsCompleted = !row;
  if (!row) return;

  AimAt(*row);
  if (!std::exchange(m_SymbolData, row)) Apply();
}

void EventSymbolModel::Apply() {
  if (m_IsCompleted) return End();
  m_Progress.Value = m_StepCount;
  m_ProgressSubject.Emit(m_Progress);
  m_StepSubject.Emit(m_Reward);
}

void EventSymbolModel::AddReward(int order, const RewardEntity& entity) {
  m_RewardMap.Add(order, RewardManager::Instance().Parse(entity));
}

}  // namespace orbit
