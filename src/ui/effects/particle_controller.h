// Pulls the particles of the system on its node towards a target near the end of their lives.
#pragma once

#include "engine/motion/particle_system.h"

namespace orbit {

class ParticleController : public Component {
 public:
  explicit ParticleController(float force = 100) : m_MovForce(force) {}

  Ref<Node> Target;
  // A particle is steered once its remaining lifetime is below this...
  float CustomMoveCheckTime = 0;
  // ...and dies when it is this close to the target.
  float CustomMoveEndDistance = 0;

 protected:
  void Build() override;
  void Update() override;

 private:
  float m_MovForce;  // Units per second squared.
  ParticleSystem* m_ParticleSystemTarget = nullptr;
};

// The same with gentler defaults and a switch, for trying an effect out.
class particlesystemcontroltest : public ParticleController {
 public:
  particlesystemcontroltest() : ParticleController(10) { CustomMoveEndDistance = 0.1f; }

  bool IsPlay = false;

 private:
  void Update() override {
    if (IsPlay) ParticleController::Update();
  }
};

}  // namespace orbit
