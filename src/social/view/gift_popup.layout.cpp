/*
 * Registers the gift popup's template and builds its nodes, along with those of SpinGiftLayout: a
 * scroller, an empty notice, a count and a button. GiftPopup::Build fills the pointers that the
 * popup's other methods use without a null check.
 */
#include "social/view/gift_popup.h"
#include "card/view/card_received_layout.h"
#include "social/view/spin_gift_layouts.h"
#include "ui/kit/kit.h"
#include "ui/widgets/tab_view.h"

namespace orbit {

static const RegisterPopup<GiftPopup> kTemplate;

void SpinGiftLayout::Build() {
  m_Scroller = kit::List(GetNode(), "Scroller", Stretched({0, 226, 0, 0}));
  m_Empty = kit::Notice(GetNode(), "Empty", "icon/spin");
  m_Count = kit::Text(GetNode(), "Count", kit::Note, AcrossBottom(180, 50));
  m_All = kit::Button(GetNode(), "All", kit::Green, AtBottom(76, {520, 136}));
}

void GiftPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 1000, .height = 1520});
  m_TabView = body.Add<TabView>("TabView", AcrossTop(100, 116, 24));
  m_Badges[GiftType::COLLECT_SPINS] = body.Add<BadgeView>("SpinBadge", AtTop(52, {58, 56}, -178));
  m_Badges[GiftType::CARDS] = body.Add<BadgeView>("CardBadge", AtTop(52, {58, 56}, 416));

  // One placement serves all three layouts, so they lie on top of each other and only one may be
  // active at a time.
  const Placement tab = AtBottom(614, {880, 1180});
  m_Received = body.Add<SpinReceivedLayout>("Received", tab);
  m_Sent = body.Add<SpinSentLayout>("Sent", tab);
  m_Cards = body.Add<CardReceivedLayout>("Cards", tab);
  m_Message = kit::Notice(body, "Message", "icon/gift");
  m_Login = kit::Button(body, "Login", kit::Blue, Centered({0, -270}, {460, 136}));
}

}  // namespace orbit
