/*
 * Works on two lists: the spare cards on offer, gathered once when the popup awakes, and the cards
 * chosen from them. Taps change only the chosen list and then call Refresh, which brings the
 * grid's marks, the selected places and the send button in line with it. Sending closes the popup
 * only after the command has succeeded.
 */
#include "card/view/card_send_popup.h"

#include "card/model/card_command.h"
#include "card/model/card_manager.h"
#include "foundation/collections.h"
#include "ui/windows/speech_bubble.h"
#include "ui/windows/system_popup.h"

namespace orbit {
namespace {

CardList SpareCards() {
  CardList cards = CardManager::Instance().Items();
  // At least 2 copies are needed, so that sending one leaves one. Gold cards are left out whatever
  // their amount.
  std::erase_if(cards, [](const auto& card) { return card->FrameType() == CardFrameType::GOLD || card->Amount() < 2; });
  std::ranges::sort(cards, {}, &CardModel::Id);
  return cards;
}

void TellOfLimit(const Component& target) {
  SpeechBubble::Show(LocaleManager::Get("UI_MSG_14021"), target.GetNode(), SpeechBubbleType::CENTER);
}

}  // namespace

void CardSendPopup::OnAwake() {
  SetTitle(LocaleManager::Get("UI_TITLE_11117"));
  m_CollectionHeader->SetText(LocaleManager::Get("UI_DESC_12057", CardManager::LimitCount));
  m_CollectionMessage->SetText(LocaleManager::Get("UI_DESC_12059"));
  m_SelectionHeader->SetText(LocaleManager::Get("UI_DESC_12058"));
  m_Send->SetText(LocaleManager::Get("UI_BT_13026"));
  OnTap(m_Send, *this, [this] { Send(); });

  m_Items = SpareCards();
  FeedGrid<SelectCardCellView>(
      *m_Scroller, *this, [this] { return std::ssize(m_Items); }, std::bind_front(&CardSendPopup::UpdateCellView, this),
      [this](CardSlotView&, int index) { Select(index); });
  ForEach(m_SelectedViews, [this](const CardSelectedView* slot, int index) {
    // Captures the place and not a card, because the cards move between places as others are
    // removed.
    slot->OnDeselect().Subscribe(*this, [this, index] {
      PlayButtonSound();
      Deselect(index);
    });
  });
}

void CardSendPopup::OnRefresh() {
  m_CollectionMessage->SetActive(m_Items.empty());
  m_Scroller->SetActive(!m_Items.empty());
  m_Scroller->RefreshActiveCells();
  // Places beyond the last chosen card get null and show as empty.
  ForEach(m_SelectedViews,
          [this](CardSelectedView* slot, int index) { slot->Show(Find(m_SelectedItems, index).get()); });
  m_Send->SetInteractable(!m_SelectedItems.empty());
}

void CardSendPopup::UpdateCellView(CardSlotView& item, int index) {
  const auto card = Find(m_Items, index);
  item.SetActive(card != nullptr);
  if (!card) return;
  item.GetCardView().ShowFront(*card);
  // Compares pointers, not ids. This works because the chosen cards are taken from m_Items itself.
  item.SetIsChecked(std::ranges::count(m_SelectedItems, card) > 0);
}

void CardSendPopup::Select(int index) {
  const auto card = Find(m_Items, index);
  if (!card) return;
  PlayButtonSound();
  // A tap on a chosen card takes it back. This comes before the limit check, so that it still
  // works when all places are full.
  if (const auto chosen = std::ranges::find(m_SelectedItems, card); chosen != m_SelectedItems.end()) {
    return Deselect(chosen - m_SelectedItems.begin());
  }
  if (std::ssize(m_SelectedItems) >= CardManager::LimitCount) return TellOfLimit(*m_CollectionMessage);
  m_SelectedItems.push_back(card);
  Refresh();
}

void CardSendPopup::Deselect(int index) {
  // An empty place has an index past the chosen cards and is ignored. Erasing closes the gap: with
  // three chosen, removing index 0 moves the others to 0 and 1.
  if (index >= std::ssize(m_SelectedItems)) return;
  m_SelectedItems.erase(m_SelectedItems.begin() + index);
  Refresh();
}

Task<> CardSendPopup::Send() {
  PlayButtonSound();
  // Asks the card manager about its own limit, apart from the number chosen here, which Select has
  // already bounded.
  if (CardManager::Instance().IsLimit()) co_return TellOfLimit(*m_Send);

  std::vector<int> ids;
  for (const auto& card : m_SelectedItems) ids.push_back(card->Id());
  // On failure the popup stays open with its choice intact, and IsSend stays false.
  if (!co_await WhileBusy(CardCommand::Send(Target->UserId(), ids))) co_return;
  co_await SystemPopup::Show({.Title = LocaleManager::Get("UI_TITLE_11118"),
                              .Message = LocaleManager::Get(ids.size() > 1 ? "UI_MSG_14026" : "UI_MSG_14036"),
                              .Confirm = LocaleManager::Get("UI_BT_13007")});
  // Set before Close, so that code waiting for the popup to close can already read it.
  m_IsSend = true;
  Close();
}

}  // namespace orbit
