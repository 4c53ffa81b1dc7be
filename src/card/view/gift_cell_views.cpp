/*
 * Builds the two gift rows on top of the common player row, each with its own button, to which its
 * speech bubbles are attached.
 */
#include "card/view/gift_cell_views.h"

#include "ui/kit/kit.h"
#include "ui/widgets/profile_view.h"
#include "ui/windows/speech_bubble.h"

namespace orbit {

void ReceivedItemCellView::Build() {
  BuildRow();
  m_Receipt = AddButton("Receipt", kit::Green);
  m_Receipt->SetText(LocaleManager::Get("UI_BT_13029"));
  m_Lcok = kit::Counter(GetNode(), "Lock", "icon/lock", AtRight(130, {210, 70}, 2));
  // Starts without a lock, so the button shows until a level above 0 is set.
  SetLevel(0);
}

void ReceivedItemCellView::SetLevel(int level) {
  // Button and lock exclude each other: 0 shows the button, and 12 shows a lock with "Lv.12".
  m_Receipt->SetActive(level <= 0);
  m_Lcok->SetActive(level > 0);
  m_Lcok->SetText(fmt::format("Lv.{0}", level));
}

void ReceivedItemCellView::SetToast(std::string text) {
  SpeechBubble::Show(std::move(text), m_Receipt->GetNode(), SpeechBubbleType::RIGHT);
}

void SendItemCellView::Build() {
  BuildRow();
  m_Card = AddIcon("Card", "icon/card");
  m_Send = AddButton("Send", kit::Blue);
  m_Send->SetText(LocaleManager::Get("UI_BT_13026"));
  // Both pictures start hidden; SetIsCard brings back the card alone.
  Hide();
}

void SendItemCellView::Hide() {
  m_Card->SetActive(false);
  m_ProfileView->SetActive(false);
}

void SendItemCellView::SetToast(std::string text) {
  SpeechBubble::Show(std::move(text), m_Send->GetNode(), SpeechBubbleType::CENTER);
}

}  // namespace orbit
