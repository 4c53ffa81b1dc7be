// The goods that the store sells: coins, consumables such as spins, and special offers.
#pragma once

#include "shop/model/product_model.h"
#include "slot/model/reward.h"

namespace orbit {

class CoinProductModel : public StoreProductModel {
 public:
  using StoreProductModel::StoreProductModel;

  // Before and with the sale. `defaultCoin` is UserManager's.
  int64_t GetOriginalAmount(int64_t defaultCoin) const;
  int64_t GetAmount(int64_t defaultCoin) const { return WithSale(GetOriginalAmount(defaultCoin)); }
};

class ConsumableProductModel : public StoreProductModel, public IReward {
 public:
  // Throws for a reward that has no icon.
  ConsumableProductModel(Row<ProductData> data, std::string priceString);

  ItemType Type() const override { return m_Type; }
  // Before and with the sale.
  int64_t OriginalAmount() const { return Data().RewardCount; }
  int64_t Amount() const override { return WithSale(OriginalAmount()); }
  std::string Name() const override;

 private:
  ItemType m_Type;
};

class SpecialProductModel : public StoreProductModel {
 public:
  SpecialProductModel(Row<ProductData> data, std::string priceString);

  // The package's contents at the player's level. The catalogue is built before sign-in, so they are not kept.
  RewardList Items() const;

 private:
  std::vector<Row<PackageData>> m_Contents;
};

}  // namespace orbit
