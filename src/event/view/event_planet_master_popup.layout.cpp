/*
 * Lays out the planet master popup from the top banner down to the button.
 */
#include "event/view/event_planet_master_popup.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<EventPlanetMasterPopup> kTemplate;

void EventPlanetMasterPopup::Build() {
  Node& body = BuildFrame(1340);
  BuildBanner(body);
  m_Guide = kit::Text(body, "Guide", kit::PaperHeading.Wrapped(), AtTop(kBannerBottom + 72, {820, 124}));
  Node& stage = AddRewardStage(body, AtBottom(450, {820, 300}), kit::Lilac);
  // Three places in 780, which fits the 820 stage without the scaling that the package popups
  // need.
  m_RewardViews = AddRewardRow<NewRewardView>(stage, "RewardViews", Sized({780, 240}), 3);
  m_Button = kit::Button(body, "Button", kit::Green, AtBottom(196, {500, 140}));
}

}  // namespace orbit
