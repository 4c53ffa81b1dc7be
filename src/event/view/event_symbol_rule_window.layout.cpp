/*
 * Builds the rule bubble and its rows. The window makes a fixed set of row views and leaves the
 * bubble without a height; Refresh later decides how many rows show and how tall the bubble is.
 */
#include "event/view/event_symbol_rule_window.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterTemplate<EventSymbolRuleWindow> kTemplate;

void EventSymbolRuleItemView::Build() {
  Node& row = GetNode();
  row.Attach<Image>("ui/row");
  m_Icon = kit::Picture(row, "Icon", {}, AtLeft(60, {80, 80}, 3));
  m_Label = kit::Text(row, "Label", kit::Paper.Left(), Stretched({120, 10, 230, 4}));
  m_Amount = kit::Text(row, "Amount", kit::Paper.Colored(kit::Purple).Right(), AtRight(164, {130, 70}, 3));
  m_Symbol = kit::Picture(row, "Symbol", {}, AtRight(56, {68, 68}, 3));
}

void EventSymbolRuleWindow::Build() {
  // The most rules the bubble can show, since Refresh fills these views and adds none.
  constexpr int kRowCount = 10;
  // Serves as the bubble's pivot and as the tail's anchor: a tenth of the way across, at the top.
  // The tail thus stays at the point SetPosition chooses, and the bubble grows downwards from it.
  constexpr Vec2 kTail{0.1f, 1};
  GetNode().SetSorting(Sorting{SortingLayer::Notice});
  m_Blocker = GetNode().Add<Button>("Blocker");
  m_Layout = &kit::Picture(GetNode(), "Layout", "ui/bubble", Sized({780, 0}).WithPivot(kTail))->GetNode();
  m_Edge = kit::Picture(*m_Layout, "Edge", "ui/bubble_tail", Anchored(kTail, {0, 10}, {56, 40}));
  m_Edge->GetNode().SetAngle(180);
  m_Rows = &m_Layout
                ->Add<ColumnLayout>("Rows", Sized({730, 0}),
                                    StackOptions{.Spacing = 10, .Padding = {0, 26, 0, 26}, .Fits = true})
                ->GetNode();
  for (int index = 0; index < kRowCount; ++index) {
    m_ItemViews.push_back(m_Rows->Add<EventSymbolRuleItemView>(std::to_string(index), Sized({730, 100})));
  }
}

}  // namespace orbit
