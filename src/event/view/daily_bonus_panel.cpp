/*
 * Runs a round of the bonus as a chain of states, which SetState alone changes. None shows the
 * amounts with a button or the timer, Intro plays the shuffle, Select takes a tap, Wait lasts
 * through the request and the burst, and Result falls back to None after three seconds. What is
 * visible follows from the state and the bonus type together.
 */
#include "event/view/daily_bonus_panel.h"

#include "app/services/time_manager.h"
#include "event/model/daily_bonus_command.h"
#include "event/model/daily_bonus_manager.h"
#include "event/view/daily_bonus_item_view.h"
#include "foundation/format.h"
#include "foundation/json_extensions.h"
#include "network/reward_entity.h"
#include "shop/model/advert_manager.h"
#include "shop/view/watch_advert.h"
#include "slot/model/user_manager.h"
#include "ui/effects/particle_manager.h"

namespace orbit {
namespace {

using enum DailyBonusPanel::eSelectedState;

DailyBonusManager& Bonus() { return DailyBonusManager::Instance(); }

// Gives the coins that the pick paid.
Task<int64_t> Pick(int position) {
  const auto command = Bonus().Type() == DailyBonusType::FREE ? DailyBonusCommand::Receive : DailyBonusCommand::Chance;
  const auto rewards = Require<std::vector<RewardEntity>>(co_await command(position), "reward");
  // An empty list has no front to read, so it is treated as a failed pick.
  if (rewards.empty()) throw std::runtime_error("The daily bonus paid nothing");
  co_return rewards.front().RewardCount;
}

std::string TimerText(int64_t seconds) { return LocaleManager::Get("UI_DESC_12036", FormatCountdown(seconds)); }

}  // namespace

void DailyBonusPanel::OnStart() {
  m_Title->SetText(LocaleManager::Get("UI_TITLE_11007"));
  m_Label->SetText(LocaleManager::Get("UI_DESC_12034"));
  m_Close->OnClick().Subscribe(*this, [this] { Close(); });

  m_Start->SetText(LocaleManager::Get("UI_BT_13054"));
  OnTap(m_Start, *this, [this] { SetState(Intro); });
  m_Watch->SetText(LocaleManager::Get("UI_BT_13055"));
  OnTap(m_Watch, *this, [this] {
    const auto pickAgain = [this] {
      // The callback may come late; a round that has started meanwhile is not restarted.
      if (m_IsSelectedState == None) SetState(Intro);
    };
    if (!WatchAdvert(eAdType::AdType1, {*this, pickAgain})) AdvertManager::Instance().RefreshAd();
  });

  for (int position = 0; position < std::ssize(m_ItemViews); ++position) {
    m_ItemViews[position]->OnSelect().Subscribe(*this, [this, position] {
      // Taps count only in Select, so a second tap during a request is ignored. Places without an
      // amount, which Shuffle hides, cannot be picked.
      if (m_IsSelectedState == Select && Bonus().Find(position) > 0) OnSelect(m_ItemViews[position], position);
    });
  }

  // Written first because WriteTimer leaves the text alone once the time is up.
  m_Timer->SetText(TimerText(0));
  if (!WriteTimer()) Bonus().Reset();
  Every(*this, 1, [this] {
    // The timer is active only in None with a COMPLETE bonus, so a tick cannot interrupt a round.
    if (m_Timer->IsActive()) UpdateTimer();
  });
  SetState(None);
}

// A prize whose cube had not burst yet still has to reach the coin counter.
void DailyBonusPanel::OnRelease() {
  if (m_IsSelectedState == Wait) UserManager::Instance().ApplyCoin(true);
}

void DailyBonusPanel::SetState(eSelectedState state) {
  m_IsSelectedState = state;
  const DailyBonusType type = Bonus().Type();
  // Each of these three needs a different type, so at most one shows, and none outside None.
  m_Start->SetActive(state == None && type == DailyBonusType::FREE);
  m_Watch->SetActive(state == None && type == DailyBonusType::CHANCE);
  m_Timer->SetActive(state == None && type == DailyBonusType::COMPLETE);
  m_Label->SetActive(state == Select);

  if (state == None) ShowAmounts();
  if (state == Intro) Shuffle();
  if (state == Result) After(*this, 3, [this] { SetState(None); });
}

void DailyBonusPanel::ShowAmounts() {
  WriteTimer();
  for (int position = 0; position < std::ssize(m_ItemViews); ++position) {
    // Hiding comes first: SetCoins ignores an amount of 0, so a place used in the last round would
    // otherwise stay visible.
    m_ItemViews[position]->Hide();
    m_ItemViews[position]->SetCoins(Bonus().Find(position));
  }
}

void DailyBonusPanel::Shuffle() {
  PlaySound("sfx_daily_cube_move");
  const auto openSelection = [this] {
    // Each cube with an amount calls this when its intro ends. The first call opens the selection,
    // and the others find the state changed and do nothing.
    if (m_IsSelectedState == Intro) SetState(Select);
  };
  for (int position = 0; position < std::ssize(m_ItemViews); ++position) {
    if (Bonus().Find(position) > 0) {
      m_ItemViews[position]->SetIntro({*this, openSelection});
    } else {
      m_ItemViews[position]->Hide();
    }
  }
}

void DailyBonusPanel::UpdateTimer() {
  if (WriteTimer()) return;
  SetState(None);
  Bonus().Reset();
}

bool DailyBonusPanel::WriteTimer() {
  // Counts from the last receipt: one at 1000 with the clock at 1000 + Days - 90 leaves 90
  // seconds.
  const int64_t remaining =
      UserManager::Instance().DailyBonusReceiveTime() + TimeManager::Days - TimeManager::CurrentTimestamp();
  if (remaining > 0) m_Timer->SetText(TimerText(remaining));
  return remaining > 0;
}

Task<> DailyBonusPanel::OnSelect(DailyBonusItemView* view, int position) {
  PlayButtonSound();
  // Set before the request goes out: it shuts off further taps, and tells OnRelease that a prize
  // may still be owed to the counter.
  SetState(Wait);
  const DailyBonusType type = Bonus().Type();
  const std::optional<int64_t> prize = co_await WhileBusy(Pick(position));
  if (!prize) {
    // A lost or unusable reply may still have used the pick up, and paid for it.
    UserManager::Instance().ApplyCoin(true);
    // An unchanged type means that the pick is still there, so the player may choose again. If it
    // went from FREE to CHANCE, say, the pick is spent and the round starts over from None.
    co_return SetState(Bonus().Type() == type ? Select : None);
  }

  // Only the texts change, so hidden places stay hidden. The picked place is written after the
  // loop, so that it shows what was really paid.
  for (int index = 0; index < std::ssize(m_ItemViews); ++index) m_ItemViews[index]->SetCoinText(Bonus().Find(index));
  view->SetCoinText(*prize);
  PlaySound("sfx_daily_cube_select");
  // Waits for the whole touch clip, so the coins fly only after the cube has burst.
  co_await view->SetTouch();

  UserManager::Instance().SetCoins(UserManager::Instance().Coin());
  // The effect is moved onto the picked cube before it plays, so that the coins start from there.
  m_CoinFx->GetNode().SetWorldPosition(view->GetNode().WorldPosition());
  m_CoinFx->Play();
  SetState(Result);
}

}  // namespace orbit
