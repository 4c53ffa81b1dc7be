/*
 * Passes a component's requests to its node and the stage, and turns changes of state into single
 * OnEnable and OnDisable calls.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace orbit {

void Component::SetActive(bool active) { m_Node->SetActive(active); }

bool Component::IsActive() const { return m_Node->IsActive(); }

void Component::RequestUpdates(Phase phase) { Stage::Instance().AddUpdates(*this, phase); }

void Component::RefreshEnabled() {
  const bool enabled = m_Awake && IsAlive() && m_Node->IsActiveInHierarchy();
  if (enabled == m_Enabled) return;
  // Set before the hook runs, so a hook that leads back here does not run twice.
  m_Enabled = enabled;
  if (enabled && !m_Started) Stage::Instance().AddStart(*this);
  Log::Guarded([&] { enabled ? OnEnable() : OnDisable(); });
}

}  // namespace orbit
