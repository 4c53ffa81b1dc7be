/*
 * Flies the rocket in two legs that run one after the other, with a different exhaust for standing
 * and for flying. Build makes both emitters at the same nozzle and leaves the trail off; Fire
 * swaps them, climbs, turns and descends. Only the height of Stopover is used, and it must be set
 * before Fire is called.
 */
#include "battle/view/rocket_view.h"

#include "ui/kit/kit.h"

namespace orbit {
namespace {

ParticleSettings Exhaust(Sprite sprite, float rate, Between size) {
  return {.Sprites = {std::move(sprite)},
          .Rate = rate,
          .Duration = 1,
          .Loop = true,
          .PlayOnEnable = true,
          .Lifetime = {0.35f, 0.6f},
          .Speed = {160, 300},
          .Direction = {245, 295},
          .Size = size,
          .Angle = {0, 360},
          .SizeOverLife = {{0, 0.5f}, {1, 1.3f}},
          .AlphaOverLife = {{0, 0.9f}, {1, 0}}};
}

}  // namespace

void RocketView::Build() {
  Node& body = GetNode().AddChild("Body");
  const Placement nozzle = Centered({0, -150}, {20, 0});
  m_Particle = &body.Add<ParticleSystem>("Particle", nozzle, Exhaust("ui/smoke", 14, {70, 110}))->GetNode();

  ParticleSettings trail = Exhaust("ui/smoke", 120, {150, 220});
  trail.Colors = {kit::Sun, kit::Rose, kWhite};
  trail.Speed = {0, 60};
  // In world space the puffs stay where they were emitted, so the moving rocket leaves them behind
  // as a trail.
  trail.Space = SimulationSpace::World;
  m_Trail = &body.Add<ParticleSystem>("Trail", nozzle, trail)->GetNode();
  m_Trail->SetActive(false);

  kit::Picture(body, "Picture", "battle/rocket", Stretched());
  kit::Bob(body, 16, 0.9);
}

Task<> RocketView::Fire(Vec2 position, float scale) {
  Node& rocket = GetNode();
  m_Particle->SetActive(false);
  m_Trail->SetActive(true);
  co_await tween::MoveWorld(rocket, {rocket.WorldPosition().x, Stopover.y}, m_Duration);

  rocket.SetAngle(-180);
  // The sideways jump to the target's column is made at the turning height, between the legs, so
  // both legs are vertical.
  rocket.SetWorldPosition({position.x, Stopover.y});
  // This is not awaited: it runs beside the descent for the same 0.75, so size and position arrive
  // together.
  tween::Scale(rocket, scale, m_Duration);
  co_await tween::MoveWorld(rocket, position, m_Duration);
}

}  // namespace orbit
