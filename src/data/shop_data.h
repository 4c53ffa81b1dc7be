// Rows of the shop, package and daily-bonus tables.
#pragma once

#include "data/rewardable.h"

namespace orbit {

struct ProductData : RewardRow {
  using RewardRow::RewardRow;
  int MinLevel = Key("min_level");
  int MaxLevel = Key("max_level");  // Not included.
  int OrderIndex = Key("order");
  ProductViewType ViewType = Key("show_type");
  int SaleEvent = Key("shop_sale_event");  // The percentage of the amount that a sale gives; 0 for none.
  int BonusPercent = Key("bonus_percent");
  GoodsTag Tag = Key("tag");
  int Price = Key("coin_price");
  int Limit = Key("buy_limit");
  int GiftEvent = Key("gift_event");
  int EventId = Key("event_id");
  std::string AttributionKey = Key("adjust");
  std::string ProductId = Key("aos_product_id");  // "0" when it is not sold through the store.
};

// One line of a package's contents.
struct PackageData : RewardRow {
  using RewardRow::RewardRow;
  std::string PackageId = Key("id");
  int OrderIndex = Key("order");

  void Deserialize(const Json&) override;
};

// The daily-bonus group for players up to a level.
struct DailyBonusLevelData : AssetData<int> {
  using AssetData::AssetData;
  int Level = Key("max_player_level");
};

struct DailyBonusData : AssetData<std::string> {
  using AssetData::AssetData;
  int GroupId = Key("daily_bonus_id");
  int OrderIndex = Key("index");
  int64_t Coin = Key("coins");

  void Deserialize(const Json&) override;
};

}  // namespace orbit
