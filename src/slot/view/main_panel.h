// The slot machine's layer of the game screen, and the road of one spin from the tap to the freed button.
#pragma once

#include <map>

#include "data/enums.h"
#include "ui/windows/panel.h"

namespace orbit {

class AttackEffectView;
class CoinEffectView;
class EventSymbolModel;
class IEvent;
class Machine;
class RaidTargetBoard;
class ShieldEffectView;
class SpinButton;
class SpinEffectView;
class SpinGauge;
class SpriteEffectView;
class UIBetBoard;

class MainPanel : public Panel<MainPanel> {
 public:
  // For the end of the game scene's entry sequence.
  void Initialize();
  void Spin();

 private:
  void Build() override;
  void OnAwake() override { SetActive(true); }
  void OnStart() override;
  void InitSpin();

  // The strip. Without a picture it has no event symbol; a change waits for the running spin.
  void InitMachine(Sprite eventSymbol);
  Task<> LoadSymbol(std::shared_ptr<IEvent> symbolEvent);
  Sprite GetSymbolSprite(SymbolType type) const;

  Task<> RequestSpin();
  void OnSpinComplete();
  Task<> GiveUp(std::exception_ptr failure);
  void CheckTutorial(void (MainPanel::*play)());

  // Each of these ends in CheckEventSymbol.
  void PlayCoin();
  void PlayShield();
  void PlayAttack();
  void PlayRaid();
  void PlaySpin();
  void PlayEvent();
  void PlayNone();
  Task<> EnterAttack();
  Task<> EnterRaid();
  void OnBattleClosed(const Window& panel);
  void SetText(std::string text);
  void GaugeEffect(int amount);

  Task<> CheckEventSymbol();
  Task<> RecevieEventSymbolReward(std::shared_ptr<EventSymbolModel> item);
  void ReceiveStarRaceReward();
  void EnableSpin();

  Machine* m_Machine = nullptr;
  RaidTargetBoard* m_RaidTarget = nullptr;
  Label* m_Result = nullptr;
  UIBetBoard* m_BetBoard = nullptr;
  SpinGauge* m_Bet = nullptr;
  SpinButton* m_Spin = nullptr;
  CoinEffectView* m_CoinEffectView = nullptr;
  ShieldEffectView* m_ShieldEffectView = nullptr;
  SpinEffectView* m_SpinEffectView = nullptr;
  AttackEffectView* m_AttackEffectView = nullptr;
  SpriteEffectView* m_SpriteEffectView = nullptr;
  std::map<SymbolType, Sprite> m_SymbolSprites;
  std::optional<Sprite> m_EventSymbol;  // The change of strip that is waiting.
  std::exception_ptr m_Failure;         // Why the reels are stopping on no result.
  Scope m_SymbolEvent{*this};
};

}  // namespace orbit
