/*
 * Builds the dialog with a stage of rewards, two lines of text and the buttons.
 */
#include "account/view/facebook_linked_popup.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<FacebookLinkedPopup> kTemplate;

void FacebookLinkedPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 920, .height = 1100});
  Node& stage = AddRewardStage(body, AcrossTop(470, 500, 30), kit::Ice);
  // OnRefresh fills entries 0 and 1, so the row needs at least two views.
  m_RewardViews = AddRewardRow<RewardView>(stage, "RewardViews", Centered({0, -40}, {720, 320}), 2, true);
  m_Messages = body.Add<ComponentGroup>("Messages");
  kit::Text(m_Messages->GetNode(), "State", kit::Paragraph, AcrossTop(116, 160, 50));
  kit::Text(m_Messages->GetNode(), "Note", kit::Body, AcrossTop(280, 60, 60));
  // Both buttons take the same place, because OnRefresh shows one and hides the other.
  m_Link = kit::Button(body, "Link", kit::Blue, AtBottom(120, {480, 144}));
  m_Confirm = kit::Button(body, "Confirm", kit::Green, AtBottom(120, {480, 144}));
}

}  // namespace orbit
