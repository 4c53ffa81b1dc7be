/*
 * Holds a part's state against the part table: ReadGrades fills the star and price lists, whose
 * common length caps the grade.
 */
#include "planet/model/planet_part_model.h"

#include <algorithm>
#include <numeric>

#include "data/asset_data_manager.h"
#include "data/planet_data.h"

namespace orbit {

PlanetPartModel::PlanetPartModel(int index, int planetId) : m_Index(index), m_PlanetId(planetId) { ReadGrades(); }

int PlanetPartModel::Grade() const { return std::clamp(m_Entity.Grade, 0, Count()); }

// Stars {1, 2, 3} at grade 2 give 3. The clamp in Grade keeps the range inside the list.
int PlanetPartModel::EarnedStars() const { return std::accumulate(m_Stars.begin(), m_Stars.begin() + Grade(), 0); }

void PlanetPartModel::Notify() {
  if (Grade() != 0) m_OnUpgraded.Emit(IsCompleted());
}

void PlanetPartModel::Set(int planetId, const PlanetPartEntity& entity) {
  m_PlanetId = planetId;
  m_Entity = entity;
  ReadGrades();
}

void PlanetPartModel::ReadGrades() {
  m_Stars.clear();
  m_Prices.clear();
  // Count grows with each push, so this asks for grade 1, 2, 3 and so on until the table has no
  // such row.
  while (const auto row =
             AssetDataManager::GetData<PlanetPartData>(PlanetPartData::ConvertToId(m_PlanetId, m_Index, Count() + 1))) {
    m_Stars.push_back(row->Star);
    m_Prices.push_back(row->Price);
  }
}

}  // namespace orbit
