// The planet layer of the game screen, and the road from its completed planet to the next one.
#pragma once

#include "ui/windows/panel.h"

namespace orbit {

class PlanetObject;
class UIPlanetPart;

class PlanetPanel : public Panel<PlanetPanel> {
 public:
  void ReloadPlanet();
  // The road from the completion command on. It ends when the player has seen the rewards and what the new level
  // unlocks, and is cancelled when the command fails and the title loads again.
  Task<> Complete();

 private:
  void Build() override;
  void OnAwake() override { SetActive(true); }
  void OnStart() override;
  Task<> Travel();
  Task<> Arrive();

  PlanetObject* m_PlanetObject = nullptr;
  ComponentGroup* m_Name = nullptr;
  UIPlanetPart* m_Progress = nullptr;
};

}  // namespace orbit
