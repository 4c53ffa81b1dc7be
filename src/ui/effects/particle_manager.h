// Wraps the particle system on its node with a completion event and an action for when it stops.
#pragma once

#include "engine/motion/particle_system.h"

namespace orbit {

class ParticleManager : public Component {
 public:
  enum class StopAction { None, Disable, Destroy, Callback };

  explicit ParticleManager(ParticleSettings settings, StopAction stopAction = StopAction::None)
      : m_Settings(std::move(settings)), m_StopAction(stopAction) {}

  ParticleSystem& Particle() const { return *m_Particle; }
  bool IsPlaying() const { return m_Particle->IsPlaying(); }
  void Play(bool withChildren = true);
  const Signal<ParticleSystem&>& OnCompleted() const { return m_Completed; }

 private:
  void Build() override;

  ParticleSettings m_Settings;
  StopAction m_StopAction;
  ParticleSystem* m_Particle = nullptr;
  Signal<ParticleSystem&> m_Completed;
};

}  // namespace orbit
