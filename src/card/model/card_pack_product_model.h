// A card pack that the shop sells for coins.
#pragma once

#include "data/card_data.h"
#include "shop/model/product_model.h"
#include "slot/model/reward.h"

namespace orbit {

class CardPackProductModel : public ProductModel, public IReward {
 public:
  explicit CardPackProductModel(Row<ProductData> data);

  ItemType Type() const override { return m_Type; }
  // The cards in one pack.
  int64_t Amount() const override { return m_Pack->Amount; }
  std::string Name() const override { return m_Pack->Name(); }
  const std::vector<int>& Chances() const { return m_Pack->Chances; }

  int64_t Price() const { return Data().Price; }
  std::string PriceString() const override;

 private:
  Row<CardPackData> m_Pack;
  ItemType m_Type;
};

}  // namespace orbit
