/*
 * Turns reward descriptions into models, icon classes and labels by switching on their type.
 * Pushed notices take the same path: the handlers set up in OnAwake pass each array to AddReward,
 * which parses its elements and queues them for the popup. The two free functions at the end work
 * on raw records and touch no state of the manager.
 */
#include "slot/model/reward_manager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "app/services/locale_manager.h"
#include "card/model/card_model.h"
#include "card/model/card_pack_item_model.h"
#include "data/asset_data_manager.h"
#include "foundation/json_extensions.h"
#include "network/network_manager.h"
#include "slot/model/item_model.h"

namespace orbit {

RewardModel::RewardModel(const std::string& titleKey, std::shared_ptr<IReward> reward)
    : Title(LocaleManager::Has(titleKey) ? LocaleManager::Get(titleKey) : ""), Reward(std::move(reward)) {
  // Covers both a key without a text and a text that is empty, so a notice shows its key rather
  // than a blank title.
  if (Title.empty()) Title = titleKey;
}

void RewardManager::OnAwake() {
  for (const char* key : {"reservation", "emergency"}) {
    NetworkManager::Instance().AddEvent(key, [this](const Json& array) { AddReward(array); });
  }
}

std::shared_ptr<IReward> RewardManager::Parse(const IRewardable& rewardable, int level) const {
  switch (rewardable.RewardType) {
    case RewardType::SPIN: return std::make_shared<ItemModel>(ItemType::SPIN, rewardable.RewardCount);
    case RewardType::COIN:
    case RewardType::COIN_FORMULA: return std::make_shared<CoinItemModel>(rewardable, level);
    case RewardType::CARD: return std::make_shared<CardModel>(rewardable.RewardId);
    case RewardType::CARDPACK: return std::make_shared<CardPackItemModel>(rewardable);
    case RewardType::MINION_SNCK: return std::make_shared<ItemModel>(ItemType::MINION_SNACK, rewardable.RewardCount);
    case RewardType::MINION_XP: return std::make_shared<ItemModel>(ItemType::MINION_POTION, rewardable.RewardCount);
    default: return nullptr;
  }
}

std::shared_ptr<IReward> RewardManager::Parse(const RewardEntity& entity, int level) const {
  // Only the server's record has Unpack, so packs are dealt with before the general overload gets
  // the rest.
  if (entity.RewardType == RewardType::CARDPACK) return std::make_shared<CardPackItemModel>(entity, entity.Unpack);
  // The cast selects the overload for IRewardable; without it this method would call itself
  // without end.
  return Parse(static_cast<const IRewardable&>(entity), level);
}

RewardList RewardManager::Parse(const Json& token, std::string_view key) const {
  return Parse(Require<std::vector<RewardEntity>>(token, key));
}

// Builds no model, so a planet has an icon here although Parse gives null for it. A pack whose id
// matches no pack type ends in the throw below, like a type without an icon.
ItemType RewardManager::GetType(const IRewardable& rewardable) const {
  switch (rewardable.RewardType) {
    case RewardType::SPIN: return ItemType::SPIN;
    case RewardType::COIN:
    case RewardType::COIN_FORMULA: return ItemType::COIN;
    case RewardType::CARD: return ItemType::CARD;
    case RewardType::MINION_SNCK: return ItemType::MINION_SNACK;
    case RewardType::MINION_XP: return ItemType::MINION_POTION;
    case RewardType::PLANET: return ItemType::PLANET;
    case RewardType::CARDPACK:
      if (const auto type = FindCardPackType(rewardable.RewardId)) return *type;
      break;
    default: break;
  }
  throw std::runtime_error(fmt::format("Type not found: {}", EnumName(rewardable.RewardType)));
}

// A card or pack that its table lacks gets its count as the label, where Parse would throw.
std::string RewardManager::GetText(const IRewardable& rewardable, int level) const {
  switch (rewardable.RewardType) {
    case RewardType::CARDPACK:
      if (const auto pack = AssetDataManager::GetData<CardPackData>(rewardable.RewardId)) return pack->Name();
      break;
    case RewardType::CARD:
      if (const auto card = FindCardData(rewardable.RewardId)) return card->Name();
      break;
    // The label is the computed amount, not the formula's count, so a short-lived model does the
    // sum at the given level.
    case RewardType::COIN_FORMULA: return CoinItemModel(rewardable, level).Name();
    default: break;
  }
  return LocaleManager::GetNumberString(rewardable.RewardCount);
}

void RewardManager::AddReward(const Json& array) {
  ForEachPushedReward(array, [this](const RewardEntity& entity, const Json& etc) {
    // No level is passed, so a coin formula is sized by the player's shown level when the notice
    // arrives, not when the popup opens. A reward without a model is still queued, with a null
    // Reward.
    m_RewardQueue.emplace(ToObject<std::string>(etc, "id"), Parse(entity));
  });
}

int64_t SumRewards(const std::vector<RewardEntity>& entities, RewardType type) {
  // 128 bits hold the sum of more 64-bit counts than any reply can carry.
  __int128 sum = 0;
  for (const RewardEntity& entity : entities) {
    if (entity.RewardType == type) sum += entity.RewardCount;
  }
  // Clamped once at the end, so the order of the records does not matter: counts of 5, -8 and 4
  // give 1, where clamping at each step would give 4.
  return static_cast<int64_t>(std::clamp<__int128>(sum, 0, std::numeric_limits<int64_t>::max()));
}

// Elements are read one at a time. If one throws, the visits already made stand and the later
// elements are not reached.
void ForEachPushedReward(const Json& array, const std::function<void(const RewardEntity&, const Json&)>& visit) {
  for (const Json& element : ToObject<std::vector<Json>>(array)) {
    if (const auto etc = ToObject<std::optional<Json>>(element, "etc")) visit(RewardEntity(element), *etc);
  }
}

}  // namespace orbit
