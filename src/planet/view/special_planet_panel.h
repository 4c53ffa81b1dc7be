// The special planet layer of the game screen: the selected planet, its part strip and its completion.
#pragma once

#include "ui/windows/panel.h"

namespace orbit {

class PlanetObject;
class UIPlanetPart;

class SpecialPlanetPanel : public Panel<SpecialPlanetPanel> {
 public:
  void ReloadPlanet();
  Task<> Complete();

 private:
  void Build() override;
  void OnAwake() override { SetActive(true); }
  void OnStart() override;

  PlanetObject* m_PlanetObject = nullptr;
  ComponentGroup* m_Name = nullptr;
  UIPlanetPart* m_Progress = nullptr;
  // Shown for a planet that is built and has not paid yet.
  ExpandButton* m_Complete = nullptr;
};

}  // namespace orbit
