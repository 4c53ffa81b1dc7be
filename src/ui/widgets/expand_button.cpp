/*
 * Draws a button from its settings and its present state. Build adds the slab, the label and a
 * PressEffect; a state change then reaches UpdateSetting, which picks sprite and text style, and
 * the effect, which scales the node.
 */
#include "ui/widgets/expand_button.h"

#include <algorithm>

namespace orbit {

void PressEffect::Awake() {
  GetNode().Get<Button>()->CurrentState().Changed().Subscribe(*this, [this](Button::State state) {
    const bool pressed = IsOn && state == Button::State::Pressed;
    // Goes on only when pressed turns to not pressed or back; other state changes leave the scale
    // alone.
    if (pressed == std::exchange(m_IsPressed, pressed)) return;
    // Read only at rest. A press during the spring back would otherwise take a half-grown scale as
    // the rest, and the button would shrink tap by tap.
    if (pressed && !m_Squash.IsPlaying()) m_Rest = GetNode().Scale();
    m_Squash.Kill();
    m_Squash = pressed ? tween::Scale(GetNode(), m_Rest * Vec2{0.96f, 0.9f}, 0.06)
                       : tween::Scale(GetNode(), m_Rest, 0.22).SetEase(Ease::OutBack);
  });
}

void ExpandButton::Build() {
  Button::Build();
  const float height = GetNode().Size().y;
  // A height of 136 gives a margin of 29.92 and a font size of 54.4.
  const float margin = std::min(height * 0.22f, 30.f);
  m_FontSize = std::clamp(height * 0.4f, 30.f, 64.f);
  m_Image = GetNode().Attach<Image>();
  // The lip below takes more room than the rim above.
  m_Text = GetNode().Add<Label>("Label", Stretched({margin, height * 0.2f, margin, height * 0.08f}));
  GetNode().Attach<PressEffect>();
  CurrentState().Subscribe(*this, [this] { UpdateSetting(); });
}

void ExpandButton::SetFontSize(float size) {
  m_FontSize = size;
  m_Text->SetFontSize(size);
}

void ExpandButton::SetTextColor(Color color) {
  // Only the enabled style changes; a disabled button keeps its own text colour.
  m_Setting.Text.Fill = color;
  UpdateSetting();
}

void ExpandButton::SetSetting(const ButtonSettings& setting) {
  m_Setting = setting;
  UpdateSetting();
}

void ExpandButton::UpdateSetting() {
  const bool pressed = CurrentState().Value() == State::Pressed;
  const TextStyle& style = IsInteractable() ? m_Setting.Text : m_Setting.DisabledText;
  const char* slab = !IsInteractable() ? m_Setting.DisabledSprite
                     : pressed         ? m_Setting.PressedSprite
                                       : m_Setting.NormalSprite;
  m_Image->SetSprite(slab ? Sprite(slab) : Sprite());
  m_Image->SetColor(pressed ? Color::Rgb(0xE4E0EE) : kWhite);
  // The size comes from m_FontSize, so the one in the settings has no effect.
  m_Text->SetStyle(style.Sized(m_FontSize));
  m_Text->SetColor(style.Fill);
}

}  // namespace orbit
