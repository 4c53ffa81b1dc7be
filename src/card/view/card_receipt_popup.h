// Shows the cards that were just collected from the gift box.
#pragma once

#include "card/model/card_model.h"
#include "engine/ui/scroll_list.h"
#include "ui/windows/popup.h"

namespace orbit {

class CardView;

class CardReceiptCellView : public CellView {
 public:
  static constexpr int ColumnCount = 3;
  static constexpr float kSize = 400;

  // Shows this row's share of the cards.
  void Show(const CardList& cards);

 private:
  void Build() override;

  std::vector<CardView*> m_CardViews;
};

class CardReceiptPopup : public Popup<CardReceiptPopup> {
 public:
  CardList Items;

 private:
  void Build() override;
  void OnAwake() override;
  void OnRefresh() override;
  bool IsClosed() override;
  int RowCount() const;
  void FitRows();

  ExpandButton* m_Confirm = nullptr;
  ScrollList* m_Scroller = nullptr;
};

}  // namespace orbit
