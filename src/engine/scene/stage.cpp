/*
 * Queues the hooks that components wait for and runs them in order: Awake when the outermost build
 * ends, then Start, then Update, which reaches only enabled components that have started. The
 * queues hold Refs, each checked before use, since a component may die while it waits.
 */
#include "engine/scene/stage.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace orbit {

Stage& Stage::Instance() {
  static Stage& stage = *new Stage;
  return stage;
}

Stage::Stage() : m_Root(new Node("Root", Sized({1080, 1920}), nullptr)) {}

Task<> Stage::LoadScene(Builder scene, Task<> activation) {
  const int load = ++m_LatestLoad;
  co_await NextFrame();
  co_await activation;
  // A newer LoadScene may have raised the number during the awaits. The old scene is destroyed
  // only past this check, so a cancelled load leaves it alone.
  if (load != m_LatestLoad) throw Cancelled();
  if (m_Scene) m_Scene->Destroy();
  BuildTogether([&] {
    m_Scene = scene(Root());
    m_Scene->SetSiblingIndex(0);
  });
}

void Stage::BuildTogether(const std::function<void()>& build) {
  ++m_BuildDepth;
  try {
    build();
  } catch (...) {
    if (--m_BuildDepth == 0) m_Awakes.clear();
    throw;
  }
  if (--m_BuildDepth == 0) RunAwakes();
}

void Stage::RunAwakes() {
  // Taken out first, as an Awake may build more and queue it here. Two passes let the whole batch
  // awake before any of it is enabled.
  const std::vector<Ref<Component>> built = std::exchange(m_Awakes, {});
  for (const Ref<Component>& component : built) {
    if (component) Log::Guarded([&] { component->Awake(); });
  }
  for (const Ref<Component>& component : built) {
    if (!component) continue;
    component->m_Awake = true;
    component->RefreshEnabled();
  }
}

bool Stage::RunStarts() {
  if (m_Starts.empty()) return false;
  // By index, because a start may enable further components.
  for (size_t i = 0; i < m_Starts.size(); ++i) {
    Component* component = m_Starts[i].Get();
    // The exchange comes last, so that a component that is disabled here is not marked as started.
    if (!component || !component->m_Enabled || std::exchange(component->m_Started, true)) continue;
    Log::Guarded([&] { component->Start(); });
  }
  m_Starts.clear();
  return true;
}

void Stage::RunUpdates(Phase phase) {
  auto& updates = m_Updates[static_cast<int>(phase)];
  for (size_t i = 0; i < updates.size(); ++i) {
    Component* component = updates[i].Get();
    if (component && component->m_Enabled && component->m_Started) Log::Guarded([&] { component->Update(); });
  }
  std::erase_if(updates, [](const Ref<Component>& component) { return !component; });
}

// The list is taken out before it is freed, so what a destructor buries lands in a fresh one, and
// the loop frees that too.
void Stage::FreeDestroyed() {
  while (!m_Destroyed.empty()) std::exchange(m_Destroyed, {});
}

void Stage::Clear() {
  Root().DestroyChildren();
  FreeDestroyed();
}

}  // namespace orbit
