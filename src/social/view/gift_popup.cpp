/*
 * Runs the gift box, whose three tabs share one body. Preload fetches the three lists one after
 * another, a tap on a tab stores its type and refreshes, and OnRefresh shows the one layout that
 * fits the type. Without a linked Facebook account a notice and a login button appear as well, and
 * a successful sign-in loads the lists again.
 */
#include "social/view/gift_popup.h"

#include "account/model/account_manager.h"
#include "account/view/facebook_linked_popup.h"
#include "app/services/game_manager.h"
#include "card/model/card_command.h"
#include "card/model/card_received_manager.h"
#include "card/view/card_received_layout.h"
#include "social/model/friend_command.h"
#include "social/model/gift_command.h"
#include "social/view/spin_gift_layouts.h"
#include "ui/widgets/badge_view.h"
#include "ui/widgets/content_lock.h"
#include "ui/widgets/tab_view.h"

namespace orbit {

void GiftPopup::OnAwake() {
  SetTitle(LocaleManager::Get("UI_TITLE_11009"));
  m_TabView->Set(
      {LocaleManager::Get("UI_BT_13050"), LocaleManager::Get("UI_BT_13051"), LocaleManager::Get("UI_BT_13035")});
  m_TabView->OnValueChanged().Subscribe(*this, [this](int index) {
    PlayButtonSound();
    // The tab's index is cast straight to the type, so the labels above must stand in the order of
    // the GiftType values.
    m_Type = static_cast<GiftType>(index);
    Refresh();
  });
  m_Login->SetText(LocaleManager::Get("UI_BT_13011"));
  OnTap(m_Login, *this, [this] { SignIn(); });
  m_Badges[GiftType::COLLECT_SPINS]->Follow([] { return SpinReceivedManager::Instance().Count(); });
  m_Badges[GiftType::CARDS]->Follow([] { return CardReceivedManager::Instance().Count(); });
}

Task<> GiftPopup::Preload() {
  co_await SpinReceivedCommand::GetList();
  co_await FriendCommand::GetList();
  co_await CardCommand::GetList();
}

void GiftPopup::OnRefresh() {
  const bool isLinked = AccountManager::Instance().IsLinked(PlatformType::FACEBOOK);
  const int cardLevel = GameManager::GetContent(ContentUnlockType::CARD_COLLECTION);
  const bool isLocked = m_Type == GiftType::CARDS && IsContentLocked(ContentUnlockType::CARD_COLLECTION);
  m_Login->SetActive(!isLinked);
  m_Message->GetNode().Parent()->SetActive(!isLinked || isLocked);
  // Both reasons share one label; when the account is unlinked and the cards are locked too, the
  // link text wins.
  m_Message->SetText(isLinked ? LocaleManager::Get("UI_DESC_12000", cardLevel) : LocaleManager::Get("UI_DESC_12017"));

  m_Received->SetActive(m_Type == GiftType::COLLECT_SPINS);
  m_Sent->SetActive(m_Type == GiftType::SEND_SPINS);
  m_Cards->SetActive(m_Type == GiftType::CARDS);
  switch (m_Type) {
    case GiftType::COLLECT_SPINS: return m_Received->Refresh(true);
    case GiftType::SEND_SPINS: return m_Sent->Refresh(true);
    case GiftType::CARDS: return isLocked ? m_Cards->Lock() : m_Cards->Refresh(true);
  }
}

Task<> GiftPopup::SignIn() {
  // Hidden while the link is offered, and shown again whether or not the player linked.
  SetActive(false);
  // The lists were fetched for a player without friends.
  if (co_await FacebookLinkedPopup::Offer()) co_await WhileBusy(Preload());
  SetActive(true);
  Refresh();
}

}  // namespace orbit
