// The raid's target and its three digs, whose outcomes the server has decided beforehand.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/signal.h"
#include "foundation/singleton.h"
#include "network/slot_entities.h"
#include "slot/model/reward.h"
#include "slot/model/user_model.h"

namespace orbit {

class RaidManager : public Singleton<RaidManager> {
 public:
  static constexpr int kDigCount = 3;

  // Always the same object; its user id is 0 until the server names a target.
  const std::shared_ptr<UserModel>& Target() const { return m_Target; }
  // Fires whenever a reply or the move to the next target refills the target.
  const Signal<>& OnTargetChanged() const { return m_TargetChanged; }
  // Applies a reply's "raidTarget", if it names a player. A reply that comes after a raid's names the target
  // that the server will now rob, so the target that the raid named is no longer moved on to.
  void SetTarget(const Json& result);
  void SetTarget(const RaidTargetEntity& entity);
  // Moves on to the target that the last raid named, unless a later reply has named one; the present target
  // stays otherwise.
  void ChangeTarget();

  // Applies a reply's "raid" and "raidTarget".
  void Set(const Json& result);
  void Set(const RaidResultEntity& entity, std::optional<RaidTargetEntity> nextTarget);

  void Begin();
  // Goes on to the next dig.
  void Raid();
  // What the current dig found; null for nothing.
  std::shared_ptr<IReward> GetReward() const;

  // The digs left.
  int Count() const { return m_Count; }
  void SetCount(int count) { m_Count = count; }
  // The current dig, -1 before the first.
  int Index() const { return m_Index; }
  void SetIndex(int index) { m_Index = index; }
  // Every dig finds coins.
  bool IsPerfect() const { return m_IsPerfect; }
  // Empty when there is no link.
  std::string ShareUrl() const;

 private:
  void Show(const RaidTargetEntity& entity);

  std::vector<std::shared_ptr<IReward>> m_Reward;
  std::optional<RaidTargetEntity> m_NextTarget;
  std::shared_ptr<UserModel> m_Target = std::make_shared<UserModel>();
  Signal<> m_TargetChanged;
  int m_Count = 0;
  int m_Index = -1;
  bool m_IsPerfect = false;
};

}  // namespace orbit
