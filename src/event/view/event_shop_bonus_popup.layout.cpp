/*
 * Builds the sale popup: the common frame and banner, a tilted, pulsing band and the button.
 */
#include "event/view/event_shop_bonus_popup.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<EventShopBonusPopup> kTemplate;

void EventShopBonusPopup::Build() {
  Node& body = BuildFrame(1040);
  BuildBanner(body);
  // Centred at 450 + 70 = 520 and 140 high, the band begins where the banner ends.
  m_Band = kit::Plate(body, "Band", kit::Red, AtTop(kBannerBottom + 70, {900, 140}));
  m_Band->GetNode().SetAngle(2);
  kit::Pulse(m_Band->GetNode(), 1.03f);
  m_Button = kit::Button(body, "Button", kit::Green, AtBottom(196, {500, 140}));
}

}  // namespace orbit
