/*
 * Fills a package popup from its offer and sells it. Both popups pass their Item to Present as the
 * offer, then close on the model's own signal and run its timer.
 */
#include "event/view/event_package_popups.h"

#include "card/view/card_pack_open_panel.h"
#include "event/view/event_pieces.h"
#include "event/view/reward_rows.h"
#include "shop/model/product_manager.h"

namespace orbit {

void EventPackagePopup::Present(const PackageOffer& offer, const EventSettings* settings) {
  ShowArt(offer.PackageName(), settings);
  m_Price->SetPlainText(offer.PriceString());
  m_Header->SetText(offer.Header());
  m_Tag->SetText(offer.Tag());
  ShowRewardRows(m_RewardViews, offer.Rewardables());
  // Has to follow ShowRewardRows, since the fit counts the views that are shown.
  FitRewardRow(m_RewardViews, 790);

  // One purchase of three reads "1/3" and then the localized text. The first call fills the label,
  // and Watch uses the same function afterwards.
  const auto showLimit = [this](Progress bought) {
    m_Limit->SetText(fmt::format("{0}/{1} {2}", bought.Value, bought.Max, LocaleManager::Get("UI_DESC_12023")));
  };
  showLimit(offer.Progress());
  Watch(*this, [&offer] { return offer.Progress(); }, showLimit);

  m_Button->SetText(LocaleManager::Get("UI_BT_13040"));
  OnTap(m_Button, *this, [&offer] {
    // The last purchase allowed closes this popup, and its packs are still to be opened.
    ProductManager::Instance().Purchase(offer.ProductId(), offer.AttributionKey(),
                                        {Forever(), [](RewardList rewards) { CardPackOpenPanel::Open(rewards); }});
  });
}

void EventNormalPackagePopup::OnStart() {
  // The offer is kept by reference in the callbacks. Item shares its ownership, which keeps it
  // alive with the popup.
  Present(*Item, Item->Settings().get());
  Item->OnDisabled().Subscribe(*this, [this] { Close(); });
  RunTimer(Item->OnTimer());
}

void EventRandomPackagePopup::OnStart() {
  Present(*Item, Item->Settings().get());
  Item->OnEnd().Subscribe(*this, [this] { Close(); });
  RunTimer(Item->OnTimer());
}

}  // namespace orbit
