// The side menu's entry that opens the shop.
#pragma once

#include "shop/view/shop_panel.h"
#include "ui/widgets/menu_item.h"

namespace orbit {

class ShopMenuItem : public MenuItem {
 public:
  ShopMenuItem() : MenuItem("icon/shop") {}

 private:
  void Start() override {
    Offer("UI_TITLE_11004", [] { ShopPanel::Show(ProductViewType::SPIN); });
  }
};

}  // namespace orbit
