/*
 * Sells card packs from the shop and from the info popup through one function, PurchaseCardPack.
 * The section keeps its products in m_Items, and product views and items are matched by index.
 */
#include "card/view/card_pack_shop_cell_view.h"

#include "card/view/card_pack_info_popup.h"
#include "card/view/card_pack_open_panel.h"
#include "foundation/collections.h"
#include "shop/model/shop_command.h"
#include "slot/view/reward_view.h"
#include "slot/view/shortage_popups.h"

namespace orbit {

Task<> PurchaseCardPack(std::shared_ptr<CardPackProductModel> product) {
  const int64_t missing = UserManager::Instance().MissingCoins(product->Price());
  // A shortage ends the purchase here, before any command is sent. If 200 coins are missing, the
  // popup is given 200.
  if (missing > 0) co_return CoinShortagePopup::Show(missing);
  // Without a result there is nothing to open, and the function just ends.
  if (const auto rewards = co_await WhileBusy(ShopCommand::Purchase(product->Id()))) CardPackOpenPanel::Open(*rewards);
}

void CardPackProductView::SetType(ItemType type) { m_RewardView->SetType(type); }

void CardPackProductView::SetName(std::string name) { m_RewardView->SetText(std::move(name)); }

void CardPackShopCellView::Awake() {
  m_Items = OnOffer<CardPackProductModel>(ProductViewType::CARDPACK);
  ForEach(m_ProductViews, [this](const CardPackProductView* view, int index) {
    // The handlers keep the index and not the product, so each tap looks up m_Items afresh.
    view->OnInfo().Subscribe(*this, [this, index] { Info(index); });
    view->OnPurchase().Subscribe(*this, [this, index] { Purchase(index); });
  });
}

void CardPackShopCellView::RefreshCellView() {
  m_Title->SetText(ProductManager::Instance().GetName(ProductViewType::CARDPACK));
  ForEach(m_ProductViews, [this](CardPackProductView* view, int index) {
    const auto product = Find(m_Items, index);
    // Views beyond the last product are hidden. This also keeps their buttons from reaching
    // at(index), which throws when the index is out of range.
    view->SetActive(product != nullptr);
    if (!product) return;
    view->SetType(product->Type());
    view->SetName(product->Name());
    view->SetAmount(product->Amount());
    view->SetPrice(product->PriceString());
  });
}

void CardPackShopCellView::Info(int index) {
  PlayButtonSound();
  // The lambda holds its own shared pointer to the product, so it does not depend on m_Items
  // afterwards.
  PopupManager::Open<CardPackInfoPopup>({*this, [item = m_Items.at(index)](auto& popup) { popup.Item = item; }});
}

void CardPackShopCellView::Purchase(int index) {
  PlayButtonSound();
  PurchaseCardPack(m_Items.at(index));
}

}  // namespace orbit
