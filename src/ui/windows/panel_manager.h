// Opens panels, in the way that PopupManager opens popups, and keeps the stack of open windows that both share.
#pragma once

#include "engine/core/signal.h"
#include "ui/windows/window_loader.h"

namespace orbit::PanelManager {

template <class T>
Task<Ref<T>> Open(Callback<T&> onLoad = {}, Callback<T&> onClose = {}, std::string_view name = TypeName<T>(),
                  Ref<Node> parent = {}) {
  return WindowLoader::Typed<T>(WindowLoader::Open({"panel", std::string(name), parent, WindowLoader::Untyped(onLoad)},
                                                   WindowLoader::Untyped(onClose)));
}

// Creates and fills the panel without opening it.
template <class T>
Task<Ref<T>> Load(Callback<T&> onLoad = {}, std::string_view name = TypeName<T>(), Ref<Node> parent = {}) {
  return WindowLoader::Typed<T>(
      WindowLoader::Load({"panel", std::string(name), parent, WindowLoader::Untyped(onLoad)}));
}

// The open windows, bottom first.
const std::vector<Window*>& Stack();
// The topmost, or null.
Window* Focused();
bool IsFocused();
const Reactive<bool>& OnFocusChanged();
// Fires whenever a window joins or leaves the stack.
const Signal<>& OnStackChanged();
// Whether an open window holds the others back until it has closed.
bool IsHeldBack();
// The depth for the next window: 100 for each open one, and always above them all.
int SortingOrder();

void Push(Window& window);
// Takes that very window off the stack, wherever it is.
void Pop(Window& window);
void Clear();

}  // namespace orbit::PanelManager
