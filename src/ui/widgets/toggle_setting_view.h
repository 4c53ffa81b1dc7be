// A setting's row with an on/off switch, drawn as two buttons of which one shows at a time.
#pragma once

#include "ui/widgets/expand_button.h"

namespace orbit {

class ToggleSettingView : public Component {
 public:
  void SetHeader(std::string header) { m_Header->SetText(std::move(header)); }
  bool IsOn() const { return m_IsOn; }
  // Raises no event.
  void SetIsOn(bool on);
  const Signal<bool>& OnValueChanged() const { return m_ValueChanged; }
  void UpdateButtons();

 private:
  void Build() override;
  void Awake() override;

  Label* m_Header = nullptr;
  Button* m_On = nullptr;
  Button* m_Off = nullptr;
  bool m_IsOn = false;
  std::optional<bool> m_LastTold;
  Signal<bool> m_ValueChanged;
};

}  // namespace orbit
