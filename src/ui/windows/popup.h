// Base of every popup: a framed dialog over the screen, with a title and a close button.
#pragma once

#include "ui/view.h"
#include "ui/windows/popup_manager.h"

namespace orbit {

class Animator;

class IPopup : public Window {
 public:
  // What kit::Dialog makes. Each may be absent.
  struct Frame {
    Animator* Motion = nullptr;  // Has a state "Closed", which ends with the event "Release".
    Button* Close = nullptr;
    ComponentGroup* Title = nullptr;
  };

  void SetFrame(const Frame& frame);

  // Leaves the stack, runs the close callback, and is released when the closing animation ends.
  void Close() override;

  // An empty text hides the title.
  void SetTitle(const std::string& title);
  bool CanClose() const;
  void SetCanClose(bool canClose);

 protected:
  Animator* m_Animator = nullptr;
  Button* m_Close = nullptr;
  ComponentGroup* m_Title = nullptr;

 private:
  void Awake() final;
  void Start() final;
  void Release();
  void ShowFrameTop();
};

template <class T>
class Popup : public IPopup {};

// Registers a popup from its layout file:
//   static const RegisterPopup<SettingPopup> kTemplate;
template <class T>
struct RegisterPopup : RegisterTemplate<T> {
  explicit RegisterPopup(std::string_view name = TypeName<T>())
      : RegisterTemplate<T>("Popup/" + std::string(name), "popup") {}
};

}  // namespace orbit
