#include "app/services/storage_notice.h"

#include "app/services/locale_manager.h"
#include "engine/io/prefs.h"
#include "ui/windows/system_popup.h"

namespace orbit::StorageNotice {
namespace {

// A box that went with its scene has told nobody, so it opens again in the next.
Task<> Tell() {
  for (;;) {
    try {
      co_await SystemPopup::Show({.Message = LocaleManager::Get("MSG_NO_STORAGE"),
                                  .Confirm = LocaleManager::Get("UI_BT_13007"),
                                  .HoldsOthersBack = true});
      co_return;
    } catch (const Cancelled&) {
    }
    co_await NextFrame();
  }
}

}  // namespace

void Listen(const Owner& owner) {
  static std::optional<Task<>> box;
  Prefs::OnNoRoom().Subscribe(owner, [] {
    if (!box) box = Tell();
  });
}

}  // namespace orbit::StorageNotice
