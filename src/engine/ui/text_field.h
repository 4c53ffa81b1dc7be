// One line of text that the player types. A tap gives it the focus, and a caret blinks while it has it.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace orbit {

class TextField : public PointerHandler {
 public:
  explicit TextField(const TextStyle& style, int maxCharacters = 32);

  const std::string& Text() const;
  void SetText(std::string text);
  // Shown faintly while the field is empty.
  void SetPlaceholder(std::string text);

  bool TakesPress() const override { return true; }
  void OnPointerUp(const PointerEvent& event, bool clicked) override;

 protected:
  void Build() override;
  void Update() override;
  void OnDisable() override;

 private:
  void OnKey(std::string_view key);
  void DropFocus();

  TextStyle m_Style;
  int m_MaxCharacters;
  Label* m_Label = nullptr;
  Label* m_Placeholder = nullptr;
  Label* m_Caret = nullptr;
  double m_BlinkStart = 0;
  Scope m_Focus{*this};
};

}  // namespace orbit
