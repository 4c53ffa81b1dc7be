/*
 * Fills the sale popup from its event and the product table, and closes it in favour of the shop
 * when the button is tapped.
 */
#include "event/view/event_shop_bonus_popup.h"

#include "data/asset_data_manager.h"
#include "data/shop_data.h"
#include "shop/view/shop_panel.h"

namespace orbit {

void EventShopBonusPopup::OnStart() {
  ShowArt(Item->Name(), Item->Settings().get());
  const auto sale = AssetDataManager::GetData<ProductData>([](const auto& row) { return row.SaleEvent > 0; });
  // Without a product whose SaleEvent is above zero there is nothing to announce, and the band is
  // hidden.
  m_Band->SetActive(sale != nullptr);
  if (sale) m_Band->SetText(LocaleManager::Get("UI_DESC_12035", sale->SaleEvent));
  m_Button->SetText(LocaleManager::Get("UI_BT_13040"));
  OnTap(m_Button, *this, [this] {
    Close();
    PanelManager::Open<ShopPanel>();
  });
  RunTimer(Item->OnTimer());
}

}  // namespace orbit
