/*
 * Builds the popup and a single row of its list. A row holds all three buttons on one spot and
 * SetType picks which is seen, just as OnStart picks between the list and the message.
 */
#include "battle/view/attack_target_popup.h"
#include "ui/kit/kit.h"
#include "ui/widgets/profile_view.h"

namespace orbit {

static const RegisterPopup<AttackTargetPopup> kTemplate;

void AttackTargetCellView::Build() {
  Node& row = GetNode();
  row.Attach<Image>("ui/row");
  m_ProfileView = row.Add<ProfileView>("ProfileView", AtLeft(86, {120, 120}, 4));
  // The button's centre is 156 from the right edge and its half width 135, so it reaches 291 in.
  // The inset of 310 keeps long names clear of it.
  m_UserName = kit::Text(row, "UserName", kit::Paper.Left(), Stretched({168, 82, 310, 16}));
  kit::Picture(row, "StarIcon", "icon/star", AtLeft(194, {52, 52}, -24));
  m_Star = kit::Text(row, "Star", kit::Paper.Left(), Stretched({230, 26, 310, 78}));

  const Placement button = AtRight(156, {270, 112}, 2);
  m_Random = kit::Button(row, "Random", kit::Blue, button);
  m_Revenge = kit::Button(row, "Revenge", kit::Red, button);
  m_Attack = kit::Button(row, "Attack", kit::Green, button);
}

void AttackTargetPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 960, .height = 1240});
  m_Scroller = kit::List(body, "Scroller", Stretched({22, 16, 22, 24}));
  m_Message = kit::Text(body, "Message", kit::Paragraph.Sized(50), Centered({0, -130}, {740, 240}));
  // A child of the message, so it comes and goes with it.
  kit::Picture(m_Message->GetNode(), "Emblem", "icon/friends", AtTop(-170, {240, 240}));
}

}  // namespace orbit
