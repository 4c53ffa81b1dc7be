/*
 * Builds the pack's picture on a stage, a header, a row of star amounts and the purchase button.
 */
#include "card/view/card_pack_info_popup.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<CardPackInfoPopup> kTemplate;

void CardPackInfoPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 860, .height = 1160});
  Node& stage = AddRewardStage(body, AcrossTop(316, 520, 30), kit::Sun);
  m_RewardView = stage.Add<RewardView>("RewardView", Sized({460, 460}), true);
  m_Header = kit::Text(body, "Header", kit::PaperHeading, AcrossTop(640, 70, 40));

  Node& chances = kit::Row(body, "Chance", AcrossTop(744, 110), 40);
  // Two amounts are made, for indices 0 and 1. OnRefresh writes one number per entry of Chances,
  // so the two must agree.
  for (const char* name : {"0", "1"}) kit::Amount(chances, name, "icon/star", kit::Prize, Sized({200, 104}));
  m_Chance = chances.Attach<ComponentGroup>();
  m_Purchase = kit::Button(body, "Purchase", kit::Green, "icon/coin", AtBottom(110, {520, 136}));
}

}  // namespace orbit
