// Another player: a target, a friend or a sender, with the planet and minion that the reply carried.
#pragma once

#include <memory>
#include <optional>

#include "network/planet_entities.h"
#include "network/user_entities.h"
#include "planet/model/minion_model.h"
#include "planet/model/planet_model.h"
#include "slot/model/user.h"

namespace orbit {

class UserModel : public IUser {
 public:
  UserModel() = default;
  explicit UserModel(const UserEntity& entity, const PlanetParts& parts = {},
                     const std::optional<MinionEntity>& minion = {});

  int UserId() const override { return m_Entity.UserId; }
  const std::string& UserName() const override { return m_Entity.UserName; }
  int Level() const override { return m_Entity.Level; }
  const std::string& ProfilePath() const override { return m_ProfilePath; }
  int Star() const override { return m_Entity.Star; }
  int64_t Coin() const override { return m_Entity.Coin; }

  // Null until one was given, and while the tables lack the planet; otherwise the same objects from then on.
  const std::shared_ptr<PlanetModel>& Planet() const { return m_Planet; }
  const std::shared_ptr<MinionModel>& Minion() const { return m_Minion; }
  std::shared_ptr<PlanetPartModel> GetPart(int index) const { return m_Planet ? m_Planet->Item(index) : nullptr; }

  // Without parts or a minion the earlier ones stay. A planet that the tables do not hold gives none, and one that
  // cannot be read throws and changes nothing.
  void Set(const UserEntity& entity, const PlanetParts& parts = {}, const std::optional<MinionEntity>& minion = {});

 private:
  UserEntity m_Entity;
  std::string m_ProfilePath;
  std::shared_ptr<PlanetModel> m_Planet;
  std::shared_ptr<MinionModel> m_Minion;
};

using UserList = std::vector<std::shared_ptr<UserModel>>;

UserList MakeUserList(const std::vector<UserEntity>& entities);

}  // namespace orbit
