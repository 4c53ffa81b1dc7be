// The spin button. A tap spins once; holding it starts auto-spin, which lasts for as long as it is not interactable.
#pragma once

#include "ui/view.h"

namespace orbit {

class SpinButton : public Button {
 public:
  // A spin runs, and presses do nothing.
  bool Locked() const { return m_Locked; }
  void SetLocked(bool locked);
  // Chooses the picture only: holding works at every level.
  void SetIsAutoEnabled(bool enabled);
  // Ends auto-spin.
  void Unlock() { SetInteractable(true); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event, bool clicked) override;

 private:
  void Build() override;
  void Awake() override;
  void OnPressed(const PointerEvent& event);
  void DoStateTransition(State state);
  void UpdateImage();

  Image* m_Face = nullptr;
  Image* m_Image = nullptr;
  bool m_Locked = false;
  bool m_IsDown = false;  // The press began while the button was ready.
  bool m_IsAutoEnabled = false;
  Scope m_HoldRoutine{*this};
};

}  // namespace orbit
