/*
 * Turns a raid's reply into one outcome per dig and keeps the target named with it aside. Begin
 * resets the counters, each call of Raid steps to the next dig, and GetReward reads the one at the
 * index. ChangeTarget later shows the target kept aside.
 */
#include "battle/model/raid_manager.h"

#include <algorithm>

#include "app/services/locale_manager.h"
#include "foundation/collections.h"
#include "foundation/json_extensions.h"
#include "slot/model/reward_manager.h"

namespace orbit {

void RaidManager::SetTarget(const Json& result) {
  if (const auto entity = ToObject<std::optional<RaidTargetEntity>>(result, "raidTarget")) SetTarget(*entity);
}

void RaidManager::SetTarget(const RaidTargetEntity& entity) {
  // An entity without a player changes nothing, so the target kept aside survives it.
  if (!entity.User) return;
  m_NextTarget.reset();
  Show(entity);
}

void RaidManager::ChangeTarget() {
  // The stored target is not cleared, so a second call shows the same player and fires the signal
  // again.
  if (m_NextTarget) Show(*m_NextTarget);
}

void RaidManager::Show(const RaidTargetEntity& entity) {
  if (!entity.User) return;
  m_Target->Set(*entity.User, entity.Planet);
  m_TargetChanged.Emit();
}

void RaidManager::Set(const Json& result) {
  const auto raid = Require<Json>(result, "raid");
  // Read as empty, these would pass for a perfect raid that found nothing.
  for (const char* key : {"result", "reward"}) Require<Json>(raid, key);
  Set(RaidResultEntity(raid), ToObject<std::optional<RaidTargetEntity>>(result, "raidTarget"));
}

void RaidManager::Set(const RaidResultEntity& entity, std::optional<RaidTargetEntity> nextTarget) {
  // The server lists rewards only for the digs that found something.
  std::vector<std::shared_ptr<IReward>> digs;
  auto next = entity.Reward.begin();
  for (const RaidRewardType type : entity.Types) {
    // Types COIN_SMALL, NONE, COIN_LARGE with two rewards give the first reward, null and the
    // second reward. A find beyond the end of the rewards is null too.
    const bool found = type != RaidRewardType::NONE && next != entity.Reward.end();
    digs.push_back(found ? RewardManager::Instance().Parse(*next++) : nullptr);
  }

  // The members change only after every reward has been parsed, so an exception before this leaves
  // the last raid's outcome whole.
  m_Reward = std::move(digs);
  m_NextTarget = std::move(nextTarget);
  // A single NONE, or a find other than coins, makes it false.
  m_IsPerfect = std::ranges::all_of(entity.Types, [](RaidRewardType type) {
    return type == RaidRewardType::COIN_SMALL || type == RaidRewardType::COIN_LARGE;
  });
}

void RaidManager::Begin() {
  // Three left at index -1; the first Raid makes that 2 and 0, the third 0 and 2.
  m_Count = kDigCount;
  m_Index = -1;
}

void RaidManager::Raid() {
  --m_Count;
  ++m_Index;
}

std::shared_ptr<IReward> RaidManager::GetReward() const { return Find(m_Reward, m_Index); }

std::string RaidManager::ShareUrl() const { return LocaleManager::GetLink("raid_0"); }

}  // namespace orbit
