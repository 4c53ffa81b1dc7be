/*
 * Draws the two states of a switch as separate buttons and swaps which one is active. A tap
 * updates the state before it emits, so listeners read the new IsOn.
 */
#include "ui/widgets/toggle_setting_view.h"

#include "ui/kit/kit.h"

namespace orbit {
namespace {

Button* Switch(Node& row, std::string name, bool on) {
  Button* button = kit::IconButton(row, std::move(name), "ui/well", AtRight(110, {168, 80}, 3));
  if (on) kit::Picture(button->GetNode(), "Fill", "ui/gauge_green", Inset(4));
  // The knob reaches 44 + 30 = 74 from the middle of a well 84 wide on each side, which leaves a
  // gap of 10.
  kit::Picture(button->GetNode(), "Knob", "ui/circle", Centered({on ? 44 : -44, 0}, {60, 60}), on ? kWhite : kit::Mist);
  return button;
}

}  // namespace

void ToggleSettingView::Build() {
  m_Header = kit::SettingRow(GetNode(), 220);
  m_On = Switch(GetNode(), "On", true);
  m_Off = Switch(GetNode(), "Off", false);
}

void ToggleSettingView::Awake() {
  UpdateButtons();
  for (Button* button : {m_On, m_Off}) {
    // The visible button shows the present state, so tapping it asks for the opposite: m_Off turns
    // the setting on.
    button->OnClick().Subscribe(*this, [this, on = button == m_Off] {
      SetIsOn(on);
      if (std::exchange(m_LastTold, on) != on) m_ValueChanged.Emit(on);
    });
  }
}

void ToggleSettingView::SetIsOn(bool on) {
  m_IsOn = on;
  UpdateButtons();
}

void ToggleSettingView::UpdateButtons() {
  m_On->SetActive(m_IsOn);
  m_Off->SetActive(!m_IsOn);
}

}  // namespace orbit
