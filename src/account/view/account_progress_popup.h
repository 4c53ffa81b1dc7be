// Shows a guest the account that their platform already has, and asks whether to switch to it.
#pragma once

#include "ui/windows/popup.h"

namespace orbit {

class AccountProgressPopup : public Popup<AccountProgressPopup> {
 public:
  int Star = 0;
  int Level = 0;

  bool IsConfirmed() const { return m_IsConfirmed; }

 private:
  void Build() override;
  void OnAwake() override;
  void OnStart() override;

  Label* m_Message = nullptr;
  Label* m_Star = nullptr;
  Label* m_Level = nullptr;
  ExpandButton* m_Confirm = nullptr;
  bool m_IsConfirmed = false;
};

}  // namespace orbit
