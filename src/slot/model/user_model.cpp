#include "slot/model/user_model.h"

#include "app/services/resources_manager.h"

namespace orbit {

UserModel::UserModel(const UserEntity& entity, const PlanetParts& parts, const std::optional<MinionEntity>& minion) {
  Set(entity, parts, minion);
}

void UserModel::Set(const UserEntity& entity, const PlanetParts& parts, const std::optional<MinionEntity>& minion) {
  if (!parts.empty() && !PlanetModel::IsInTables(entity.Level)) {
    // Another player may stand on a planet that this version's tables do not hold yet: there is none to show.
    m_Planet = nullptr;
  } else if (!parts.empty()) {
    auto planet = m_Planet ? m_Planet : std::make_shared<PlanetModel>();
    planet->Set(entity.Level, parts);
    m_Planet = std::move(planet);
  }
  m_Entity = entity;
  m_ProfilePath = ResourcesManager::Instance().GetProfile(entity);
  if (minion) {
    if (!m_Minion) m_Minion = std::make_shared<MinionModel>();
    m_Minion->Set(minion, nullptr);
  }
}

UserList MakeUserList(const std::vector<UserEntity>& entities) {
  UserList users;
  for (const UserEntity& entity : entities) users.push_back(std::make_shared<UserModel>(entity));
  return users;
}

}  // namespace orbit
