// The mirror of the friend list, and the invitation rewards that wait to be shown.
#pragma once

#include <deque>

#include "engine/core/json.h"
#include "foundation/singleton.h"
#include "network/social_entities.h"
#include "slot/model/reward.h"
#include "slot/model/user_model.h"

namespace orbit {

class FriendModel : public UserModel {
 public:
  explicit FriendModel(const FriendEntity& entity) : UserModel(entity), m_SendSpin(entity.SendSpin) {}

  // 0 while a spin may still be sent to this friend.
  int SendSpin() const { return m_SendSpin; }

 private:
  int m_SendSpin;
};

// What the server paid for a friend who accepted an invitation.
struct InviteRewardModel {
  InviteRewardModel() = default;
  explicit InviteRewardModel(const Json& pushed);

  ItemType Type = ItemType::SPIN;
  int64_t Amount = 0;
  std::string UserName;
  std::string Profile;  // The address of the friend's picture, or empty.
};

class FriendManager : public Singleton<FriendManager> {
 public:
  const std::vector<std::shared_ptr<FriendModel>>& Items() const { return m_Items; }
  int Count() const { return static_cast<int>(m_Items.size()); }
  // Null when out of range.
  std::shared_ptr<FriendModel> Find(int index) const;
  void Set(const std::vector<FriendEntity>& list);

  // Oldest first.
  const std::deque<InviteRewardModel>& InviteRewards() const { return m_RewardList; }
  // Shows and removes each of them in turn, then calls back. Defined in social/view/invite_reward_popup.cpp.
  void ReceiveInviteReward(Callback<> onClosed);

 protected:
  void OnAwake() override;

 private:
  std::vector<std::shared_ptr<FriendModel>> m_Items;
  std::deque<InviteRewardModel> m_RewardList;
};

}  // namespace orbit
