/*
 * Offers a product when the player runs out of spins or coins, and falls back to the matching shop
 * page when none fits. Each Show() picks the offer and passes it to the popup through a fill
 * callback; OnRefresh() and the purchase button then rely on m_Product being set.
 */
#include "slot/view/shortage_popups.h"

#include "foundation/collections.h"
#include "shop/model/product_manager.h"
#include "shop/model/store_products.h"
#include "shop/view/shop_panel.h"
#include "slot/model/user_manager.h"
#include "slot/view/reward_view.h"
#include "social/view/invite_friends_popup.h"

namespace orbit {
namespace {

void Purchase(const StoreProductModel& product) {
  ProductManager::Instance().Purchase(product.ProductId(), product.AttributionKey());
}

}  // namespace

void SpinShortagePopup::Show() {
  auto offers = ProductManager::Instance().Find<ConsumableProductModel>(ProductViewType::NOSPIN);
  // Only offers whose level range holds the player's level stay in the draw.
  std::erase_if(offers, [](const auto& offer) { return !offer->Level().Contains(UserManager::Instance().Level()); });
  const auto offer = Random(offers);
  if (!offer) return void(ShopPanel::Show(ProductViewType::SPIN));

  const auto fill = [offer](SpinShortagePopup& popup) { popup.m_Product = offer; };
  // Runs when the popup closes, and asks the player to invite friends only if the purchase button
  // was tapped.
  const auto invite = [](SpinShortagePopup& popup) {
    if (popup.IsPurchased()) InviteFriendsPopup::Open(true);
  };
  PopupManager::Open<SpinShortagePopup>({Forever(), fill}, {Forever(), invite});
}

void SpinShortagePopup::OnAwake() {
  OnTap(m_Purchase, *this, [this] {
    // Records the tap, not the outcome of the purchase.
    m_IsPurchased = true;
    Purchase(*m_Product);
  });
}

void SpinShortagePopup::OnRefresh() {
  SetTitle(LocaleManager::Get("UI_TITLE_11106"));
  m_RewardView->SetType(ItemType::SPIN);
  m_RewardView->SetText("+" + FormatNumber(m_Product->Amount()));
  m_Purchase->SetText(m_Product->PriceString());
}

void CoinShortagePopup::Show(int64_t coin) {
  const int64_t defaultCoin = UserManager::Instance().DefaultCoin();
  std::shared_ptr<CoinProductModel> offer;
  for (const auto& product : ProductManager::Instance().Find<CoinProductModel>(ProductViewType::NOCOIN)) {
    const int64_t amount = product->GetAmount(defaultCoin);
    // Keeps the smallest offer that covers the need: for 500 coins and offers of 300, 900 and 600
    // it ends with 600. Of two equal amounts the first stays.
    if (amount >= coin && (!offer || amount < offer->GetAmount(defaultCoin))) offer = product;
  }
  if (!offer) return void(ShopPanel::Show(ProductViewType::COIN));
  PopupManager::Open<CoinShortagePopup>({Forever(), [offer](CoinShortagePopup& popup) { popup.m_Product = offer; }});
}

void CoinShortagePopup::OnAwake() {
  OnTap(m_Purchase, *this, [this] { Purchase(*m_Product); });
}

void CoinShortagePopup::OnRefresh() {
  SetTitle(LocaleManager::Get("UI_TITLE_11112"));
  m_RewardView->SetType(ItemType::COIN);
  // The amount depends on the player's default coin, so it is worked out again at each refresh
  // rather than stored with the offer.
  m_RewardView->SetText("+" + FormatNumber(m_Product->GetAmount(UserManager::Instance().DefaultCoin())));
  m_Purchase->SetText(m_Product->PriceString());
}

}  // namespace orbit
