// The main layer's left group of buttons.
#pragma once

#include "ui/view.h"

namespace orbit {

class SideTransition;

class UIMainLeft : public Component {
  void Build() override;
  void Awake() override;

  SideTransition* m_Transition = nullptr;
  Button* m_Planet = nullptr;
};

}  // namespace orbit
