// Celebrates a planet whose last part has just been built.
#pragma once

#include "ui/windows/panel.h"

namespace orbit {

class PlanetModel;
class PlanetObject;

class PlanetCompletePanel : public Panel<PlanetCompletePanel> {
 public:
  std::shared_ptr<PlanetModel> Planet;

 private:
  void Build() override;
  void OnStart() override;

  Label* m_Title = nullptr;
  PlanetObject* m_PlanetObject = nullptr;
  Label* m_Name = nullptr;
  ExpandButton* m_Brag = nullptr;
  ExpandButton* m_Next = nullptr;
};

}  // namespace orbit
