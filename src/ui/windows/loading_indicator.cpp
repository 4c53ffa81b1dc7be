/*
 * Keeps one overlay instance and derives its visibility from a flag and a count of holds. Show,
 * Hide and each Hold change that state and then call Apply, which loads the overlay if needed and
 * brings it into line.
 */
#include "ui/windows/loading_indicator.h"

#include "app/services/asset_address_manager.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace orbit {
namespace {

Ref<LoadingIndicator> g_Instance;
std::optional<Task<Ref<LoadingIndicator>>> g_Loading;
bool g_Shown = false;
int g_Holds = 0;

}  // namespace

LoadingIndicator::Hold::Hold(bool isDelay) {
  ++g_Holds;
  Apply(isDelay);
}

LoadingIndicator::Hold::~Hold() {
  // With two holds alive, ending one leaves the count at 1, so IsShown stays true and Apply
  // changes nothing.
  --g_Holds;
  Apply(true);
}

Task<> LoadingIndicator::Load() {
  if (g_Instance) co_return;
  // Callers that come during a load share its task. One that ended without leaving an instance is
  // started again.
  if (!g_Loading || g_Loading->IsEnded()) {
    g_Loading = AssetAddressManager::InstantiateAsync<LoadingIndicator>("LoadingIndicator", nullptr);
  }
  co_await Task(*g_Loading);
}

LoadingIndicator* LoadingIndicator::Instance() { return g_Instance.Get(); }

void LoadingIndicator::Show(bool isDelay) {
  g_Shown = true;
  Apply(isDelay);
}

void LoadingIndicator::Hide() {
  g_Shown = false;
  Apply(true);
}

bool LoadingIndicator::IsShown() { return g_Shown || g_Holds > 0; }

Task<> LoadingIndicator::Apply(bool isDelay) {
  if (IsShown()) co_await Load();
  // IsShown is read again after the wait, because a Hide may have come during the load. The
  // overlay then stays inactive, as Awake left it.
  if (!g_Instance || g_Instance->IsActive() == IsShown()) co_return;
  // Drops the pending delay or the frame callback of the previous showing, so that spins don't add
  // up.
  g_Instance->m_Disposable.Renew();
  g_Instance->SetActive(IsShown());
  if (IsShown()) g_Instance->Play(isDelay);
}

void LoadingIndicator::Awake() {
  g_Instance = this;
  SetActive(false);
}

void LoadingIndicator::Play(bool isDelay) {
  m_Blind->SetAlpha(0);
  m_Icon->SetActive(false);
  m_Rotation = 0;
  const auto spin = [this] {
    Rotate();
    EveryFrame(m_Disposable, [this] { Rotate(); });
  };
  isDelay ? After(m_Disposable, m_Delay / 1000.0, spin) : spin();
}

void LoadingIndicator::Rotate() {
  m_Rotation -= m_Speed;
  m_Icon->GetNode().SetAngle(m_Rotation);
  m_Blind->SetAlpha(0.5f);
  m_Icon->SetActive(true);
}

}  // namespace orbit
