#include "event/view/event_package_popups.h"

#include "event/view/reward_rows.h"
#include "shop/model/product_manager.h"

namespace orbit {

void EventPackagePopup::Present(const PackageOffer& offer, const EventSettings* settings) {
  ShowArt(offer.PackageName(), settings);
  m_Price->SetPlainText(offer.PriceString());
  m_Header->SetText(offer.Header());
  m_Tag->SetText(offer.Tag());
  ShowRewardRows(m_RewardViews, offer.Rewardables());

  const auto showLimit = [this](Progress bought) {
    m_Limit->SetText(fmt::format("{0}/{1} {2}", bought.Value, bought.Max, LocaleManager::Get("UI_DESC_12023")));
  };
  showLimit(offer.Progress());
  Watch(*this, [&offer] { return offer.Progress(); }, showLimit);

  m_Button->SetText(LocaleManager::Get("UI_BT_13040"));
}

void EventNormalPackagePopup::OnStart() {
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
