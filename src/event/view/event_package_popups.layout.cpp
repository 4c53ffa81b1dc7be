/*
 * Lays out the one body that both package popups use; Build is final, so they differ only in their
 * data.
 */
#include "event/view/event_package_popups.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<EventNormalPackagePopup> kNormalTemplate;
static const RegisterPopup<EventRandomPackagePopup> kRandomTemplate;

void EventPackagePopup::Build() {
  Node& body = BuildFrame(1400);
  BuildBanner(body);
  m_Tag = kit::Plate(body, "Tag", kit::Red, AtTop(kBannerBottom - 56, {330, 120}, 290));
  m_Tag->GetNode().SetAngle(8);
  kit::Pulse(m_Tag->GetNode());
  m_Header = kit::Text(body, "Header", kit::Paragraph.Sized(50), AtTop(kBannerBottom + 72, {820, 120}));
  Node& stage = AddRewardStage(body, AtBottom(516, {820, 300}), kit::Lilac);
  // Wider than the 820 stage until Present fits it to 790: four rewards scale to about 0.75, and
  // two stay at 1.
  m_RewardViews = AddRewardRow<NewRewardView>(stage, "RewardViews", Sized({1060, 230}), 4);
  m_Limit = kit::Text(body, "Limit", kit::Note, AtBottom(324, {820, 56}));
  Node& price = kit::Picture(body, "Price", "ui/well_gold", AtBottom(210, {360, 116}, -230))->GetNode();
  m_Price = kit::Text(price, "Label", kit::Prize, Inset(16));
  // Price and button together span the 820 of the stage, with 30 between them.
  m_Button = kit::Button(body, "Button", kit::Green, AtBottom(204, {430, 140}, 195));
}

}  // namespace orbit
