// One slot of the part strip: the part's icon on a button, over a gauge of its grade.
#pragma once

#include "ui/view.h"

namespace orbit {

class GaugeView;
class ParticleManager;

class PlanetPartGaugeView : public Component {
 public:
  void SetMaximum(int maximum) { m_Maximum = maximum; }
  void SetValue(int value);

 private:
  void Build() override;

  GaugeView* m_Gauge = nullptr;
  int m_Maximum = 5;
};

class PlanetPartStateView : public Component {
 public:
  // The part's number.
  int Index = 0;

  const Signal<>& OnClick() const { return m_Button->OnClick(); }
  Task<> LoadIcon(int planetId);
  void SetMaximum(int maximum) { m_Gauge->SetMaximum(maximum); }
  void SetProgress(int grade);
  void SetIsRepaired(bool isBroken) { m_Repair->SetActive(isBroken); }
  void SetIsCompleted(bool isCompleted) { m_Button->SetActive(!isCompleted); }
  void SetIsReady(bool isReady) { m_Ready->SetActive(isReady); }

  // The effects of a grade gained, and of the last one.
  void Upgrade();
  void Complete();

 private:
  void Build() override;
  void Bounce();

  Button* m_Button = nullptr;
  Image* m_Icon = nullptr;
  PlanetPartGaugeView* m_Gauge = nullptr;
  Image* m_Repair = nullptr;
  Node* m_Ready = nullptr;
  ParticleManager* m_UpgradeParticle = nullptr;
  ParticleManager* m_CompleteParticle = nullptr;
};

}  // namespace orbit
