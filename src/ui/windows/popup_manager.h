// Opens popups. Open returns at once; awaiting it waits until the popup closes, and gives the popup to read then:
//   PopupManager::Open<NewsPopup>();
//   PopupManager::Open<ContentUnlockPopup>({*this, [](auto& popup) { popup.Type = type; }}, {*this, [this] { Next();
//   }}); if ((co_await PopupManager::Open<GuestPopup>())->IsCanceled()) co_return;
// An opener that closes itself before the popup is loaded gives Forever() as the owner of `onLoad`.
#pragma once

#include "ui/windows/window_loader.h"

namespace orbit::PopupManager {

template <class T>
Task<Ref<T>> Open(Callback<T&> onLoad = {}, Callback<T&> onClose = {}, std::string_view popupName = TypeName<T>(),
                  Ref<Node> parent = {}) {
  return WindowLoader::Typed<T>(
      WindowLoader::Open({"popup", "Popup/" + std::string(popupName), parent, WindowLoader::Untyped(onLoad)},
                         WindowLoader::Untyped(onClose)));
}

// Creates and fills the popup without opening it.
template <class T>
Task<Ref<T>> Load(Callback<T&> onLoad = {}, std::string_view popupName = TypeName<T>(), Ref<Node> parent = {}) {
  return WindowLoader::Typed<T>(
      WindowLoader::Load({"popup", "Popup/" + std::string(popupName), parent, WindowLoader::Untyped(onLoad)}));
}

}  // namespace orbit::PopupManager
