/*
 * Refills the one shared target and announces it, and keeps the last attack's outcome, from which
 * the coins are summed.
 */
#include "battle/model/attack_manager.h"

#include "app/services/locale_manager.h"
#include "foundation/json_extensions.h"
#include "slot/model/reward_manager.h"

namespace orbit {

void AttackManager::SetTarget(const UserEntity& entity, const PlanetParts& parts) {
  m_Target->Set(entity, parts);
  // Sent after the refill, so that listeners read the new player.
  m_TargetSubject.Emit(m_Target);
}

int64_t AttackManager::Amount() const { return SumRewards(m_Entity.Reward, RewardType::COIN); }

std::string AttackManager::ShareUrl() const { return LocaleManager::GetLink("attack_0"); }

void AttackManager::Set(const Json& result) {
  // Demanded before the assignment, so a reply without a reward leaves the previous outcome in
  // place.
  Require<Json>(Require<Json>(result, "attack"), "reward");
  m_Entity = Require<AttackResultEntity>(result, "attack");
}

}  // namespace orbit
