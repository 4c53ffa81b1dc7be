/*
 * Plays the outcome of a spin after the reels stop. OnSpinComplete picks one Play method by the
 * pay table type; that method writes the text, starts an effect and goes on when the effect calls
 * back. Attacks and raids first send a command and open a panel, whose closing continues the spin.
 * Every path must reach CheckEventSymbol once, or the button is never freed.
 */
#include "slot/view/main_panel.h"
#include "battle/model/attack_command.h"
#include "battle/model/raid_command.h"
#include "battle/view/attack_effect_view.h"
#include "battle/view/attack_panel.h"
#include "battle/view/raid_panel.h"
#include "battle/view/raid_target_board.h"
#include "slot/model/machine_manager.h"
#include "slot/model/user_manager.h"
#include "slot/view/machine.h"
#include "slot/view/result_effects.h"
#include "slot/view/spin_button.h"
#include "slot/view/spin_gauge.h"
#include "ui/effects/sprite_effect_view.h"
#include "ui/tutorial/tutorial_manager.h"

namespace orbit {
namespace {

int64_t Won(RewardType type) { return MachineManager::Instance().GetAmount(type); }
int CountWon(RewardType type) { return MachineManager::Instance().GetCount(type); }

// Does nothing outside a tutorial, so the Play methods can call it freely.
void StepTutorial() {
  if (TutorialManager::IsActive()) TutorialManager::Instance().Next();
}

}  // namespace

void MainPanel::OnSpinComplete() {
  // The exchange empties m_Failure, so the next spin is not taken for a failed one.
  if (m_Failure) return void(GiveUp(std::exchange(m_Failure, nullptr)));
  switch (MachineManager::Instance().Type()) {
    using enum PayTableType;
    // One, two or three coins play alike, since the amount comes from MachineManager and Celebrate
    // finds the matching reels itself.
    case SMALL_COIN_3:
    case SMALL_COIN_2:
    case SMALL_COIN_1: m_Machine->Celebrate(SymbolType::SMALL_COIN); return PlayCoin();
    case BIG_COIN_3:
    case BIG_COIN_2:
    case BIG_COIN_1: m_Machine->Celebrate(SymbolType::BIG_COIN); return PlayCoin();
    case SHIELD: m_Machine->Celebrate(SymbolType::SHIELD); return CheckTutorial(&MainPanel::PlayShield);
    case ATTACK: m_Machine->Celebrate(SymbolType::ATTACK); return CheckTutorial(&MainPanel::PlayAttack);
    case RAID: m_Machine->Celebrate(SymbolType::RAID); return CheckTutorial(&MainPanel::PlayRaid);
    case SPIN: m_Machine->Celebrate(SymbolType::SPIN); return CheckTutorial(&MainPanel::PlaySpin);
    case EVENT: m_Machine->Celebrate(SymbolType::EVENT); return PlayEvent();
    default: return PlayNone();
  }
}

void MainPanel::CheckTutorial(void (MainPanel::*play)()) {
  if (!TutorialManager::IsActive()) return (this->*play)();
  // Set before Next, so the callback is in place by the time the tutorial gives notice. Until then
  // the result waits.
  TutorialManager::Instance().NoticeCallback = {*this, [this, play] { (this->*play)(); }};
  TutorialManager::Instance().Next();
}

void MainPanel::SetText(std::string text) {
  // Until the spin is over, the display stays above the effects.
  m_Result->GetNode().Parent()->SetSorting(Sorting{SortingLayer::Default, 2});
  m_Result->SetText(std::move(text));
  m_Result->GetNode().SetScale(1.8f);
  tween::Scale(m_Result->GetNode(), 1, 0.2);
}

void MainPanel::PlayCoin() {
  SetText(FormatNumber(Won(RewardType::COIN)));
  m_CoinEffectView->Show(MachineManager::Instance().Type(), {*this, [this] { CheckEventSymbol(); }});
  StepTutorial();
  // The counter starts counting while the coins fly, without waiting for the effect.
  UserManager::Instance().ApplyCoin(true);
}

void MainPanel::PlayShield() {
  // Read now and kept for the callback. Shields can come with spins.
  const int shields = CountWon(RewardType::SHIELD), spins = CountWon(RewardType::SPIN);
  PlaySound("sfx_matching_shield");
  // One shield gets the plain text, two or more the text with the number.
  SetText(shields < 2 ? LocaleManager::Get("UI_DESC_12013")
                      : LocaleManager::Get("UI_DESC_12014", FormatNumber(shields)));
  // Shields and spins are added when the effect arrives, not when it starts, and before
  // CheckEventSymbol goes on to end the spin.
  const auto store = [this, spins] {
    UserManager::Instance().AddShield();
    UserManager::Instance().AddSpin(spins);
    CheckEventSymbol();
  };
  m_ShieldEffectView->Show(shields, spins, {*this, store});
  StepTutorial();
}

void MainPanel::PlayAttack() {
  PlaySound("sfx_matching_attack");
  SetText(LocaleManager::Get("UI_DESC_12010"));
  m_AttackEffectView->Show({*this, [this] { EnterAttack(); }});
}

Task<> MainPanel::EnterAttack() {
  try {
    co_await AttackCommand::Entry();
  } catch (const std::exception&) {
    // GiveUp reaches CheckEventSymbol itself, so the method must stop here and open no panel.
    GiveUp(std::current_exception());
    co_return;
  }
  PanelManager::Open<AttackPanel>({}, {*this, [this](AttackPanel& panel) { OnBattleClosed(panel); }});
  // Steps on only from this action. A tutorial at another point is left where it is.
  if (TutorialManager::IsActive() &&
      TutorialManager::Instance().Current() == TutorialAction::ATTACK_TARGET_SEARCH_SUCCESS) {
    StepTutorial();
  }
}

void MainPanel::PlayRaid() {
  AudioManager::Instance().PlaySound("sfx_matching_raid", false, 0.5f);
  SetText(LocaleManager::Get("UI_DESC_12011"));
  m_SpriteEffectView->Show(GetSymbolSprite(SymbolType::RAID), {*this, [this] { EnterRaid(); }});
}

Task<> MainPanel::EnterRaid() {
  try {
    co_await RaidCommand::Raid();
  } catch (const std::exception&) {
    GiveUp(std::current_exception());
    co_return;
  }
  const auto onClosed = [this](RaidPanel& panel) {
    // The target board is brought up to date before the spin goes on.
    m_RaidTarget->Refresh(true);
    OnBattleClosed(panel);
  };
  PanelManager::Open<RaidPanel>({}, {*this, onClosed});
}

void MainPanel::OnBattleClosed(const Window& panel) {
  // A panel can end without having opened. The button is then unlocked, as after a failure, and
  // the spin still ends in the usual way.
  if (!panel.WasOpened()) m_Spin->Unlock();
  CheckEventSymbol();
}

void MainPanel::PlaySpin() {
  const int spins = CountWon(RewardType::SPIN);
  PlaySound("sfx_matching_spin");
  SetText(LocaleManager::Get("UI_DESC_12012", FormatNumber(spins)));
  // Runs when the spins reach the gauge: 10 won spins show as a gain of 10 there.
  const auto arrive = [this, spins] {
    GaugeEffect(spins);
    CheckEventSymbol();
  };
  // The effect must know where to fly before it is shown.
  m_SpinEffectView->SetDestination(m_Bet->GetNode().WorldPosition());
  m_SpinEffectView->Show({*this, arrive});
  StepTutorial();
  // Must come before AddSpin, which raises the number at once, while the gauge's gain effect has
  // to wait for the flying spins.
  m_Bet->WaitForGain();
  UserManager::Instance().AddSpin(spins);
}

void MainPanel::GaugeEffect(int amount) { m_Bet->SpinGainEffect(amount); }

void MainPanel::PlayEvent() {
  SetText(LocaleManager::Get("UI_DESC_12096", FormatNumber(Won(RewardType::SYMBOL))));
  // Only the effect is played here. The event's rewards follow in CheckEventSymbol.
  m_SpriteEffectView->Show(GetSymbolSprite(SymbolType::EVENT), {*this, [this] { CheckEventSymbol(); }});
  StepTutorial();
}

void MainPanel::PlayNone() {
  SetText(LocaleManager::Get("UI_DESC_12009"));
  // With no effect to wait for, half a second gives time to read the text.
  After(*this, 0.5, [this] {
    StepTutorial();
    CheckEventSymbol();
  });
}

}  // namespace orbit
