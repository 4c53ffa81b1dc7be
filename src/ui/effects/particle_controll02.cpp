/*
 * PauseToFX pauses the listed systems and emits one effect particle at the place of each live one.
 * Update then watches for the half-second mark, and the effect's completion leads to Resume.
 */
#include "ui/effects/particle_controll02.h"

namespace orbit {

void ParticleControll02::Build() {
  RequestUpdates();
  m_FXParticleSystemTarget->OnCompleted().Subscribe(*this, [this] { Resume(); });
}

void ParticleControll02::PauseToFX(Callback<> halfCall, Callback<> endCall) {
  m_HalfCallback = std::move(halfCall);
  m_EndCallback = std::move(endCall);
  m_FXParticleSystemTarget->SetActive(true);
  for (const Ref<ParticleSystem>& system : m_ParticleSystemTargetList) {
    if (system) SetParticleSystem(*system);
  }
  // With no particle to play on, the effect would never end.
  if (!m_FXParticleSystemTarget->IsPlaying()) Resume();
}

void ParticleControll02::SetParticleSystem(ParticleSystem& system) {
  system.Pause();
  for (const Particle& particle : system.Particles()) {
    // The position is in the system's own simulation space, so it is converted to world space
    // first.
    m_FXParticleSystemTarget->Particle().Emit(system.SimulationToWorld() * particle.Position, {0, 0});
  }
}

void ParticleControll02::Update() {
  if (m_HalfCallback && m_FXParticleSystemTarget->Particle().PlayTime() >= 0.5f) std::exchange(m_HalfCallback, {})();
}

void ParticleControll02::Resume() {
  // An effect that ends after 0.3 seconds never reaches the mark in Update, so the half callback
  // runs here.
  std::exchange(m_HalfCallback, {})();
  for (const Ref<ParticleSystem>& system : m_ParticleSystemTargetList) {
    if (system) system->Play();
  }
  m_EndCallback();
}

}  // namespace orbit
