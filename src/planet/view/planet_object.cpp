/*
 * Loads a planet's description, builds its view and keeps the parts in step with the model. Load
 * runs InstantiateAsync and then Set. Two scopes divide the work: m_Loading tells a load whether
 * it is still wanted, and m_Binding holds the followers that watch the parts each frame. Clear
 * renews both, so neither an old load nor old followers touch the next planet.
 */
#include "planet/view/planet_object.h"

#include "app/services/asset_address_manager.h"
#include "engine/core/time.h"
#include "planet/model/planet_model.h"
#include "planet/view/planet_part_view.h"
#include "planet/view/planet_view.h"

namespace orbit {

Task<> PlanetObject::Load(std::shared_ptr<PlanetModel> planet, bool isTween) {
  if (!planet) co_return;
  co_await InstantiateAsync(planet->Id());
  Set(planet, isTween);
}

Task<> PlanetObject::InstantiateAsync(int id) {
  Clear();
  // Taken after Clear has renewed the scope. A later Clear ends this lifetime, and the check after
  // the asset load then throws instead of adding a second planet.
  const Life wanted = m_Loading.Lifetime();
  co_await NextFrame();
  // Planet 7 is read from "00007/Planet".
  const Json asset = co_await AssetAddressManager::LoadAssetAsync<Json>("planet", fmt::format("{:05}/Planet", id));
  if (!wanted.IsAlive()) throw Cancelled();
  m_View = GetNode().Add<PlanetView>("Planet", Sized({0, 0}), PlanetDescription(asset));
}

void PlanetObject::Clear() {
  m_Loading.Renew();
  m_Binding.Renew();
  // Forgotten before the children are destroyed, so the pointer never outlives the view.
  m_View = nullptr;
  GetNode().DestroyChildren();
}

void PlanetObject::Set(std::shared_ptr<PlanetModel> planet, bool) {
  m_Binding.Renew();
  if (!m_View) return;
  int index = 0;
  for (const auto& part : planet->Parts()) {
    // The index moves on even when a part has no view, which keeps later parts matched with their
    // own views.
    PlanetPartView* view = m_View->Item(index++);
    if (!view) continue;
    // An empty optional equals neither true nor false, so the first call always sets the view;
    // after that only a change does.
    auto follow = [view, part, shown = std::optional<bool>()]() mutable {
      if (shown == part->IsCompleted()) return;
      shown = part->IsCompleted();
      *shown ? view->Complete() : view->Set(false);
    };
    // At once as well, so that no frame shows a bare globe.
    follow();
    EveryFrame(m_Binding, follow);
  }
}

void PlanetObject::Preview(bool isCompleted) {
  // The followers are dropped first, or a change in the model could overwrite the preview.
  m_Binding.Renew();
  if (m_View) m_View->Preview(isCompleted);
}

void PlanetObject::HideStones() {
  if (m_View) m_View->HideStones();
}

// Parts count from 1 and the view's items from 0, so part 1 asks for item 0.
Node* PlanetObject::Target(int part) const { return m_View ? m_View->Target(part - 1) : nullptr; }

}  // namespace orbit
