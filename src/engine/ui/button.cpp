/*
 * Drives the button's state from pointer events and emits the click on release.
 */
#include "engine/ui/button.h"

namespace orbit {

void Button::SetInteractable(bool interactable) {
  if (interactable != IsInteractable()) m_State.Set(interactable ? State::Normal : State::Disabled);
}

void Button::OnPointerDown(const PointerEvent&) {
  if (IsInteractable()) m_State.Set(State::Pressed);
}

void Button::OnPointerUp(const PointerEvent&, bool clicked) {
  // If the button was disabled during the press, the release no longer counts.
  if (m_State.Value() != State::Pressed) return;
  m_State.Set(State::Normal);
  if (clicked && IsEnabled() && IsInteractable()) m_Click.Emit();
}

void Button::OnDisable() {
  if (m_State.Value() == State::Pressed) m_State.Set(State::Normal);
}

}  // namespace orbit
