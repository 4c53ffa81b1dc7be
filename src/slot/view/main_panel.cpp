/*
 * Carries a spin from the tap to the next free button. Spin locks the button and starts the reels,
 * RequestSpin fetches the result, and OnSpinComplete plays it once the reels stop. Wins, blanks
 * and failures then all pass through CheckEventSymbol, which shows event rewards and leads to
 * EnableSpin. The strip is also kept here: it gains a symbol while a symbol event runs, and a
 * change that comes during a spin is held in m_EventSymbol until EnableSpin.
 */
#include "slot/view/main_panel.h"

#include "app/services/game_manager.h"
#include "event/model/event_manager.h"
#include "event/model/event_symbol_model.h"
#include "event/view/event_reward_panel.h"
#include "event/view/event_star_race_reward_panel.h"
#include "foundation/collections.h"
#include "slot/model/bet_manager.h"
#include "slot/model/machine_manager.h"
#include "slot/model/slot_machine_command.h"
#include "slot/model/user_manager.h"
#include "slot/view/bet_views.h"
#include "slot/view/machine.h"
#include "slot/view/result_effects.h"
#include "slot/view/shortage_popups.h"
#include "slot/view/spin_button.h"
#include "ui/tutorial/tutorial_manager.h"

namespace orbit {
namespace {

using enum SymbolType;

std::shared_ptr<EventSymbolModel> RunningSymbolEvent() {
  return EventManager::Instance().GetItem<EventSymbolModel>(EventType::SYMBOL);
}

// What an event paid with the spin is in the player's record, but no effect has brought it to the counters.
void ShowEventWinnings() {
  UserManager& user = UserManager::Instance();
  user.ApplyCoin(true);
  // Applied only when the record holds more spins than the counter shows.
  if (user.Entity().Spin > user.Spin()) user.ApplySpin(true);
}

}  // namespace

void MainPanel::Initialize() { m_BetBoard->Initialize(); }

void MainPanel::OnStart() {
  InitSpin();
  m_ShieldEffectView->OnShieldStored = {*this, [](bool isExceeded) {
                                          PlaySound(isExceeded ? "sfx_shield_full" : "sfx_shield_fill");
                                          if (isExceeded) UserManager::Instance().ExceededShield();
                                        }};

  // The machine can be played while an event's picture is still on its way.
  InitMachine({});
  if (const auto event = RunningSymbolEvent(); event && !event->IsCompleted()) LoadSymbol(event);
  EventManager::Instance().OnEventBegin().Subscribe(*this, [this](std::shared_ptr<IEvent> event) {
    if (event->Type() == EventType::SYMBOL) LoadSymbol(event);
  });
}

void MainPanel::InitSpin() {
  MachineManager& machine = MachineManager::Instance();
  // These two watchers pass the button's state on to MachineManager, so other code can ask there
  // instead of knowing the button.
  Watch(*this, [this] { return !m_Spin->IsInteractable(); }, [&machine](bool isHold) { machine.SetHold(isHold); });
  Watch(*this, [this] { return m_Spin->Locked(); }, [&machine](bool isLocked) { machine.SetPlaying(isLocked); });
  m_Spin->OnClick().Subscribe(*this, [this] { Spin(); });
  machine.OnStopped().Subscribe(*this, [this] { m_Spin->Unlock(); });
  UserManager::Instance().OnLevelChanged().Subscribe(*this, [this](int level) {
    m_Spin->SetIsAutoEnabled(level >= GameManager::GetContent(ContentUnlockType::AUTO_SPIN));
  });
}

void MainPanel::InitMachine(Sprite eventSymbol) {
  if (m_Spin->Locked()) {
    // An empty sprite is stored too, and means that the event symbol must go. That differs from an
    // empty optional, which means that no change is waiting.
    m_EventSymbol = std::move(eventSymbol);
    return;
  }
  std::vector strip{ATTACK, SMALL_COIN, SHIELD, BIG_COIN, RAID, SMALL_COIN, SPIN, BIG_COIN};
  // The strip grows from 8 to 10 symbols. The test must come before the sprite is moved away
  // below.
  if (eventSymbol) strip.insert(strip.end(), {EVENT, SMALL_COIN});
  m_SymbolSprites[EVENT] = std::move(eventSymbol);
  m_Machine->Load(std::move(strip), [this](SymbolType type) { return GetSymbolSprite(type); },
                  {*this, [this] { OnSpinComplete(); }});
}

Task<> MainPanel::LoadSymbol(std::shared_ptr<IEvent> symbolEvent) {
  // Renewing the scope drops the subscription to the previous event and ends the lifetime of a
  // load still under way.
  const Life running = m_SymbolEvent.Renew().Lifetime();
  symbolEvent->OnEnd().Subscribe(m_SymbolEvent, [this] {
    m_SymbolEvent.Renew();
    InitMachine({});
  });
  co_await symbolEvent->LoadSettings();
  // If the event ended or another began during the wait, the scope was renewed and this picture is
  // out of date.
  if (running.IsAlive()) InitMachine(symbolEvent->Settings()->Symbol);
}

Sprite MainPanel::GetSymbolSprite(SymbolType type) const { return Find(m_SymbolSprites, type); }

void MainPanel::Spin() {
  if (m_Spin->Locked()) return;
  // A bet equal to the spins left is still allowed.
  if (BetManager::Instance().Value() > UserManager::Instance().Spin()) {
    SpinShortagePopup::Show();
    return m_Spin->Unlock();
  }
  if (TutorialManager::IsActive()) TutorialManager::Instance().Hide();
  m_Result->SetText("");
  // Locked before the request goes out, so a second call to Spin returns at its first test.
  m_Spin->SetLocked(true);
  m_Machine->StartSprint();
  MachineManager::Instance().SetPlaying(true);
  RequestSpin();
}

Task<> MainPanel::RequestSpin() {
  try {
    co_await SlotMachineCommand::Spin(BetManager::Instance().Value());
    m_Machine->Result(MachineManager::Instance().Reel());
  } catch (const std::exception&) {
    // The reels are already turning and must be given something to stop on. The failure is kept
    // first, so that OnSpinComplete finds it and pays no attention to the mixed symbols.
    m_Failure = std::current_exception();
    m_Spin->Unlock();
    m_Machine->Result({ATTACK, SHIELD, RAID});
  }
}

Task<> MainPanel::GiveUp(std::exception_ptr failure) {
  m_Spin->Unlock();
  co_await TellPlayer(failure);
  // A failed spin takes the common way out too, or the button would stay locked.
  CheckEventSymbol();
}

Task<> MainPanel::CheckEventSymbol() {
  if (const auto event = RunningSymbolEvent()) {
    co_await RecevieEventSymbolReward(event);
    // Applied after the reward panels have had their turn.
    event->Apply();
  }
  ReceiveStarRaceReward();
}

Task<> MainPanel::RecevieEventSymbolReward(std::shared_ptr<EventSymbolModel> item) {
  while (!item->RewardMap().empty()) {
    // A copy, as it is still needed after the wait. The step leaves the map once its panel is
    // done, which moves the loop on.
    const RewardGroups::Group step = item->RewardMap().front();
    co_await EventRewardPanel::Show(item, step.second, LocaleManager::Get("UI_DESC_12076"));
    item->RewardMap().Remove(step.first);
  }
}

void MainPanel::ReceiveStarRaceReward() {
  const auto finish = [this] {
    ShowEventWinnings();
    EnableSpin();
  };
  // The spin stays open until the panel calls back, since EnableSpin is reached from there.
  EventStarRaceRewardPanel::Show({*this, finish});
}

void MainPanel::EnableSpin() {
  // Must come before InitMachine, which would otherwise put the waiting strip off again.
  m_Spin->SetLocked(false);
  m_Result->GetNode().Parent()->SetSorting(std::nullopt);
  if (const auto eventSymbol = std::exchange(m_EventSymbol, std::nullopt)) InitMachine(*eventSymbol);
  // A button that is still held starts the next spin at once, after any change of strip.
  if (!m_Spin->IsInteractable()) Spin();
}

}  // namespace orbit
