/*
 * Rebuilds a row of tabs of equal width and keeps one of them selected. A tap selects the tab
 * first and emits afterwards, so a listener already reads the new Value.
 */
#include "ui/widgets/tab_view.h"

#include "ui/kit/kit.h"

namespace orbit {

void TabItemView::Build() { m_Button = GetNode().Attach<ExpandButton>(kit::Blue); }

void TabItemView::SetIsOn(bool on) {
  m_IsOn = on;
  UpdateLayout();
}

void TabItemView::UpdateLayout() {
  m_Button->SetSetting(m_IsOn ? kit::Blue : kit::Grey);
  GetNode().Get<PressEffect>()->IsOn = !m_IsOn;
}

void TabView::Set(const std::vector<std::string>& texts) {
  m_Content->DestroyChildren();
  // These pointers refer to the children just destroyed, so both go together.
  m_ItemViews.clear();
  // The lower bound of 1 avoids dividing by zero for an empty list. With four texts, tab 1 spans
  // 0.25 to 0.5 of the bar.
  const float share = 1.f / std::max<size_t>(texts.size(), 1);
  for (int i = 0; i < std::ssize(texts); ++i) {
    const Placement place{.AnchorMin = {i * share, 0}, .AnchorMax = {(i + 1) * share, 1}, .SizeDelta = {-14, 0}};
    TabItemView& tab = *m_ItemViews.emplace_back(m_Content->Add<TabItemView>(std::to_string(i), place));
    tab.SetText(texts[i]);
    tab.OnClick().Subscribe(tab, [this, i] {
      SetValue(i);
      m_ValueChanged.Emit(i);
    });
  }
  UpdateItems();
}

void TabView::SetValue(int index) {
  m_Value = index;
  UpdateItems();
}

void TabView::UpdateItems() {
  // With three tabs, 5 becomes 2 and -4 becomes 0. With no tabs the value is -1, and the next
  // filled Set turns it into 0.
  m_Value = std::min<int>(std::max(m_Value, 0), std::ssize(m_ItemViews) - 1);
  for (int i = 0; i < std::ssize(m_ItemViews); ++i) m_ItemViews[i]->SetIsOn(i == m_Value);
}

}  // namespace orbit
