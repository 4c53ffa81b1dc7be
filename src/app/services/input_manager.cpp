/*
 * Passes the back key through the registered handlers, then to the focused panel, and last to the
 * scene manager; the first that takes it ends the chain. Touches show ripples from a fixed set
 * that Build makes.
 */
#include "app/services/input_manager.h"

#include "app/services/scene_manager.h"
#include "engine/ui/pointer.h"
#include "foundation/scene_object_extensions.h"
#include "ui/windows/loading_indicator.h"
#include "ui/windows/panel_manager.h"

namespace orbit {

void InputManager::Awake() {
  SceneObjectExtensions::SetActives(m_Items, false);
  Input::OnPressed().Subscribe(*this, [this](Vec2 position) { Show(position); });
  Input::OnKeyDown().Subscribe(*this, [this](std::string_view key) {
    if (key == Input::kBackKey && IsEnabled()) Back();
  });
}

void InputManager::AddEvent(const Owner& owner, std::function<bool()> handler) {
  // Handlers whose owner has gone are dropped here, on the next registration; until then Back
  // skips them.
  std::erase_if(m_Handlers, [](const Handler& each) { return !each.Owner.IsAlive(); });
  m_Handlers.push_back({owner.Lifetime(), std::move(handler)});
}

void InputManager::RemoveEvent(const Owner& owner) {
  std::erase_if(m_Handlers, [&](const Handler& each) { return each.Owner == owner.Lifetime(); });
}

void InputManager::RemoveEvent(int index) {
  if (index >= 0 && index < std::ssize(m_Handlers)) m_Handlers.erase(m_Handlers.begin() + index);
}

void InputManager::Back() {
  if (LoadingIndicator::IsShown()) return;
  // Walks a copy, because a handler may add or remove handlers. The owner is checked at each step,
  // since an earlier handler may have ended it.
  for (const Handler& handler : std::vector(m_Handlers)) {
    if (handler.Owner.IsAlive() && !handler.LetsThrough()) return;
  }
  if (IPanel* focused = PanelManager::Focused()) return focused->Close();
  SceneManager::Back();
}

void InputManager::Show(Vec2 position) {
  for (Node* item : m_Items) {
    // Ripples still running are left alone, so a touch while all of them are active shows none.
    if (item->IsActive()) continue;
    item->SetWorldPosition(position);
    return item->SetActive(true);
  }
}

}  // namespace orbit
