// Creates, fills and opens windows, for PopupManager and PanelManager.
#pragma once

#include "ui/windows/window.h"

namespace orbit {

class WindowLoader {
 public:
  struct Request {
    std::string Label;
    std::string Address;
    Ref<Node> Parent;  // When it is missing or gone, the scene's root.
    // A window whose `OnLoad` has lost its owner is not opened: nobody is left to fill it.
    Callback<Window&> OnLoad;
  };

  // Gives the window filled and preloaded, but not open. A failure releases it and reaches the caller.
  static Task<Ref<Window>> Load(Request request);

  // Ends when the window closes, at which moment it can still be read. A window that fails to fill or preload takes
  // the overlay down and tells the player, and then counts as closed, so that its opener goes on.
  static Task<Ref<Window>> Open(Request request, Callback<Window&> onClose);

  // Whether a window has been asked for and is not yet open.
  static bool IsOpening();

  template <class T>
  static Callback<Window&> Untyped(const Callback<T&>& callback) {
    return callback.template Adapted<Window&>([](Window& window) -> T& { return dynamic_cast<T&>(window); });
  }

  template <class T>
  static Task<Ref<T>> Typed(Task<Ref<Window>> window) {
    co_return dynamic_cast<T&>(*co_await window);
  }

 private:
  static Task<Ref<Window>> Create(Request request);
  static Task<> Prepare(Ref<Window> window, Callback<Window&> onLoad);
};

}  // namespace orbit
