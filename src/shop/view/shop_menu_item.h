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
    m_Button->SetText(LocaleManager::Get("UI_TITLE_11004"));
    OnTap(m_Button, *this, [this] {
      m_Event(std::nullopt);
      ShopPanel::Show(ProductViewType::SPIN);
    });
  }
};

}  // namespace orbit
