/*
 * Files rewards in a vector of groups searched from the front, which keeps the groups in order of
 * first arrival.
 */
#include "slot/model/reward.h"

#include <algorithm>

namespace orbit {

void RewardGroups::Add(int key, std::shared_ptr<IReward> reward) {
  auto group = std::ranges::find(m_Groups, key, &Group::first);
  // The insertion may move the storage, so the iterator it returns replaces the old one.
  if (group == m_Groups.end()) group = m_Groups.insert(group, {key, {}});
  if (reward) group->second.push_back(std::move(reward));
}

void RewardGroups::Remove(int key) {
  std::erase_if(m_Groups, [key](const Group& group) { return group.first == key; });
}

// The pointer reaches into the vector: do not keep it across an Add, Remove or Clear.
const RewardList* RewardGroups::Find(int key) const {
  const auto group = std::ranges::find(m_Groups, key, &Group::first);
  return group != m_Groups.end() ? &group->second : nullptr;
}

}  // namespace orbit
