#include "event/model/event_symbol_model.h"

#include "data/asset_data_manager.h"
#include "slot/model/reward_manager.h"

namespace orbit {

void EventSymbolModel::Set(const EventSymbolEntity& entity) {
  m_StepCount = entity.StepCount;
  const int step = entity.OrderIndex + 1;
  if (m_SymbolData && m_SymbolData->OrderIndex == step) return;

  const auto row = AssetDataManager::GetData<EventSymbolData>(EventSymbolData::ConvertToId(Id(), step));
  m_IsCompleted = !row;
  if (!row) return;

  m_Reward = RewardManager::Instance().Parse(*row);
  m_Progress.Max = row->Goal;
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
