/*
 * Builds the node trees, particle showers and animator clips that the effect views drive at run
 * time. Several values here are tied to that code: the order of the showers, the name of the clip
 * event, the state names and the length of the shield's flight. Change them on both sides
 * together.
 */
#include "slot/view/result_effects.h"
#include "slot/view/hud_counters.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

// Coins that leap from the reels and fall off the screen.
ParticleSettings Fountain(int burst, float rate, float speed) {
  // Directions spread evenly around 90 degrees, straight up. Against a gravity of 3800, a coin at
  // 1600 climbs about 337 units and one at 2900 about 1107.
  return {.Sprites = {"icon/coin"},
          .Burst = burst,
          .Rate = rate,
          .Duration = 0.7f,
          .Lifetime = {1.3f, 1.6f},
          .Speed = {speed * 0.55f, speed},
          .Direction = {68, 112},
          .Size = {70, 130},
          .Angle = {-30, 30},
          .Spin = {-120, 120},
          .Flip = {0.8f, 2},
          .Gravity = {0, -3800},
          .SizeOverLife = {{0, 0.3f}, {0.1f, 1, Ease::OutQuad}},
          .AlphaOverLife = {{0.85f, 1}, {1, 0}}};
}

}  // namespace

void CoinEffectView::Build() {
  // From smallest to largest, because ShowerOf() picks a shower by its index in this list.
  for (const ParticleSettings& shower :
       {Fountain(7, 0, 1600), Fountain(14, 12, 1900), Fountain(26, 50, 2400), Fountain(45, 110, 2900)}) {
    m_Particles.push_back(
        GetNode().Add<ParticleManager>(std::to_string(m_Particles.size()), Centered({0, -60}, {560, 80}), shower));
  }
  // Only the last shower, the one for BIG_COIN_3, carries confetti.
  m_Particles.back()->GetNode().Add<ParticleSystem>("Confetti", Stretched(), kit::Confetti());
}

void SingleShieldStoringView::Build() {
  m_Shield = &kit::Picture(GetNode(), "Shield", "icon/shield", Sized({220, 220}))->GetNode();
}

void ShieldEffectView::Build() {
  Node& root = GetNode();
  m_Blind = &kit::Blind(root, 0.7f)->GetNode();
  m_Layout = &root.AddChild("Layout");
  Node& rays = kit::Rays(*m_Layout, Sized({1100, 1100}), kit::Ice);
  m_SmallShields = &m_Layout->AddChild("SmallShields");
  m_Shield = &m_Layout->AddChild("Shield", Sized({0, 0}));
  // The picture is a node of its own: the clips scale it while the path tween moves its parent.
  Node& picture = kit::Picture(*m_Shield, "Image", "icon/shield", Sized({480, 480}))->GetNode();

  Node& column = kit::SafeColumn(root, "WayPoints");
  // The flight ends at the placement of the shield counter itself, so the two stay aligned when
  // that placement changes.
  m_WayPoints = {&column.AddChild("0", Centered({-90, 380}, {0, 0})), &column.AddChild("1", UIShield::HudPlacement())};

  const float flight = m_Duration;
  const Curve appear{{0, 0}, {0.2f, 1}}, vanish{{0, 1}, {flight * 0.7f, 0}};
  m_Animator = root.Attach<Animator>();
  m_Animator->AddState("None", Clip());
  // The event fires as the picture reaches full size. Awake() listens for this exact name, and
  // without it no shield would fly and Show() would never call back.
  m_Animator->AddState("Begin", Clip(0.35f)
                                    .Alpha(*m_Blind, appear)
                                    .Alpha(rays, appear)
                                    .Scale(picture, {{0, 0}, {0.35f, 1, Ease::OutBack}})
                                    .Event(0.35f, "MoveStart"));
  // As long as the path tween that starts with it, so the picture is smallest on arrival; blind
  // and rays are gone after 1.05 of the 1.5 seconds.
  m_Animator->AddState("End", Clip(flight)
                                  .Alpha(*m_Blind, vanish)
                                  .Alpha(rays, vanish)
                                  .Scale(picture, {{0, 1}, {flight * 0.35f, 1.12f}, {flight, 0.15f, Ease::InQuad}}));
}

void SpinEffectView::Build() {
  Node& root = GetNode();
  // Starts clear, as Show() fades it up to 0.7 and back.
  m_Blind = kit::Blind(root, 0);
  m_Layout = &root.AddChild("Layout", Sized({0, 0}));
  kit::Rays(*m_Layout, Sized({1100, 1100}), kit::Ice);
  for (const float side : {-1.f, 1.f}) {
    kit::Picture(*m_Layout, "Side", "icon/spin", Centered({side * 220, -40}, {300, 300}))
        ->GetNode()
        .SetAngle(side * -20);
  }
  kit::Picture(*m_Layout, "Image", "icon/spin", Sized({480, 480}));
  m_Waypoints = &root.AddChild("Waypoints");
  // Only the bend of the path; GetWaypoints() appends the destination.
  m_Waypoints->AddChild("0", Centered({170, -120}, {0, 0}));
}

}  // namespace orbit
