/*
 * Works out once which planets the event's rows name, then turns each level that arrives into a
 * target planet with its reward rows, or into the completed state. Pushed rewards gather apart
 * from this until they are cleared.
 */
#include "event/model/event_planet_master_model.h"

#include <algorithm>
#include <set>

#include "data/asset_data_manager.h"
#include "slot/model/reward_manager.h"

namespace orbit {

EventPlanetMasterModel::EventPlanetMasterModel(Row<EventData> data) : EventModel(std::move(data)) {
  std::set<int> planets;
  AssetDataManager::ForEach<EventPlanetMasterData>([&](const auto& row) {
    if (row.EventId == Id()) planets.insert(row.PlanetId);
  });
  // The set drops repeats and is in ascending order, which the binary search in SetLevel relies
  // on: rows for planets 7, 3 and 7 give 3, 7.
  m_StepList.assign(planets.begin(), planets.end());
}

void EventPlanetMasterModel::SetLevel(int level) {
  m_IsCompleted = !std::ranges::binary_search(m_StepList, level);
  if (m_IsCompleted) return;
  m_Planet = AssetDataManager::GetData<PlanetData>(level);
  m_Datas = AssetDataManager::GetDatas<EventPlanetMasterData>(
      [&](const auto& row) { return row.EventId == Id() && row.PlanetId == level; });
}

std::string EventPlanetMasterModel::PlanetName() const {
  if (!m_Planet) return "";
  return m_Planet->Type == orbit::PlanetType::NORMAL ? std::to_string(m_Planet->Id) : m_Planet->Name();
}

void EventPlanetMasterModel::AddReward(const RewardEntity& entity) {
  RewardManager::Instance().Append(m_RewardList, entity);
}

}  // namespace orbit
