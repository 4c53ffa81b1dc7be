/*
 * Joins the server's minion records with the minion table into one list of models.
 */
#include "planet/model/minion_manager.h"

#include <algorithm>

#include "data/asset_data_manager.h"
#include "foundation/json_extensions.h"

namespace orbit {

// A reply without "minion" leaves the state as it was.
void MinionManager::Set(const Json& token) {
  if (const auto entity = ToObject<std::optional<MinionInfoEntity>>(token, "minion")) Set(*entity);
}

// Makes new models each time, so a pointer kept from before still shows the old state.
void MinionManager::Set(const MinionInfoEntity& entity) {
  m_Entity = entity;
  m_Minions.clear();
  for (const auto& row : AssetDataManager::GetDatas<MinionData>()) {
    const auto owned = std::ranges::find(entity.Minions, row->Id, &MinionEntity::Id);
    // With rows 1 to 3 and records for 1 and 3, minion 2 gets a model without a record.
    const auto record = owned != entity.Minions.end() ? std::optional(*owned) : std::nullopt;
    m_Minions.push_back(std::make_shared<MinionModel>(record, row));
  }
}

}  // namespace orbit
