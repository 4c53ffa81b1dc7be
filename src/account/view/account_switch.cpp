// The question to a guest whose platform account already has a game account of its own.
#include <fmt/format.h>

#include "account/model/account_manager.h"
#include "app/services/locale_manager.h"
#include "ui/windows/system_popup.h"

namespace orbit {

Task<bool> AccountManager::AskToSwitch(PlatformLinkPacket other) {
  return SystemPopup::Show(
      {.Title = LocaleManager::Get("UI_TITLE_11103"),
       .Message = fmt::format("{}\nLv. {}   ★ {}", LocaleManager::Get("UI_MSG_14008"), other.Level, other.Star),
       .Confirm = LocaleManager::Get("UI_BT_13007")});
}

}  // namespace orbit
