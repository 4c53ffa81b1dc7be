// The game's standard button: a slab with a label, which squashes under the finger and greys when disabled.
#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace orbit {

// The look of a button: sprites by address, and the style of its label.
struct ButtonSettings {
  const char* NormalSprite;
  const char* PressedSprite;
  const char* DisabledSprite;
  TextStyle Text;
  TextStyle DisabledText;
};

// Squashes the node of the button beside it while that is pressed.
class PressEffect : public Component {
 public:
  bool IsOn = true;

 private:
  void Awake() override;

  Vec2 m_Rest{1};
  bool m_IsPressed = false;
  Tween m_Squash;
};

class ExpandButton : public Button {
 public:
  explicit ExpandButton(const ButtonSettings& setting) : m_Setting(setting) {}

  const std::string& Text() const { return m_Text->Text(); }
  void SetText(std::string text) { m_Text->SetText(std::move(text)); }
  void SetFontSize(float size);
  Color TextColor() const { return m_Text->GetColor(); }
  void SetTextColor(Color color);
  Label& GetLabel() const { return *m_Text; }

  void SetSetting(const ButtonSettings& setting);
  // Shows the sprite and the text style of the present state.
  void UpdateSetting();

 protected:
  void Build() override;

 private:
  ButtonSettings m_Setting;
  Image* m_Image = nullptr;
  Label* m_Text = nullptr;
  float m_FontSize = 0;
};

}  // namespace orbit
