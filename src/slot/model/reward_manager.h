// Turns reward descriptions into what the screens show, and queues the reward notices that the server pushes.
#pragma once

#include <functional>
#include <queue>
#include <string_view>

#include "engine/core/json.h"
#include "foundation/singleton.h"
#include "network/reward_entity.h"
#include "slot/model/reward.h"

namespace orbit {

// One pushed notice.
struct RewardModel {
  RewardModel(const std::string& titleKey, std::shared_ptr<IReward> reward);

  std::string Title;
  std::shared_ptr<IReward> Reward;  // Null for a kind that has no model.
};

// Wherever a level is asked for, it sizes coin formulas, and 0 means the player's.
class RewardManager : public Singleton<RewardManager> {
 public:
  // Null for shields, planets, gift boxes, symbols and bundles. Throws for a card or pack that its table lacks.
  std::shared_ptr<IReward> Parse(const IRewardable& rewardable, int level = 0) const;
  // As above; a card pack that comes from the server also holds its cards.
  std::shared_ptr<IReward> Parse(const RewardEntity& entity, int level = 0) const;

  // Records or table rows; those without a model are left out.
  template <class Item>
  RewardList Parse(const std::vector<Item>& items, int level = 0) const {
    RewardList rewards;
    for (const Item& item : items) {
      if constexpr (std::is_base_of_v<IRewardable, Item>) {
        Append(rewards, item, level);
      } else {
        Append(rewards, *item, level);
      }
    }
    return rewards;
  }

  // The records under `key`, which must be there; an empty key means the value itself.
  RewardList Parse(const Json& token, std::string_view key) const;

  // Adds the description's model to a list, if it has one.
  template <class Rewardable>
  void Append(RewardList& rewards, const Rewardable& rewardable, int level = 0) const {
    if (auto reward = Parse(rewardable, level)) rewards.push_back(std::move(reward));
  }

  // Throws for a description that has no icon.
  ItemType GetType(const IRewardable& rewardable) const;
  std::string GetText(const IRewardable& rewardable, int level = 0) const;

  // Drained by the reward popup.
  std::queue<RewardModel>& RewardQueue() { return m_RewardQueue; }
  void AddReward(const Json& array);

 protected:
  void OnAwake() override;

 private:
  std::queue<RewardModel> m_RewardQueue;
};

// The sum of the counts of the records of one type, worked out exactly. A reward takes nothing away, so a sum below 0
// is 0; one beyond 64 bits is the largest that they hold.
int64_t SumRewards(const std::vector<RewardEntity>& entities, RewardType type);

// Visits the elements of a pushed array of rewards together with their "etc" details, skipping those without any.
void ForEachPushedReward(const Json& array, const std::function<void(const RewardEntity&, const Json& etc)>& visit);

}  // namespace orbit
