// What the shop's sections have in common: a titled board, and the products for the player's level.
#pragma once

#include "engine/ui/scroll_list.h"
#include "shop/model/product_manager.h"
#include "slot/model/user_manager.h"
#include "ui/view.h"

namespace orbit {

class ShopCellView : public CellView {
 public:
  static constexpr float kSize = 1060;

 protected:
  // Makes the board and its title plate. Returns the shelf for the products, 960 x 890.
  Node& BuildSection(const ButtonSettings& tone);

  // Says that the section has no products: the store may have failed to start.
  void ShowEmptyNotice();

  // The products of that type that the player's level is offered, in their order.
  template <class T>
  static std::vector<std::shared_ptr<T>> OnOffer(ProductViewType type) {
    auto products = ProductManager::Instance().Find<T>(type);
    std::erase_if(products, [](const auto& item) { return !item->Level().Contains(UserManager::Instance().Level()); });
    std::ranges::stable_sort(products, {}, [](const auto& item) { return item->OrderIndex(); });
    return products;
  }

  Label* m_Title = nullptr;
};

// Stands in for a section that the player's level has not unlocked.
class LockedShopCellView : public ShopCellView {
 public:
  void SetTitle(std::string title) { m_Title->SetText(std::move(title)); }
  void SetLevel(int level) { m_Label->SetText(LocaleManager::Get("UI_DESC_12000", level)); }

 private:
  void Build() override;

  Label* m_Label = nullptr;
};

}  // namespace orbit
