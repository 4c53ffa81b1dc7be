// The shop's section of card packs, which are paid for in coins.
#pragma once

#include "card/model/card_pack_product_model.h"
#include "shop/view/shop_cell_view.h"

namespace orbit {

class RewardView;

// Buys the pack and opens it, or offers the coins that are missing.
Task<> PurchaseCardPack(std::shared_ptr<CardPackProductModel> product);

class CardPackProductView : public Component {
 public:
  void SetType(ItemType type);
  void SetName(std::string name);
  void SetAmount(int64_t amount) { m_Label->SetText(fmt::format("x{0}", amount)); }
  void SetPrice(std::string price) { m_Purchase->SetText(std::move(price)); }
  const Signal<>& OnInfo() const { return m_Info->OnClick(); }
  const Signal<>& OnPurchase() const { return m_Purchase->OnClick(); }

 private:
  void Build() override;

  RewardView* m_RewardView = nullptr;
  Label* m_Label = nullptr;
  Button* m_Info = nullptr;
  ExpandButton* m_Purchase = nullptr;
};

class CardPackShopCellView : public ShopCellView {
 public:
  void RefreshCellView() override;

 private:
  void Build() override;
  void Awake() override;
  void Info(int index);
  void Purchase(int index);

  std::vector<CardPackProductView*> m_ProductViews;
  std::vector<std::shared_ptr<CardPackProductModel>> m_Items;
};

}  // namespace orbit
