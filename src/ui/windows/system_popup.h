// The game's message box: an optional title, a message and up to two buttons.
#pragma once

#include "ui/windows/popup.h"

namespace orbit {

class Stack;

class SystemPopup : public Popup<SystemPopup> {
 public:
  // Texts, not ids. A button without one is hidden.
  struct Content {
    std::string Title;
    std::string Message;
    std::string Confirm;
    std::string Cancel;
    bool CanClose = true;
    // Nothing else opens over it.
    bool HoldsOthersBack = false;
  };

  // Ends when the box closes, and tells whether it was confirmed.
  static Task<bool> Show(Content content, std::string popupName = "SystemPopup");
  // A message over an "OK" button.
  static Task<bool> Tell(std::string message);
  static Task<> ShowExit();
  // Failures that come together share one box. Tells whether the player asked to try again.
  static Task<bool> OpenConnectionLostPopup(Callback<> callback = {});
  // For a request that the server heard and did not carry out. Refusals that come together share one box too.
  static Task<> OpenRefusedPopup();

  void SetMessage(std::string message);
  void SetConfirm(std::string label);
  void SetCancel(std::string label);
  bool IsConfirmed() const { return m_IsConfirmed; }

 private:
  void Build() override;
  void OnAwake() override;
  void OnStart() override { Arrange(); }
  void Arrange();

  Stack* m_Layout = nullptr;
  Label* m_Message = nullptr;
  ExpandButton* m_Confirm = nullptr;
  ExpandButton* m_Cancel = nullptr;
  Image* m_Emblem = nullptr;
  bool m_IsConfirmed = false;
};

}  // namespace orbit
