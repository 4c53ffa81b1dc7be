// Rows of the card, collection and card-pack tables.
#pragma once

#include "data/rewardable.h"

namespace orbit {

struct CardData : AssetData<int> {
  using AssetData::AssetData;
  int UnlockLevel = Key("unlock_level");
  int Star = Key("star");
  CardFrameType FrameType = Key("frame");
  int ColorType = Key("color");
  int CollectionIndex = Key("collection_index");
  int CollectionId = Key("collection_id");

  std::string Name() const;
};

struct CardCollectionData : AssetData<int> {
  using AssetData::AssetData;
  int UnlockLevel = Key("unlock_level");
  int ColorType = Key("color");
  int OrderIndex = Key("order");
  int PhotoId = Key("main_card_id");

  std::string Name() const;
};

// A collection pays at most one reward of each type.
struct CardCollectionRewardData : RewardRow {
  using RewardRow::RewardRow;
  int CollectionId = Key("collection_id");

  void Deserialize(const Json&) override;
};

struct CardPackData : AssetData<std::string> {
  using AssetData::AssetData;
  std::string LocaleKey = Key("name");
  int UnlockLevel = Key("unlock_level");
  int Amount = Key("cards");
  std::vector<int> Chances;  // The two grades that the pack is likely to hold.

  std::string Name() const;
  void Deserialize(const Json& data) override;
};

}  // namespace orbit
