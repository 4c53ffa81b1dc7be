/*
 * Fills in the two texts with their page links; opening a page leaves the popup as it is.
 */
#include "account/view/policy_popup.h"

#include "app/services/game_manager.h"

namespace orbit {

void PolicyPopup::OnAwake() {
  // Ordinary closing is turned off, so the popup relies on the confirm button's handler to call
  // Close.
  SetCanClose(false);
  SetTitle(LocaleManager::Get("UI_TITLE_11101"));

  m_Privacy->SetText(LocaleManager::Get("UI_MSG_14000"));
  m_PrivacyLink->SetText(LocaleManager::Get("UI_BT_13046"));
  OnTap(m_PrivacyLink, *this, [] { GameManager::Instance().OpenPage(GameManager::Instance().PrivacyUrl()); });

  m_Terms->SetText(LocaleManager::Get("UI_MSG_14001"));
  m_TermsLink->SetText(LocaleManager::Get("UI_BT_13047"));
  OnTap(m_TermsLink, *this, [] { GameManager::Instance().OpenPage(GameManager::Instance().ServiceUrl()); });

  m_Confirm->SetText(LocaleManager::Get("UI_BT_13006"));
  OnTap(m_Confirm, *this, [this] { Close(); });
}

}  // namespace orbit
