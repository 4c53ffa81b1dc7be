/*
 * Registers the template of the invitation popup and builds it: a stage where friends, an arrow
 * and the reward stand in a row, two texts and the invite button.
 */
#include "social/view/invite_friends_popup.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<InviteFriendsPopup> kTemplate;

void InviteFriendsPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 900, .height = 1120});
  Node& stage = AddRewardStage(body, AcrossTop(430, 460, 30), kit::Ice);
  kit::Bob(kit::Picture(stage, "Friends", "icon/friends", Centered({-210, 0}, {250, 250}))->GetNode());
  kit::Picture(stage, "Arrow", "ui/arrow", Centered({0, 0}, {90, 90}));
  m_RewardView = stage.Add<RewardView>("RewardView", Centered({200, 0}, {300, 330}), true);
  // OnRefresh addresses these texts by index, 0 for Count and 1 for Offer, so their order matters.
  m_Messages = body.Add<ComponentGroup>("Messages");
  kit::Text(m_Messages->GetNode(), "Count", kit::Paper, AcrossBottom(260, 60, 40));
  kit::Text(m_Messages->GetNode(), "Offer", kit::Paragraph, AcrossTop(110, 140, 50));
  m_Invite = kit::Button(body, "Invite", kit::Green, AtBottom(120, {480, 144}));
}

}  // namespace orbit
