/*
 * Fills a popup with another account's numbers and waits for it to close.
 */
#include "account/view/account_progress_popup.h"

#include "account/model/account_manager.h"

namespace orbit {

Task<bool> AccountManager::AskToSwitch(PlatformLinkPacket other) {
  // The reference stays valid because the by-value parameter lives in the coroutine's frame until
  // the answer is returned.
  const auto fill = [&other](AccountProgressPopup& popup) {
    popup.Star = other.Star;
    popup.Level = other.Level;
  };
  co_return (co_await PopupManager::Open<AccountProgressPopup>({Forever(), fill}))->IsConfirmed();
}

void AccountProgressPopup::OnAwake() {
  SetTitle(LocaleManager::Get("UI_TITLE_11103"));
  m_Message->SetText(LocaleManager::Get("UI_MSG_14008"));
  m_Confirm->SetText(LocaleManager::Get("UI_BT_13007"));
  OnTap(m_Confirm, *this, [this] {
    // Set before Close, so that whoever resumes on closing reads true.
    m_IsConfirmed = true;
    Close();
  });
}

void AccountProgressPopup::OnStart() {
  m_Star->SetText(std::to_string(Star));
  m_Level->SetText(std::to_string(Level));
}

}  // namespace orbit
