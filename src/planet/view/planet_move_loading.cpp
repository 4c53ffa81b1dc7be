/*
 * Runs the curtain between planets from one shared instance, created on the first Show and reused
 * after that. Show fades it in while the rocket rises to the middle, and Hide fades it out while
 * the rocket flies on and then deactivates it. Both go through Sweep, which keeps a single tween,
 * so a new sweep takes over from one still running.
 */
#include "planet/view/planet_move_loading.h"

#include "planet/view/planet_kit.h"

namespace orbit {
namespace {

constexpr double kSweepSeconds = 0.7;
constexpr float kRocketTravel = 1500;

const RegisterTemplate<PlanetMoveLoading> kTemplate;
Ref<PlanetMoveLoading> g_Instance;

}  // namespace

void PlanetMoveLoading::Build() {
  GetNode().SetSorting(Sorting{SortingLayer::Notice});
  // The curtain takes the pointer itself, so taps do not reach the screens beneath it.
  GetNode().SetCatchesPointer(true);
  m_Root = &GetNode().AddChild("Root");
  kit::Picture(*m_Root, "Sky", "ui/sky", Stretched())->SetStretched(true);
  m_Root->Add<ParticleSystem>("Streaks", Stretched({0, 0, 0, -600}),
                              ParticleSettings{.Sprites = {"planet/streak"},
                                               .Colors = {kWhite, kit::Ice, kit::Lilac},
                                               .Rate = 110,
                                               .Duration = 1,
                                               .Loop = true,
                                               .PlayOnEnable = true,
                                               .Lifetime = 0.5f,
                                               .Speed = {2200, 4200},
                                               .Direction = 270,
                                               .Size = {140, 380}});
  m_Rocket = &kit::Rocket(*m_Root, {0, 0}, 420);
}

PlanetMoveLoading* PlanetMoveLoading::Instance() { return g_Instance.Get(); }

Task<> PlanetMoveLoading::Show(Callback<> callback) {
  // Awake leaves a new instance inactive, so the first Show gets past the test below.
  if (!g_Instance) g_Instance = co_await AssetAddressManager::InstantiateAsync<PlanetMoveLoading>("PlanetMoveLoading", nullptr);
  // The curtain stays active until the sweep out has ended, so a Show during that sweep is ignored
  // too.
  if (g_Instance->IsActive()) co_return;
  g_Instance->SetActive(true);
  g_Instance->Sweep(0, -kRocketTravel, 0).SetEase(Ease::OutCubic).OnComplete(callback);
}

void PlanetMoveLoading::Hide() {
  if (!g_Instance) return;
  // It is deactivated only when the sweep ends; doing so at once would cut off the fade.
  g_Instance->Sweep(1, 0, kRocketTravel).SetEase(Ease::InQuad).OnComplete({*g_Instance, [] { g_Instance->SetActive(false); }});
}

Tween& PlanetMoveLoading::Sweep(float fromAlpha, float fromY, float toY) {
  PlaySound("sfx_planet_clear2");
  const auto pose = [=, this](float progress) {
    // The end alpha is the opposite of the start: 0 runs to 1 for Show, and 1 to 0 for Hide.
    m_Root->SetAlpha(std::lerp(fromAlpha, 1 - fromAlpha, progress));
    m_Rocket->SetY(std::lerp(fromY, toY, progress));
  };
  // The first pose is set at once. After a Hide the rocket stands at 1500, and a new Show must not
  // begin a frame from there instead of -1500.
  pose(0);
  // Without this, a Hide during the sweep in would leave two tweens writing the same alpha and
  // height.
  m_Sweep.Kill();
  // The stored tween is returned by reference, so the caller's ease and completion apply to the
  // one that Kill can reach.
  return m_Sweep = tween::To(*this, 0, 1, kSweepSeconds, pose);
}

}  // namespace orbit
