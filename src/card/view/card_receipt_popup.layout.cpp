/*
 * Lays out the receipt popup, a dialog with a list on a reward stage and a confirm button, and the
 * rows of that list. The frame gets its height later, from FitRows, once the number of cards is
 * known.
 */
#include "card/view/card_receipt_popup.h"
#include "card/view/card_view.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

constexpr float kWidth = 980;
constexpr float kHeightWithoutRows = 430;

}  // namespace

static const RegisterPopup<CardReceiptPopup> kTemplate;

void CardReceiptCellView::Build() {
  Node& row = kit::Row(GetNode(), "CardViews", Stretched({0, 0, 0, 30}), 22);
  for (int column = 0; column < ColumnCount; ++column)
    m_CardViews.push_back(row.Add<CardView>("Card", Sized(kCardSize)));
}

void CardReceiptPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = kWidth});
  Node& stage = AddRewardStage(body, Stretched({20, 200, 20, 50}), kit::Lilac);
  m_Scroller = kit::List(stage, "Scroller", Inset(8));
  m_Confirm = kit::Button(body, "Confirm", kit::Green, AtBottom(104, {440, 136}));
}

// Beyond two rows, half of a third shows that the list scrolls.
void CardReceiptPopup::FitRows() {
  const float rows = std::clamp<float>(RowCount(), 1, 2.5f);
  // One row gives 430 + 416 = 846, and four rows are held to 2.5, which gives 430 + 1040 = 1470.
  // Without cards the height is still that of one row.
  GetNode().Find("Frame")->SetSize({kWidth, kHeightWithoutRows + rows * (CardReceiptCellView::kSize + 16)});
}

}  // namespace orbit
