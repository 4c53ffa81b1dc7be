/*
 * Runs a list that starts with an offer to send cards and a heading, followed by one row for each
 * gift. Cells get their tap handlers once, when the list creates them, and their content each time
 * the list asks for a row. Collecting one gift or all of them goes through Collect, which
 * refreshes the list and then opens the receipt.
 */
#include "card/view/card_received_layout.h"

#include "account/model/account_manager.h"
#include "card/model/card_command.h"
#include "card/model/card_received_manager.h"
#include "card/view/card_receipt_popup.h"
#include "card/view/gift_cell_views.h"
#include "card/view/select_friend_popup.h"
#include "slot/model/user_manager.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

// The last value is also the number of fixed rows, so a new fixed row belongs before it. Row 5
// holds gift 5 - 2 = 3.
enum { kSendRow, kHeadingRow, kFirstGiftRow };

class HeadingCellView : public CellView {
 public:
  static constexpr float kSize = 70;

 private:
  void Build() override { kit::Caption(GetNode(), "Label", "UI_DESC_CARD_GIFTS", kit::Paper, Stretched()); }
};

const CardReceivedManager& Gifts() { return CardReceivedManager::Instance(); }

}  // namespace

void CardReceivedLayout::Build() {
  m_Scroller = kit::List(GetNode(), "Scroller", Stretched({0, 166, 0, 0}));
  m_Empty = kit::Notice(GetNode(), "Empty", "icon/card");
  m_Receipt = kit::Button(GetNode(), "ReceiveAll", kit::Green, AtBottom(76, {520, 136}));
}

void CardReceivedLayout::Awake() {
  m_Empty->SetText(LocaleManager::Get("UI_DESC_NO_CARD_GIFTS"));
  m_Receipt->SetText(LocaleManager::Get("UI_BT_13037"));
  OnTap(m_Receipt, *this, [this] { ReceiveAll(); });
  // Subscribed before the source is set, so that cells are bound however early the list creates
  // them.
  m_Scroller->OnCellCreated().Subscribe(*this, [this](CellView& cell) { Bind(cell); });
  m_Scroller->SetSource(
      *this, {.Count = [] { return kFirstGiftRow + Gifts().Count(); },
              .Size = [](int row) { return row == kHeadingRow ? HeadingCellView::kSize : PlayerCellView::kSize; },
              .Cell = [this](int row) -> CellView& { return GetCellView(row); }});
}

void CardReceivedLayout::Bind(CellView& cell) {
  if (const auto* offer = dynamic_cast<SendItemCellView*>(&cell)) {
    offer->OnSend().Subscribe(*this, [this] {
      PlayButtonSound();
      Send();
    });
  } else if (const auto* gift = dynamic_cast<ReceivedItemCellView*>(&cell)) {
    gift->OnReceive().Subscribe(*this, [this, gift] {
      PlayButtonSound();
      // The index is read at the tap and not when binding, since the cell may show another row by
      // then.
      Receive(gift->DataIndex());
    });
  }
}

CellView& CardReceivedLayout::GetCellView(int row) {
  if (row == kSendRow) {
    auto& offer = m_Scroller->GetCell<SendItemCellView>();
    offer.Hide();
    // Has to follow Hide, which hides the card along with the profile picture.
    offer.SetIsCard(true);
    offer.SetMessage(LocaleManager::Get("UI_DESC_12047"));
    return offer;
  }
  if (row == kHeadingRow) return m_Scroller->GetCell<HeadingCellView>();

  auto& cell = m_Scroller->GetCell<ReceivedItemCellView>();
  if (const auto gift = Gifts().Find(row - kFirstGiftRow)) {
    cell.SetProfile(gift->Profile);
    cell.SetMessage(gift->UserName, "UI_DESC_12048");
    // For a player at level 10, a gift of level 12 passes 12 and shows the lock, while one of
    // level 10 passes 0 and shows the button.
    cell.SetLevel(gift->Level > UserManager::Instance().Level() ? gift->Level : 0);
  }
  return cell;
}

void CardReceivedLayout::Refresh(bool isReset) {
  if (!AccountManager::Instance().IsLinked(PlatformType::FACEBOOK)) return Lock();
  // Undoes an earlier Lock, which switched the list off.
  m_Scroller->SetActive(true);
  // Without a reset the current scroll position is passed back in, so collecting one gift does not
  // throw the player to the top.
  m_Scroller->Reload(isReset ? 0 : m_Scroller->NormalizedPosition());
  m_Empty->GetNode().Parent()->SetActive(Gifts().Count() == 0);
  m_Receipt->SetInteractable(Gifts().Count() > 0);
}

void CardReceivedLayout::Lock() {
  m_Scroller->SetActive(false);
  m_Empty->GetNode().Parent()->SetActive(false);
  m_Receipt->SetInteractable(false);
}

Task<> CardReceivedLayout::Send() {
  SetActive(false);
  co_await PopupManager::Open<SelectFriendPopup>();
  SetActive(true);
}

void CardReceivedLayout::Receive(int row) {
  // The gift is looked up again at the tap. If the row no longer has one, nothing is sent.
  if (const auto gift = Gifts().Find(row - kFirstGiftRow)) Collect(CardCommand::Receive(gift->Id), false);
}

void CardReceivedLayout::ReceiveAll() { Collect(CardCommand::ReceiveAll(), true); }

Task<> CardReceivedLayout::Collect(Task<CardList> command, bool isReset) {
  // Empty after a refusal. The list then keeps its scroll position, even for ReceiveAll, and no
  // receipt opens.
  const std::optional<CardList> cards = co_await WhileBusy(command);
  // A refusal, too, may have brought a new list.
  Refresh(isReset && cards);
  // The callback holds its own copy of the cards, so it does not depend on this coroutine's
  // locals.
  if (cards) PopupManager::Open<CardReceiptPopup>({Forever(), [cards](auto& popup) { popup.Items = *cards; }});
}

}  // namespace orbit
