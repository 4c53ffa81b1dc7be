/*
 * Turns a tap into a click and a completed hold into auto-spin, and draws the face to match. Two
 * flags carry the state: not interactable means auto-spin, and m_Locked means a running spin. A
 * press counts only if it began with the button interactable and unlocked, which m_IsDown
 * remembers until the release.
 */
#include "slot/view/spin_button.h"

#include "ui/kit/kit.h"

namespace orbit {
namespace {

constexpr double kHoldSeconds = 1;

}  // namespace

void SpinButton::Build() {
  Button::Build();
  m_Face = kit::Picture(GetNode(), "Face", "machine/spin_button", Stretched().WithPivot({0.5f, 0}));
  m_Image = kit::Picture(m_Face->GetNode(), "Image", {}, Centered({0, 12}, {420, 190}));
}

void SpinButton::Awake() {
  CurrentState().Subscribe(*this, [this](State state) { DoStateTransition(state); });
}

void SpinButton::SetLocked(bool locked) {
  m_Locked = locked;
  UpdateImage();
}

void SpinButton::SetIsAutoEnabled(bool enabled) {
  m_IsAutoEnabled = enabled;
  UpdateImage();
}

void SpinButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  m_IsDown = IsInteractable() && !m_Locked;
  if (m_IsDown) After(m_HoldRoutine.Renew(), kHoldSeconds, [this, event] { OnPressed(event); });
}

void SpinButton::OnPointerUp(const PointerEvent& event, bool clicked) {
  m_HoldRoutine.Renew();
  const bool wasDown = std::exchange(m_IsDown, false);
  Button::OnPointerUp(event, clicked && wasDown);
  // During auto-spin a press never sets m_IsDown, so its tap ends auto-spin instead of clicking.
  // The release of the hold that started auto-spin finds m_IsDown still set and leaves it running.
  if (clicked && !wasDown) Unlock();
}

// A completed hold is a click, which goes on as auto-spin if it started a spin. A window that has opened over the
// button meanwhile, such as the quit question, takes the hold.
void SpinButton::OnPressed(const PointerEvent& event) {
  if (!IsReachableAt(event.Position)) return;
  Button::OnPointerUp(event, true);
  // The click must have locked the button by now if it started a spin; otherwise auto-spin does
  // not begin.
  if (m_Locked) SetInteractable(false);
}

void SpinButton::DoStateTransition(State state) {
  Node& face = m_Face->GetNode();
  tween::Kill(face);
  if (state == State::Pressed) {
    tween::Scale(face, m_Locked ? Vec2{1, 0.97f} : Vec2{1.03f, 0.86f}, 0.06);
  } else {
    tween::Scale(face, 1, 0.25).SetEase(Ease::OutBack);
  }
  UpdateImage();
}

void SpinButton::UpdateImage() {
  // Auto-spin comes first: its stop picture shows even while locked, and is never tinted.
  const bool isAuto = !IsInteractable();
  m_Image->SetSprite(LocaleManager::GetSprite(isAuto            ? "UI_IMG_STOP"
                                              : m_IsAutoEnabled ? "UI_IMG_AUTO"
                                                                : "UI_IMG_SPIN"));
  for (Image* image : {m_Face, m_Image}) image->SetColor(m_Locked && !isAuto ? kit::Lilac : kWhite);
}

}  // namespace orbit
