/*
 * Registers the template of the invite reward popup and builds it: the friend's picture with the
 * message beside it, the reward on a stage below, and the confirm button at the bottom.
 */
#include "social/view/invite_reward_popup.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"
#include "ui/widgets/profile_view.h"

namespace orbit {

static const RegisterPopup<InviteRewardPopup> kTemplate;

void InviteRewardPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 900, .height = 1100});
  m_Profile = body.Add<ProfileView>("Profile", Anchored(kTopLeft, {130, -130}, {170, 170}));
  m_Message = kit::Text(body, "Message", kit::Paragraph.Left(), Anchored(kTopLeft, {520, -130}, {560, 170}));
  Node& stage = AddRewardStage(body, AcrossTop(490, 480, 30), kit::Ice);
  m_RewardView = stage.Add<RewardView>("RewardView", Sized({380, 380}), true);
  m_Confirm = kit::Button(body, "Confirm", kit::Green, AtBottom(116, {480, 144}));
}

}  // namespace orbit
