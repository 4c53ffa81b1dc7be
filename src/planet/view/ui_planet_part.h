// The part strip under a planet. It opens the upgrade popup, plays each upgrade and celebrates the last one.
#pragma once

#include "ui/view.h"

namespace orbit {

class ParticleManager;
class PlanetModel;
class PlanetPartModel;
class PlanetPartStateView;
class PlanetUpgradePopup;

class UIPlanetPart : public Component {
 public:
  // Without a planet it does nothing.
  void Set(std::shared_ptr<PlanetModel> planet);
  void Laboratory();
  // The planet is built and its completion panel has closed. The game screen's interface is hidden by then.
  const Signal<>& OnCompleted() const { return m_Completed; }

 private:
  void Build() override;
  void Awake() override;
  void Bind(PlanetPartStateView& slot, std::shared_ptr<PlanetPartModel> part);
  void PlayCompletion(PlanetPartStateView& slot);
  Task<> EndCompletion();

  Node* m_Tray = nullptr;
  std::vector<PlanetPartStateView*> m_Slots;
  Button* m_Laboratory = nullptr;
  PlanetUpgradePopup* m_Popup = nullptr;
  Node* m_CompleteEffect = nullptr;
  ParticleManager* m_CompleteParticle = nullptr;
  // Holds off taps between the planet's last upgrade and its completion panel.
  Node* m_Blocker = nullptr;
  std::shared_ptr<PlanetModel> m_Planet;
  Scope m_Subscriptions{*this};
  Signal<> m_Completed;
};

}  // namespace orbit
