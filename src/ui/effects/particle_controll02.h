// Freezes particle systems, plays an effect on each of their live particles, and lets them go on when it ends.
#pragma once

#include "ui/effects/particle_manager.h"

namespace orbit {

class ParticleControll02 : public Component {
 public:
  explicit ParticleControll02(ParticleManager& effect) : m_FXParticleSystemTarget(effect) {}

  void AddParticleSystem(ParticleSystem& system) { m_ParticleSystemTargetList.emplace_back(system); }
  // Replaces the list.
  void AddParticleSystem(std::vector<Ref<ParticleSystem>> systems) { m_ParticleSystemTargetList = std::move(systems); }

  // `halfCall` runs when the effect has played for half a second, `endCall` when it has stopped.
  void PauseToFX(Callback<> halfCall, Callback<> endCall);
  void SetParticleSystem(ParticleSystem& system);

 private:
  void Build() override;
  void Update() override;
  void Resume();

  std::vector<Ref<ParticleSystem>> m_ParticleSystemTargetList;
  Ref<ParticleManager> m_FXParticleSystemTarget;
  Callback<> m_HalfCallback;
  Callback<> m_EndCallback;
};

}  // namespace orbit
