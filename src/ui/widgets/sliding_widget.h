// A control at the side of the screen that slides in and out. It starts hidden.
#pragma once

#include "ui/transitions/side_transition.h"

namespace orbit {

class SlidingWidget : public Component {
 public:
  // Each does nothing when the widget already is, or is on its way, there.
  void Show(bool isTween) {
    if (!std::exchange(m_IsShown, true)) m_Transition->Show(isTween);
  }
  void Hide(bool isTween) {
    if (std::exchange(m_IsShown, false)) m_Transition->Hide(isTween);
  }

 protected:
  SideTransition* m_Transition = nullptr;

 private:
  bool m_IsShown = false;
};

}  // namespace orbit
