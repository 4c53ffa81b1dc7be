// The attack's targets and the outcome of the last attack.
#pragma once

#include <memory>

#include "engine/core/json.h"
#include "engine/core/signal.h"
#include "foundation/singleton.h"
#include "network/slot_entities.h"
#include "slot/model/user_model.h"

namespace orbit {

enum class AttackTargetType { RANDOM = 1, REVENGE = 2, FRIEND = 3 };

class AttackManager : public Singleton<AttackManager> {
 public:
  // The player whom the server offered, without a planet; null before the first entry.
  const std::shared_ptr<UserModel>& RandomTarget() const { return m_RandomTarget; }
  void SetRandomTarget(std::shared_ptr<UserModel> target) { m_RandomTarget = std::move(target); }

  // Always the same object, refilled for each pick.
  const std::shared_ptr<UserModel>& Target() const { return m_Target; }
  void SetTarget(const UserEntity& entity, const PlanetParts& parts);
  const Signal<std::shared_ptr<UserModel>>& OnTargetChanged() const { return m_TargetSubject; }

  // False when a shield blocked the attack.
  bool IsSucceed() const { return m_Entity.IsSucceed; }
  // The coins won.
  int64_t Amount() const;
  // Empty when there is no link.
  std::string ShareUrl() const;

  // Applies a reply's "attack".
  void Set(const Json& result);

 private:
  AttackResultEntity m_Entity;
  std::shared_ptr<UserModel> m_RandomTarget;
  std::shared_ptr<UserModel> m_Target = std::make_shared<UserModel>();
  Signal<std::shared_ptr<UserModel>> m_TargetSubject;
};

}  // namespace orbit
