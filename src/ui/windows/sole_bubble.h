// Keeps the one bubble of a kind that may be on the screen: it points at a target, and goes when that does.
#pragma once

#include "foundation/scene.h"
#include "ui/view.h"

namespace orbit {

template <class T>
class SoleBubble {
 public:
  T* Get() const { return m_Instance.Get(); }

  // Makes a bubble from T's template and has it filled. Does nothing while one exists or is being made.
  Task<> Show(Ref<Node> target, std::function<void(T& bubble)> fill) {
    if (m_Instance || (m_Creation && !m_Creation->IsEnded())) co_return;
    m_Creation = AssetAddressManager::InstantiateAsync<T>(std::string(TypeName<T>()), &Scene::RootCanvas());
    m_Instance = co_await Task(*m_Creation);
    if (!target) co_return Release();
    m_Instance->SetActive(true);
    fill(*m_Instance);
    // The back key or a countdown can close the window that it points into.
    Watch(
        *m_Instance, [target] { return !target; },
        [this](bool isGone) {
          if (isGone) Release();
        });
  }

  void Release() {
    if (m_Instance) AssetAddressManager::ReleaseInstance(m_Instance->GetNode());
  }

 private:
  Ref<T> m_Instance;
  std::optional<Task<Ref<T>>> m_Creation;
};

}  // namespace orbit
