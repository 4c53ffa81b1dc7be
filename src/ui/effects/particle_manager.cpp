/*
 * When the particle system stops, listeners are told first and only then is the node destroyed or
 * disabled, as the stop action says.
 */
#include "ui/effects/particle_manager.h"

namespace orbit {

void ParticleManager::Build() {
  m_Particle = GetNode().Attach<ParticleSystem>(std::move(m_Settings));
  m_Particle->OnStopped().Subscribe(*this, [this] {
    m_Completed.Emit(*m_Particle);
    if (m_StopAction == StopAction::Destroy) GetNode().Destroy();
    if (m_StopAction == StopAction::Disable) SetActive(false);
  });
}

void ParticleManager::Play(bool withChildren) {
  SetActive(true);
  m_Particle->Play(withChildren);
}

}  // namespace orbit
