/*
 * Builds the nodes that the reveal views animate. Only the card pack gets a blind and a touch
 * area, as the one find that waits for the player.
 */
#include "battle/view/raid_finds.h"
#include "event/view/event_pieces.h"
#include "slot/view/reward_view.h"
#include "ui/kit/kit.h"

namespace orbit {

void RaidCoinView::Build() {
  kit::Rays(GetNode(), Sized({820, 820}));
  kit::Picture(GetNode(), "Loot", "battle/loot", Centered({0, 70}, {340, 300}));
  m_Label = kit::Text(GetNode(), "Label", kit::Huge.Colored(kit::Sun), Centered({0, -130}, {860, 130}));
}

void RaidCardPackView::Build() {
  m_Blind = &kit::Blind(GetNode())->GetNode();
  // Show moves and scales this node. The halo and the reward travel inside it, while the blind and
  // the touch area stay outside and keep still.
  m_Layout = &GetNode().AddChild("Layout", Centered({0, 160}, {520, 660}));
  m_Halo = &kit::Rays(*m_Layout, Centered({0, 70}, {1200, 1200}));
  m_RewardView = m_Layout->Add<RewardView>("RewardView", Stretched(), true);
  m_Touch = kit::Touch(GetNode());
}

void RaidNoneView::Build() {
  kit::Picture(GetNode(), "Junk", "battle/junk", Centered({0, 80}, {280, 280}));
  m_Label = kit::Text(GetNode(), "Label", kit::Huge.Sized(88), Centered({0, -120}, {860, 120}));
}

}  // namespace orbit
