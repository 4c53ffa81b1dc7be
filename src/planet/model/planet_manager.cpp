#include "planet/model/planet_manager.h"

#include <algorithm>

#include "data/asset_data_manager.h"
#include "foundation/json_extensions.h"
#include "slot/model/user_manager.h"

namespace orbit {

namespace {

int FindFinishPlanetId() {
  const auto chain =
      AssetDataManager::GetDatas<PlanetData>([](const PlanetData& row) { return row.Type == PlanetType::NORMAL; });
  return chain.empty() ? 0 : std::ranges::max(chain, {}, &PlanetData::OrderIndex)->Id;
}

}  // namespace

int PlanetManager::BadgeCount() const { return m_Planet->GetBadgeCount(UserManager::Instance().Coin()); }

bool PlanetManager::IsReached(const PlanetModel& planet) const {
  return planet.Type() == PlanetType::NORMAL && planet.IsCompleted() && planet.Id() == m_FinishPlanetId;
}

void PlanetManager::Set(const Json& token) {
  const auto parts = ToObject<std::optional<PlanetParts>>(token, "plntPart");
  if (!parts) return;
  const int level = UserManager::Instance().Entity().Level;
  // The player's own planet would count as built without its parts, and be completed.
  if (PlanetModel::IsInTables(level) && !PlanetModel::HasParts(level)) {
    throw std::runtime_error(fmt::format("The part table lacks planet {}", level));
  }
  m_Planet->Set(level, *parts);
  // A later sign-in may have brought a longer chain.
  m_FinishPlanetId = FindFinishPlanetId();
}

}  // namespace orbit
