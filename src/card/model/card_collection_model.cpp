/*
 * Gathers one collection's cards, rewards and completion from the table and the server's entity.
 */
#include "card/model/card_collection_model.h"

#include <algorithm>

#include "data/asset_data_manager.h"
#include "slot/model/reward_manager.h"

namespace orbit {

// Completion is the server's flag, not a count of cards, and is false without an entity.
CardCollectionModel::CardCollectionModel(const std::optional<CardCollectionEntity>& entity,
                                         Row<CardCollectionData> data, const CardList& album)
    : m_Data(std::move(data)), m_IsCompleted(entity && entity->Complete == 1) {
  for (const auto& card : album) {
    if (card->CollectionId() == Id()) m_Items.push_back(card);
  }
  std::ranges::stable_sort(m_Items, {}, &CardModel::CollectionIndex);
  m_Reward = RewardManager::Instance().Parse(AssetDataManager::GetDatas<CardCollectionRewardData>(
      [this](const auto& row) { return row.CollectionId == Id(); }));
}

// Counted on each call, because the cards are shared with the album and change in place.
int CardCollectionModel::Current() const { return static_cast<int>(std::ranges::count_if(m_Items, &CardModel::IsHad)); }

}  // namespace orbit
