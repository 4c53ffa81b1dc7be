// The planet master event, which pays for completing the planets that it names.
#pragma once

#include "data/planet_data.h"
#include "event/model/event_model.h"
#include "network/reward_entity.h"
#include "slot/model/reward.h"

namespace orbit {

class EventPlanetMasterModel : public EventModel {
 public:
  explicit EventPlanetMasterModel(Row<EventData> data);

  // Makes the planet of that level the target, if the event names it; otherwise the target stays.
  void SetLevel(int level);
  // The last level was none of the event's planets.
  bool IsCompleted() const { return m_IsCompleted; }

  // Without a target the type is NORMAL, and the name and the rows are empty.
  bool HasPlanet() const { return m_Planet != nullptr; }
  orbit::PlanetType PlanetType() const { return m_Planet ? m_Planet->Type : orbit::PlanetType::NORMAL; }
  // A planet of the chain goes by its number.
  std::string PlanetName() const;
  // What completing the target pays.
  const std::vector<Row<EventPlanetMasterData>>& Datas() const { return m_Datas; }

  // The pushed rewards not yet shown.
  const orbit::RewardList& RewardList() const { return m_RewardList; }
  void AddReward(const RewardEntity& entity);
  void ClearReward() { m_RewardList.clear(); }

 private:
  std::vector<int> m_StepList;
  Row<PlanetData> m_Planet;
  bool m_IsCompleted = false;
  std::vector<Row<EventPlanetMasterData>> m_Datas;
  orbit::RewardList m_RewardList;
};

}  // namespace orbit
