/*
 * Steers particles in the late update by adding to their velocity, so they bend towards the target
 * and do not jump.
 */
#include "ui/effects/particle_controller.h"

#include "engine/core/time.h"

namespace orbit {

void ParticleController::Build() {
  m_ParticleSystemTarget = GetNode().Get<ParticleSystem>();
  RequestUpdates(Phase::LateUpdate);
}

void ParticleController::Update() {
  if (!Target || !m_ParticleSystemTarget->IsPlaying()) return;
  const Affine toWorld = m_ParticleSystemTarget->SimulationToWorld();
  const Affine toSimulation = toWorld.Inverse();
  for (Particle& particle : m_ParticleSystemTarget->Particles()) {
    if (particle.RemainingLifetime >= CustomMoveCheckTime) continue;
    const Vec2 way = Target->WorldPosition() - toWorld * particle.Position;
    // Including equality also catches a distance of zero, which has no direction to normalize.
    if (glm::length(way) <= CustomMoveEndDistance) {
      particle.RemainingLifetime = -1;
    } else {
      // Velocity is in simulation space, so the world direction is converted first.
      particle.Velocity += toSimulation.Direction(glm::normalize(way)) * m_MovForce * Time::Delta();
    }
  }
}

}  // namespace orbit
