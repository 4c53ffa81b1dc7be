// Emits, moves and draws particles. They start anywhere in the node's rectangle, which may be a point.
#pragma once

#include <span>

#include "engine/core/signal.h"
#include "engine/motion/ease.h"
#include "engine/render/painter.h"
#include "engine/ui/graphic.h"

namespace orbit {

// A value that each particle draws at random.
struct Between {
  Between(float only) : Min(only), Max(only) {}
  Between(float min, float max) : Min(min), Max(max) {}

  float Min;
  float Max;
};

enum class SimulationSpace { Local, World };

struct ParticleSettings {
  std::vector<Sprite> Sprites;  // Each particle takes one of these, and one of the colours.
  std::vector<Color> Colors = {kWhite};
  int Burst = 0;       // Emitted at the start of each round.
  float Rate = 0;      // Emitted per second...
  float Duration = 0;  // ...for a round of this length.
  bool Loop = false;
  bool PlayOnEnable = false;
  Between Lifetime = 1;
  Between Speed = 0;
  Between Direction{0, 360};  // Degrees, with 90 upwards.
  Between Size = 48;
  Between Angle = 0;
  Between Spin = 0;  // Degrees per second.
  Between Flip = 0;  // Turns per second about the upright axis, like a tossed coin.
  Vec2 Gravity{0};
  float Drag = 0;          // The part of its speed that a particle loses per second.
  Curve SizeOverLife = 1;  // Life runs from 0 to 1.
  Curve AlphaOverLife{{0.7f, 1}, {1, 0}};
  Blend Blending = Blend::Normal;
  SimulationSpace Space = SimulationSpace::Local;
};

struct Particle {
  Vec2 Position;  // In the simulation space.
  Vec2 Velocity;
  float RemainingLifetime;
  float Lifetime;
  float Size;
  float Angle;
  float Spin;
  float Flip;
  uint16_t SpriteIndex;
  uint16_t ColorIndex;
};

class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(ParticleSettings settings) : Settings(std::move(settings)) {}

  // Goes on after a pause; otherwise begins a round of emission.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  // Adds one particle, and runs the system without emission if it had stopped.
  void Emit(Vec2 worldPosition, Vec2 velocity);

  bool IsPlaying() const { return m_Running && !m_Paused; }
  // Seconds since it began to play; 0 while it is stopped.
  float PlayTime() const { return m_PlayTime; }
  // They may be changed. One whose remaining lifetime is not above 0 dies in the next step.
  std::span<Particle> Particles() { return m_Particles; }
  Affine SimulationToWorld() const;

  // When this system and those below it have run out. Deactivating it clears it without this.
  const Signal<>& OnStopped() const { return m_Stopped; }

  Vec2 PreferredSize(float) const override { return GetNode().Size(); }
  void Draw(Painter& painter) override;
  void AddSheets(std::vector<std::shared_ptr<Texture>>& sheets) const override;

  ParticleSettings Settings;

 protected:
  void Build() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Particle& Spawn();
  void RunEmission(float seconds);
  void Halt();

  std::vector<Particle> m_Particles;
  Signal<> m_Stopped;
  bool m_Running = false;
  bool m_Emitting = false;
  bool m_Paused = false;
  float m_PlayTime = 0;
  float m_RoundTime = 0;
  float m_Owed = 0;  // Particles that are due.
};

}  // namespace orbit
