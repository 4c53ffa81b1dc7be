/*
 * Stores the platform of the tapped button and closes the popup; closing it without a choice
 * leaves it marked as canceled, with GUEST as the platform.
 */
#include "account/view/guest_popup.h"

namespace orbit {

void GuestPopup::OnAwake() {
  OnTap(m_Facebook, *this, [this] { Choose(PlatformType::FACEBOOK); });
  OnTap(m_Guest, *this, [this] { Choose(PlatformType::GUEST); });
  SetTitle(LocaleManager::Get("UI_TITLE_11100"));
  m_Message->SetText(LocaleManager::Get("UI_MSG_14002"));
  m_Facebook->SetText(LocaleManager::Get("UI_BT_13004"));
  m_Guest->SetText(LocaleManager::Get("UI_BT_13005"));
}

void GuestPopup::Choose(orbit::PlatformType platform) {
  m_IsCanceled = false;
  m_PlatformType = platform;
  Close();
}

}  // namespace orbit
