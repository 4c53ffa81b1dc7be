/*
 * Lays out the completion panel and plays its entrance. Build creates the widgets that the refresh
 * fills, and Celebrate animates them, so it has to run after Build.
 */
#include "card/view/card_collection_complete_panel.h"
#include "card/view/card_collection_view.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPanel<CardCollectionCompletePanel> kTemplate;

void CardCollectionCompletePanel::Build() {
  Node& page = kit::Page(*this, kit::Backdrop::Sky);
  kit::Rays(page, Centered({0, 170}, {1500, 1500}));
  m_Title = kit::Plate(page, "Title", kit::Gold, Centered({0, 720}, {920, 160}))->GetItem<Label>("Label");

  // The stand carries both the card and the twinkles, so they bob as one.
  Node& stand = page.AddChild("Stand", Centered({0, 160}, {620, 800}));
  kit::Bob(stand);
  m_CollectionView = stand.Add<CardCollectionView>("CollectionView", Sized(kCardSize));
  m_CollectionView->GetNode().SetScale(2);
  stand.Add<ParticleSystem>("Twinkles", Stretched(), kit::Twinkles());

  m_RewardViews = AddRewardRow<RewardView>(page, "RewardViews", Centered({0, -470}, {960, 290}), 3, true);
  m_Label = kit::Text(page, "Label", kit::Heading, AtBottom(160, {900, 90}));
  kit::Pulse(m_Label->GetNode());
  m_Close = GetNode().Add<Button>("Close");
}

void CardCollectionCompletePanel::Celebrate() {
  ParticleSettings confetti = kit::Confetti();
  confetti.PlayOnEnable = true;
  GetNode().Add<ParticleSystem>("Confetti", Sized({300, 0}), confetti);
  PlaySound("sfx_planet_reward");

  kit::PopIn(*m_Title->GetNode().Parent());
  // The stand is popped in, not the view, which leaves the view's own scale of 2 alone.
  kit::PopIn(*m_CollectionView->GetNode().Parent(), 0.15);
  double delay = 0.5;
  // The delay grows before it is used: the rewards enter at 0.8, 1.1 and 1.4.
  for (RewardView* view : m_RewardViews) kit::PopIn(view->GetNode(), delay += 0.3);
  m_Label->GetNode().SetAlpha(0);
  // The label starts to appear just as taps begin to count, after the 3 seconds of kCelebration.
  tween::Fade(m_Label->GetNode(), 1, 0.3).SetDelay(kCelebration);
}

}  // namespace orbit
