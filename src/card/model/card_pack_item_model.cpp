#include "card/model/card_pack_item_model.h"

#include <algorithm>
#include <stdexcept>

#include "data/asset_data_manager.h"
#include "foundation/counts.h"

namespace orbit {

CardPackItemModel::CardPackItemModel(const IRewardable& rewardable, const std::vector<RewardEntity>& unpack)
    : m_Data(AssetDataManager::GetData<CardPackData>(rewardable.RewardId)) {
  const auto type = FindCardPackType(rewardable.RewardId);
  if (!m_Data || !type) throw std::runtime_error("CardPack type not found: " + rewardable.RewardId);
  m_Type = *type;

  // A real pack holds a handful of cards; what a reply claims beyond the most that a pack is dealt is not made.
  for (const RewardEntity& card : unpack) {
    const int64_t copies = std::min<int64_t>(OneByOne(card.RewardCount), kMostOneByOne - std::ssize(m_Items));
    for (int64_t copy = 0; copy < copies; ++copy) m_Items.push_back(std::make_shared<CardModel>(card.RewardId));
  }
}

std::optional<ItemType> FindCardPackType(std::string_view packId) {
  if (packId == "cp1") return ItemType::CARD_PACK_BRONZE;
  if (packId == "cp2") return ItemType::CARD_PACK_SILVER;
  if (packId == "cp3") return ItemType::CARD_PACK_GOLD;
  if (packId == "cp4") return ItemType::CARD_PACK_RAINBOW;
  return std::nullopt;
}

}  // namespace orbit
