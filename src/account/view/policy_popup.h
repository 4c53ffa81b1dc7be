// Shows the privacy policy and the terms before the first sign-in on a device. Closing it accepts them.
#pragma once

#include "ui/windows/popup.h"

namespace orbit {

class PolicyPopup : public Popup<PolicyPopup> {
  void Build() override;
  void OnAwake() override;

  Label* m_Privacy = nullptr;
  ExpandButton* m_PrivacyLink = nullptr;
  Label* m_Terms = nullptr;
  ExpandButton* m_TermsLink = nullptr;
  ExpandButton* m_Confirm = nullptr;
};

}  // namespace orbit
