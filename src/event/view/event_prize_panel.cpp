/*
 * Fills the prize page and leads the player from the first tap to its closing. Present stores the
 * rewards and starts the show; a tap or the back key then runs Collect, which opens the card
 * packs, brings the counters up to date and closes the page. m_Stage goes from Waiting through
 * Opening to Collected, so the packs are opened once however often the player taps.
 */
#include "event/view/event_prize_panel.h"

#include "card/view/card_pack_open_panel.h"
#include "event/view/event_pieces.h"
#include "slot/model/user_manager.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

// The reply that paid the rewards left the counters where they were.
void CatchUpCounters() {
  UserManager& user = UserManager::Instance();
  user.ApplyCoin(true);
  // Spins are only raised: with 50 in the entity and 45 in Spin() they are applied, with 40 they
  // are left alone.
  if (user.Entity().Spin > user.Spin()) user.ApplySpin(true);
}

}  // namespace

void EventPrizePanel::Present(const std::string& title, const EventSettings* settings, orbit::RewardList rewards) {
  m_Rewards = std::move(rewards);
  ShowEventTitle(*m_Title, title, settings);
  if (settings && settings->Symbol) m_Emblem->SetSprite(settings->Symbol);
  m_Touch->SetText(LocaleManager::Get("UI_BT_13020"));
  OnTap(m_Touch, *this, [this] { Collect(); });

  ShowRewards(m_RewardViews, m_Rewards);
  FitRewardRow(m_RewardViews, 1000, 1.4f);
  kit::PopIn(m_Title->GetNode());
  for (size_t index = 0; index < m_RewardViews.size(); ++index) {
    // The views follow each other with delays of 0.2, 0.35, 0.5 and so on.
    kit::PopIn(m_RewardViews[index]->GetNode(), 0.2 + 0.15 * index);
  }
  m_Confetti->Play();
  PlaySound("sfx_planet_reward");
}

// The back key collects too: it must not skip the card packs.
bool EventPrizePanel::IsClosed() {
  // Unless the callback runs within this call, the first answer is false, and the page closes
  // later from the callback.
  Collect();
  return m_Stage == Stage::Collected;
}

void EventPrizePanel::Collect() {
  if (m_Stage != Stage::Waiting) return;
  m_Stage = Stage::Opening;
  CardPackOpenPanel::Open(m_Rewards, {*this, [this] {
                                        m_Stage = Stage::Collected;
                                        CatchUpCounters();
                                        Close();
                                      }});
}

}  // namespace orbit
