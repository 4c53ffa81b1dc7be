/*
 * Shows one card with a single action: send it if the player has it, otherwise ask for it. Both
 * actions first wait for the Facebook offer and stop if it is declined. Card must be set before
 * the panel refreshes.
 */
#include "card/view/card_detail_panel.h"

#include "account/model/facebook_manager.h"
#include "account/view/facebook_linked_popup.h"
#include "card/model/card_manager.h"
#include "card/view/card_view.h"
#include "card/view/select_friend_popup.h"
#include "ui/windows/speech_bubble.h"

namespace orbit {

void CardDetailPanel::OnAwake() {
  m_Close->OnClick().Subscribe(*this, [this] { Close(); });
  OnTap(m_Send, *this, [this] { Send(); });
  OnTap(m_Ask, *this, [this] { Ask(); });
}

void CardDetailPanel::OnRefresh() {
  m_CardView->ShowOwned(*Card);
  m_Send->SetActive(Card->IsHad());
  m_Send->SetText(LocaleManager::Get("UI_BT_13026"));
  m_Ask->SetActive(!Card->IsHad());
  m_Ask->SetText(LocaleManager::Get("UI_BT_13027"));
}

Task<> CardDetailPanel::Send() {
  if (!co_await FacebookLinkedPopup::Offer()) co_return;
  if (Card->FrameType() == CardFrameType::GOLD) co_return Refuse("UI_MSG_14018");
  // The last copy stays with the player: an amount of 1 is refused, and 2 is enough to send one.
  if (Card->Amount() <= 1) co_return Refuse("UI_MSG_14020");
  if (CardManager::Instance().IsLimit()) co_return Refuse("UI_MSG_14021");

  // The panel steps aside for the friend list. It closes if WasOpened is true, and otherwise comes
  // back.
  SetActive(false);
  if ((co_await PopupManager::Open<SelectFriendPopup>())->WasOpened()) co_return Close();
  SetActive(true);
}

Task<> CardDetailPanel::Ask() {
  if (!co_await FacebookLinkedPopup::Offer()) co_return;
  if (Card->FrameType() == CardFrameType::GOLD) co_return Refuse("UI_MSG_14019");
  co_await FacebookManager::ShareLink(Card->ShareUrl());
  Close();
}

void CardDetailPanel::Refuse(const char* id) {
  // Send's refusals also point at m_Ask, which works because the layout gives both buttons the
  // same place.
  SpeechBubble::Show(LocaleManager::Get(id), m_Ask->GetNode(), SpeechBubbleType::CENTER);
}

}  // namespace orbit
