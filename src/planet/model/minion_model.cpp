/*
 * Replaces a minion's record; the row changes only when one is given or a record names one.
 */
#include "planet/model/minion_model.h"

#include "data/asset_data_manager.h"

namespace orbit {

void MinionModel::Set(std::optional<MinionEntity> entity, Row<MinionData> data) {
  m_Entity = std::move(entity);
  if (data) {
    m_Data = std::move(data);
  } else if (m_Entity) {
    m_Data = AssetDataManager::GetData<MinionData>(m_Entity->Id);
  }
}

}  // namespace orbit
