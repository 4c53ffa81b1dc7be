// The symbol event's progress towards its next reward, and the game screen's widget that keeps one up to date.
#pragma once

#include "foundation/ranges.h"
#include "slot/model/reward.h"
#include "ui/view.h"

namespace orbit {

class EventSymbolModel;
class GaugeView;
class NewRewardView;
class ParticleManager;

// A gauge with the symbol over its left end and the reward over its right one. It fills any rectangle.
class EventSymbolProgressView : public Component {
 public:
  void Show(const EventSymbolModel& event);
  void SetSymbol(Sprite symbol) { m_Symbol->SetSprite(std::move(symbol)); }
  void SetGauge(const Progress& progress);
  // Null hides it.
  void SetReward(const IReward* reward);
  // SetGauge with a flourish, when there is a change to show.
  void Advance(const Progress& progress);

 private:
  void Build() override;

  GaugeView* m_GaugeView = nullptr;
  NewRewardView* m_RewardView = nullptr;
  Image* m_Symbol = nullptr;
  ParticleManager* m_Sparks = nullptr;
  Progress m_Shown;
  Tween m_Filling;
};

class UIEventSymbolProgress : public Component {
  void Build() override;
  void Awake() override { m_ProgressView->SetActive(false); }
  void Start() override;
  Task<> Initialize(std::shared_ptr<EventSymbolModel> event);

  EventSymbolProgressView* m_ProgressView = nullptr;
  Scope m_Following{*this};
};

}  // namespace orbit
