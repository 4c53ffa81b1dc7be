/*
 * Builds the nodes of the target card, the state bar and the raid's result, and sets the pointers
 * that their Start methods fill. Names count here as well as pointers, since some nodes are found
 * by name.
 */
#include "battle/view/raid_boxes.h"
#include "battle/model/raid_manager.h"
#include "battle/view/battle_pieces.h"
#include "ui/kit/kit.h"
#include "ui/widgets/profile_view.h"

namespace orbit {

void RaidUserInfo::Build() {
  Node& card = GetNode();
  card.Attach<Image>("ui/slab_cream");
  m_ProfileView = card.Add<ProfileView>("ProfileView", AtLeft(116, {144, 144}, 10));
  m_UserName = kit::Text(card, "UserName", kit::PaperHeading.Left().Sized(50), Stretched({214, 116, 40, 26}));
  kit::Picture(card, "CoinIcon", "icon/coin", AtLeft(246, {64, 64}, -24));
  m_Label = kit::Text(card, "Label", kit::Prize.Left().Sized(58), Stretched({290, 44, 40, 92}));
}

void RaidState::Build() {
  Node& bar = GetNode();
  bar.Attach<Image>("ui/slab_violet");
  m_Header = kit::Text(bar, "Header", kit::Body, AtLeft(290, {480, 56}, 66));
  // RaidPanel::Build looks up "Coins" by this name as the place the found coins fly to, so the two
  // must change together.
  m_Label = kit::Counter(bar, "Coins", "icon/coin", AtLeft(300, {480, 96}, -20))->GetItem<Label>("Label");

  // With three digs, the sockets of 108 and two gaps of 6 take 336 of the 350.
  Node& digs = kit::Row(bar, "Images", AtRight(200, {350, 110}, 8), 6);
  for (int index = 0; index < RaidManager::kDigCount; ++index) {
    Image* socket = kit::Picture(digs, "Socket", "ui/circle", Sized({108, 108}), kit::Ink.WithAlpha(0.55f));
    // The socket stays as a dark ring. RaidState switches only this bright disc, and the pickaxe
    // goes with it as its child.
    m_Images.push_back(kit::Picture(socket->GetNode(), std::to_string(index), "ui/circle", Inset(5), kit::Sun));
    kit::Picture(m_Images.back()->GetNode(), "Pickaxe", "battle/pickaxe", Inset(4));
  }
  m_Badge = AddBetBadge(bar, Anchored(kTopRight, {-70, -4}, {150, 92}));
}

void RaidResult::Build() {
  m_Title = AddResultTitle(GetNode(), "Title", kit::Gold, kit::Sun);
  ParticleSettings confetti = kit::Confetti();
  confetti.PlayOnEnable = true;
  // Being a child of the title, the confetti is hidden along with it when the raid was not
  // perfect. Index 0 puts it before the rays and the plate in the title's children.
  m_Title->GetNode()
      .Add<ParticleSystem>("Confetti", Centered({0, -600}, {600, 0}), confetti)
      ->GetNode()
      .SetSiblingIndex(0);

  Node& buttons = kit::Row(GetNode(), "Buttons", AcrossBottom(120, 136), 30);
  m_Brag = kit::Button(buttons, "Brag", kit::Blue, Sized({400, 136}));
  m_Confirm = kit::Button(buttons, "Confirm", kit::Green, Sized({400, 136}));
}

}  // namespace orbit
