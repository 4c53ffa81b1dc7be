// The shop's sections whose products are paid for in the store.
#pragma once

#include "shop/model/store_products.h"
#include "shop/view/product_views.h"
#include "shop/view/shop_cell_view.h"

namespace orbit {

// A section whose tiles each sell one product. The subclass makes the tiles in Build() and fills
// one in Show(); this class does the pairing, by index, so m_ProductViews and m_Items must keep
// their order. Products beyond the last tile are not shown.
template <class Product, class View>
class StoreCellView : public ShopCellView {
 public:
  void RefreshCellView() final {
    m_Title->SetText(ProductManager::Instance().GetName(m_Type));
    for (size_t index = 0; index < m_ProductViews.size(); ++index) {
      // Spare tiles are hidden: with six tiles and four products, tiles 4 and 5 go. The second
      // check keeps Show() from reading past the end of m_Items.
      m_ProductViews[index]->SetActive(index < m_Items.size());
      if (index < m_Items.size()) Show(*m_ProductViews[index], *m_Items[index]);
    }
  }

 protected:
  // The products are chosen once, for the player's level at the time that the section is made.
  // Later refreshes show these same products.
  explicit StoreCellView(ProductViewType type) : m_Type(type), m_Items(OnOffer<Product>(type)) {}

  virtual void Show(View& view, Product& product) const = 0;

  std::vector<View*> m_ProductViews;

 private:
  // Needs the tiles from Build(), since only tiles that exist by now get a purchase handler.
  // Subscribing here and not in RefreshCellView matters: a refresh can happen repeatedly, and each
  // would add another handler, so that one tap would start several purchases.
  void Awake() final {
    if (m_Items.empty()) ShowEmptyNotice();
    for (size_t index = 0; index < m_ProductViews.size() && index < m_Items.size(); ++index) {
      // The handler holds its own shared pointer, which keeps the product alive for as long as the
      // handler exists.
      m_ProductViews[index]->OnPurchase().Subscribe(*this, [product = m_Items[index]] {
        PlayButtonSound();
        ProductManager::Instance().Purchase(product->ProductId(), product->AttributionKey());
      });
    }
  }

  ProductViewType m_Type;
  std::vector<std::shared_ptr<Product>> m_Items;
};

class ConsumableShopCellView : public StoreCellView<ConsumableProductModel, ConsumableProductView> {
 public:
  // The type is a parameter here, while the other two sections fix theirs.
  explicit ConsumableShopCellView(ProductViewType type) : StoreCellView(type) {}

 private:
  void Build() override;
  void Show(ConsumableProductView& view, ConsumableProductModel& product) const override;
};

class CoinShopCellView : public StoreCellView<CoinProductModel, ConsumableProductView> {
 public:
  CoinShopCellView() : StoreCellView(ProductViewType::COIN) {}

 private:
  void Build() override;
  void Show(ConsumableProductView& view, CoinProductModel& product) const override;
};

class SpecialShopCellView : public StoreCellView<SpecialProductModel, SpecialProductView> {
 public:
  SpecialShopCellView() : StoreCellView(ProductViewType::SPECIAL) {}

 private:
  void Build() override;
  void Show(SpecialProductView& view, SpecialProductModel& product) const override;
};

}  // namespace orbit
