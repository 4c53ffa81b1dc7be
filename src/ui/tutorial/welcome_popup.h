// The tutorial's greeting.
#pragma once

#include "ui/windows/popup.h"

namespace orbit {

class ProfileView;

// Greets the player and closes on a tap of the confirm button, which Build must have created
// before OnAwake subscribes.
class WelcomePopup : public Popup<WelcomePopup> {
  void Build() override;
  void OnAwake() override {
    m_Confirm->OnClick().Subscribe(*this, [this] { Close(); });
  }

  ComponentGroup* m_Messages = nullptr;
  ProfileView* m_Profile = nullptr;
  ExpandButton* m_Confirm = nullptr;
};

}  // namespace orbit
