/*
 * Keeps the friend list as last fetched and queues the invitation rewards that the server pushes.
 * Set replaces the whole list, while pushed rewards add up until they are shown.
 */
#include "social/model/friend_manager.h"

#include "app/services/resources_manager.h"
#include "foundation/collections.h"
#include "network/network_manager.h"

namespace orbit {

namespace {

ItemType ToInviteItem(RewardType type) {
  switch (type) {
    case RewardType::COIN: return ItemType::COIN;
    case RewardType::MINION_SNCK: return ItemType::MINION_SNACK;
    case RewardType::MINION_XP: return ItemType::MINION_POTION;
    // Any other reward type is presented as spins.
    default: return ItemType::SPIN;
  }
}

}  // namespace

InviteRewardModel::InviteRewardModel(const Json& pushed)
    : Type(ToInviteItem(ToEnum(pushed, "type", RewardType::SPIN))), Amount(ToObject<int64_t>(pushed, "count")) {
  // The friend's details are optional; without them the name and picture stay empty and the reward
  // still counts.
  if (const auto etc = ToObject<std::optional<Json>>(pushed, "etc")) {
    UserName = ToObject<std::string>(*etc, "name");
    Profile = ResourcesManager::Instance().GetProfile(IProfile(*etc));
  }
}

void FriendManager::OnAwake() {
  NetworkManager::Instance().AddEvent("friend", [this](const Json& array) {
    if (!array.is_array()) return;
    // One push may carry several rewards; appending keeps the oldest in front.
    for (const Json& pushed : array) m_RewardList.emplace_back(pushed);
  });
}

// The qualifier is needed because the member's own name hides the free function.
std::shared_ptr<FriendModel> FriendManager::Find(int index) const { return orbit::Find(m_Items, index); }

void FriendManager::Set(const std::vector<FriendEntity>& list) {
  m_Items.clear();
  for (const FriendEntity& entity : list) m_Items.push_back(std::make_shared<FriendModel>(entity));
}

}  // namespace orbit
