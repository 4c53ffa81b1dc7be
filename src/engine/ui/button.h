// Makes its node's rectangle tappable. It has no look of its own: whoever gives it one listens to its state.
#pragma once

#include "engine/ui/pointer.h"

namespace orbit {

class Button : public PointerHandler {
 public:
  enum class State { Normal, Pressed, Disabled };

  const Signal<>& OnClick() const { return m_Click; }
  const Reactive<State>& CurrentState() const { return m_State; }

  bool IsInteractable() const { return m_State.Value() != State::Disabled; }
  // A button that is not interactable still catches the pointer, and does nothing.
  void SetInteractable(bool interactable);

  bool TakesPress() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event, bool clicked) override;

 protected:
  void OnDisable() override;

 private:
  Signal<> m_Click;
  Reactive<State> m_State;
};

}  // namespace orbit
