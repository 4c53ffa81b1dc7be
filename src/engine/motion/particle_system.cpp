/*
 * Keeps a list of particles that Update moves, prunes and refills, and that Draw turns into
 * sprites. Bursts and the rate add to m_Owed, and each whole unit of it spawns one particle. The
 * system stops by itself once emission is over, its particles are gone and no other enabled system
 * found by GetAll is running. Spawn maps positions into the simulation space, and Draw maps them
 * out again.
 */
#include "engine/motion/particle_system.h"

#include <algorithm>
#include <numbers>
#include <random>

#include "engine/assets/sprite_data.h"
#include "engine/core/time.h"

namespace orbit {
namespace {

// Apart from the game's numbers, so that decoration never changes what a seed plays.
std::minstd_rand g_Generator;

float Pick(Between range) { return std::lerp(range.Min, range.Max, std::generate_canonical<float, 24>(g_Generator)); }

uint16_t PickIndex(size_t count) { return count > 1 ? g_Generator() % count : 0; }

}  // namespace

void ParticleSystem::Build() {
  Graphic::Build();
  RequestUpdates(Phase::Animate);
}

void ParticleSystem::OnEnable() {
  if (Settings.PlayOnEnable) Play(false);
}

void ParticleSystem::OnDisable() { Halt(); }

void ParticleSystem::Play(bool withChildren) {
  if (withChildren) {
    for (ParticleSystem* system : GetNode().GetAll<ParticleSystem>()) system->Play(false);
    return;
  }
  // Resuming keeps the times, the particles and what is owed.
  if (std::exchange(m_Paused, false)) return;
  m_Running = m_Emitting = true;
  m_PlayTime = m_RoundTime = 0;
  // Set rather than added to, because the end of a round has already put the next round's burst
  // here.
  m_Owed = Settings.Burst;
  // Room for the burst and for those that the rate keeps alive at once: a burst of 10 and 20 per
  // second living up to 1.5 s reserve 42.
  m_Particles.reserve(Settings.Burst + static_cast<size_t>(Settings.Rate * Settings.Lifetime.Max) + 2);
}

void ParticleSystem::Pause(bool withChildren) {
  // Stays false on a stopped system, so that its next Play begins a round instead of only lifting
  // the pause.
  m_Paused = m_Running;
  if (!withChildren) return;
  for (ParticleSystem* system : GetNode().GetAll<ParticleSystem>()) system->Pause(false);
}

void ParticleSystem::Halt() {
  m_Particles.clear();
  m_Running = m_Emitting = m_Paused = false;
  m_PlayTime = 0;
}

void ParticleSystem::Emit(Vec2 worldPosition, Vec2 velocity) {
  Particle& particle = Spawn();
  // The velocity, unlike the position, is not converted: it is taken as one in the simulation
  // space.
  particle.Position = SimulationToWorld().Inverse() * worldPosition;
  particle.Velocity = velocity;
  m_Running = true;
}

Affine ParticleSystem::SimulationToWorld() const {
  return Settings.Space == SimulationSpace::Local ? GetNode().World() : Affine();
}

Particle& ParticleSystem::Spawn() {
  const Rect area = GetNode().LocalRect();
  // A world simulation takes the node's transform at the moment of spawning, so its particles do
  // not follow the node afterwards. A local one is mapped when it is drawn instead.
  const Affine toSimulation = Settings.Space == SimulationSpace::World ? GetNode().World() : Affine();
  const float lifetime = Pick(Settings.Lifetime);
  return m_Particles.emplace_back(Particle{
      .Position = toSimulation * Vec2{Pick({area.Min.x, area.Max.x}), Pick({area.Min.y, area.Max.y})},
      .Velocity = toSimulation.Direction(Rotated({Pick(Settings.Speed), 0}, Pick(Settings.Direction))),
      .RemainingLifetime = lifetime,
      .Lifetime = lifetime,
      .Size = Pick(Settings.Size),
      .Angle = Pick(Settings.Angle),
      .Spin = Pick(Settings.Spin),
      .Flip = Pick(Settings.Flip),
      .SpriteIndex = PickIndex(Settings.Sprites.size()),
      .ColorIndex = PickIndex(Settings.Colors.size()),
  });
}

void ParticleSystem::RunEmission(float seconds) {
  // Only the part of the frame inside the round counts: with 0.05 s left, a frame of 0.1 s at a
  // rate of 100 adds 5. Fractions stay owed, so a rate of 30 at 60 frames per second spawns in
  // every second frame.
  m_Owed += Settings.Rate * std::clamp(Settings.Duration - m_RoundTime, 0.f, seconds);
  for (; m_Owed >= 1; --m_Owed) Spawn();
  m_RoundTime += seconds;
  if (m_RoundTime < Settings.Duration) return;
  m_RoundTime = 0;
  m_Emitting = Settings.Loop;
  m_Owed += Settings.Burst;
}

void ParticleSystem::Update() {
  if (!IsPlaying()) return;
  const float seconds = Time::Delta();
  // Exponential, so that the loss over a second is the same at any frame rate: a drag of 1 keeps
  // about 0.37 of the speed.
  const float kept = std::exp(-Settings.Drag * seconds);
  m_PlayTime += seconds;
  for (Particle& particle : m_Particles) {
    particle.Velocity = particle.Velocity * kept + Settings.Gravity * seconds;
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
    particle.RemainingLifetime -= seconds;
  }
  std::erase_if(m_Particles, [](const Particle& particle) { return particle.RemainingLifetime <= 0; });
  // Comes after the movement, so new particles are first drawn where they spawned.
  if (m_Emitting) RunEmission(seconds);

  if (m_Emitting || !m_Particles.empty()) return;
  const auto isBusy = [this](const ParticleSystem* other) {
    return other != this && other->IsEnabled() && other->m_Running;
  };
  if (std::ranges::any_of(GetNode().GetAll<ParticleSystem>(), isBusy)) return;
  // Halts before the signal, so that a listener may call Play without its new round being cleared.
  Halt();
  m_Stopped.Emit();
}

void ParticleSystem::AddSheets(std::vector<std::shared_ptr<Texture>>& sheets) const {
  for (const Sprite& sprite : Settings.Sprites) {
    if (sprite) sheets.push_back(sprite.Data()->Sheet);
  }
}

void ParticleSystem::Draw(Painter& painter) {
  if (Settings.Sprites.empty()) return;
  const Affine toWorld = SimulationToWorld();
  for (const Particle& particle : m_Particles) {
    const Sprite& sprite = Settings.Sprites[particle.SpriteIndex];
    if (!sprite) continue;
    const float age = particle.Lifetime - particle.RemainingLifetime;
    const float life = age / particle.Lifetime;
    const Vec2 native = sprite.Size();
    // Size is the length of the longer side: at 48, a sprite of 100 by 50 gets half extents of 24
    // by 12.
    Vec2 half = native * (particle.Size * Settings.SizeOverLife.Evaluate(life) * 0.5f / std::max(native.x, native.y));
    // At one turn per second the sprite is edge-on after 0.25 s and has its full width again, not
    // mirrored, after 0.5 s.
    if (particle.Flip != 0) half.x *= std::abs(std::cos(age * particle.Flip * 2 * std::numbers::pi_v<float>));
    const Vec2 right = particle.Angle == 0 ? Vec2{1, 0} : Rotated({1, 0}, particle.Angle);
    Color color = Settings.Colors[particle.ColorIndex] * GetColor();
    color.A *= Settings.AlphaOverLife.Evaluate(life);
    painter.DrawSprite(sprite, {-half, half}, toWorld * Affine{right, {-right.y, right.x}, particle.Position}, color,
                       Settings.Blending);
  }
}

}  // namespace orbit
