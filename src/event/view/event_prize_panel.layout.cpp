/*
 * Lays out the prize page, from the rays and particles at the back to the touch area, which is
 * added last. It sets the pointers that Present uses without a check, so it has to run before
 * Present.
 */
#include "event/view/event_prize_panel.h"
#include "event/view/event_pieces.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {

void EventPrizePanel::Build() {
  Node& page = kit::Page(*this);
  kit::Rays(page, Centered({0, -150}, {1300, 1300}), kit::Lilac);
  page.Add<ParticleSystem>("Twinkles", Centered({0, -150}, {900, 600}), kit::Twinkles());
  m_Confetti = page.Add<ParticleManager>("Confetti", Centered({0, -300}, {200, 0}), kit::Confetti());
  // The gift is the common art: it stays when Present gets no settings or settings without a
  // symbol.
  m_Emblem = kit::Picture(page, "Emblem", "icon/gift", Centered({0, 680}, {280, 280}));
  kit::Bob(m_Emblem->GetNode());
  m_Title = AddEventTitle(page, Centered({0, 480}, {936, 180}));
  m_Label = kit::Text(page, "Label", kit::Body.Sized(56).Wrapped(), Centered({0, 280}, {940, 180}));
  m_RewardViews = AddRewardRow<NewRewardView>(page, "RewardViews", Centered({0, -170}, {1280, 320}), 4);
  m_Touch = kit::Touch(page);
}

}  // namespace orbit
