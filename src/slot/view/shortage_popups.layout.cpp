/*
 * Lays out the two shortage offers, which share one body: a lit stage for the reward and a green
 * purchase button below it. BuildOffer returns both widgets, and each Build stores them in its
 * popup's members.
 */
#include "slot/view/shortage_popups.h"
#include "slot/view/hud_counters.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

const RegisterPopup<SpinShortagePopup> kSpinTemplate;
const RegisterPopup<CoinShortagePopup> kCoinTemplate;

std::pair<RewardView*, ExpandButton*> BuildOffer(IPopup& popup, Color light) {
  Node& body = kit::Dialog(popup, {.width = 840, .height = 980});
  Node& stage = AddRewardStage(body, AcrossTop(320, 560, 36), light);
  return {stage.Add<RewardView>("RewardView", Sized({620, 430}), true),
          kit::Button(body, "Purchase", kit::Green, AtBottom(120, {500, 150}))};
}

}  // namespace

void SpinShortagePopup::Build() {
  std::tie(m_RewardView, m_Purchase) = BuildOffer(*this, kit::Ice);
  // The spin counter goes on the stage, reached as the reward view's parent because BuildOffer
  // returns only the view.
  m_RewardView->GetNode().Parent()->Add<UISpin>("UISpin", Anchored(kTopLeft, {130, -54}, {190, 64}));
}

void CoinShortagePopup::Build() { std::tie(m_RewardView, m_Purchase) = BuildOffer(*this, kit::Sun); }

}  // namespace orbit
