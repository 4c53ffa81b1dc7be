/*
 * Fills a scrolling list with the received cards, three to a row. A refresh first fits the frame
 * to the number of rows and then reloads the list.
 */
#include "card/view/card_receipt_popup.h"

#include "card/view/card_collection_complete_panel.h"
#include "card/view/card_view.h"
#include "foundation/collections.h"

namespace orbit {

void CardReceiptCellView::Show(const CardList& cards) {
  ForEach(m_CardViews, [&](CardView* view, int column) {
    // Row 2, column 1 shows card 1 + 3 * 2 = 7. Places past the last card are hidden.
    const int index = column + ColumnCount * DataIndex();
    const auto card = Find(cards, index);
    view->GetNode().SetName(std::to_string(index));
    view->SetActive(card != nullptr);
    if (card) view->ShowOwned(*card);
  });
}

void CardReceiptPopup::OnAwake() {
  SetTitle(LocaleManager::Get("UI_TITLE_11119"));
  m_Confirm->SetText(LocaleManager::Get("UI_BT_13007"));
  OnTap(m_Confirm, *this, [this] { Close(); });
  m_Scroller->Feed<CardReceiptCellView>(
      *this, [this] { return RowCount(); }, [this](CardReceiptCellView& row, int) { row.Show(Items); });
}

int CardReceiptPopup::RowCount() const {
  // Rounds up: 7 cards give (7 + 2) / 3 = 3 rows, and no cards give 0.
  return (std::ssize(Items) + CardReceiptCellView::ColumnCount - 1) / CardReceiptCellView::ColumnCount;
}

void CardReceiptPopup::OnRefresh() {
  FitRows();
  m_Scroller->Reload();
}

bool CardReceiptPopup::IsClosed() {
  CardCollectionCompletePanel::Show();
  return true;
}

}  // namespace orbit
