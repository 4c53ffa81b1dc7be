/*
 * Lists the news feed, or a notice when there is none. OnStart takes the items once and feeds the
 * scroller from them; a refresh reloads those same items and does not ask for newer ones.
 */
#include "social/view/news_popup.h"

#include "social/view/news_cell_view.h"

namespace orbit {

void NewsPopup::OnStart() {
  m_Items = NewsManager::Instance().GetItems();
  m_Scroller->Feed<NewsCellView>(
      *this, [this] { return std::ssize(m_Items); },
      [this](NewsCellView& cell, int index) { cell.SetItem(m_Items[index]); });
}

void NewsPopup::OnRefresh() {
  NewsManager::Instance().CheckBadges();
  SetTitle(LocaleManager::Get("UI_TITLE_11008"));
  m_Scroller->SetActive(!m_Items.empty());
  m_Scroller->Reload();
  m_Empty->SetActive(m_Items.empty());
  m_Message->SetText(LocaleManager::Get("UI_DESC_12049"));
}

}  // namespace orbit
