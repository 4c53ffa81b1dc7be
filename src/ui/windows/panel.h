// Base of every panel: a full-screen page. It plays no sound and has no close button of its own.
#pragma once

#include "ui/view.h"
#include "ui/windows/panel_manager.h"

namespace orbit {

class PanelBase : public Window {
 public:
  // Runs the close callback while the panel is still on the stack, and then releases it.
  void Close() override;

 private:
  void Awake() final { Window::Awake(); }
  void Start() final { Window::Start(); }
};

template <class T>
class Panel : public PanelBase {};

// Registers a panel from its layout file:
//   static const RegisterPanel<ShopPanel> kTemplate;
template <class T>
struct RegisterPanel : RegisterTemplate<T> {
  RegisterPanel() : RegisterTemplate<T>(std::string(TypeName<T>()), "panel") {}
};

}  // namespace orbit
