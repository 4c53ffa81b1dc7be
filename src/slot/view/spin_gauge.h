// The machine's spin gauge and refill countdown. It also runs the refill itself.
#pragma once

#include "ui/view.h"

namespace orbit {

class GaugeView;
class ParticleSystem;

class SpinGauge : public Component {
 public:
  // The next change of the spins is held back until SpinGainEffect, and then counted up.
  void WaitForGain() { m_WaitCount = true; }
  void SpinGainEffect(int amount);

 private:
  void Build() override;
  void Start() override;
  void UpdateTimer();
  void UpdateGauge();
  void SetValue(int current, int maximum);
  void ShowValue(int current, int maximum);
  void CountUp();
  void OnCompletTween();
  void TweenBackward();

  GaugeView* m_Gauge = nullptr;
  Node* m_Icon = nullptr;
  Label* m_Timer = nullptr;
  ParticleSystem* m_GaugeParticle = nullptr;
  ParticleSystem* m_AddGaugeParticle = nullptr;
  Label* m_TweenTxt = nullptr;
  double m_AddCountSpeed = 10;  // Spins per second.
  bool m_WaitCount = false;
  int m_PrevCount = 0;
  int m_MaxCount = 0;
  std::optional<int> m_Target;  // What is waited for, or counted up to.
  Tween m_CountUp;
};

}  // namespace orbit
