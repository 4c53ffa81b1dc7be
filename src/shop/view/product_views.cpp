/*
 * Fills in the parts of the product tiles that change with the offer, through pointers that are
 * null until Build() has made the tile.
 */
#include "shop/view/product_views.h"

#include "slot/view/reward_row.h"

namespace orbit {

// Both stickers sit on the same corner, so at most one may be active. A tag that is neither HOT
// nor BEST hides both.
void ConsumableProductView::SetTag(GoodsTag tag) {
  m_Hot->SetActive(tag == GoodsTag::HOT);
  m_Hot->SetText(LocaleManager::Get("UI_DESC_12015"));
  m_Best->SetActive(tag == GoodsTag::BEST);
  m_Best->SetText(LocaleManager::Get("UI_DESC_12016"));
}

void ConsumableProductView::SetEvent(int percent) {
  m_Event->SetActive(percent > 0);
  m_Event->SetText(fmt::format("{}%", percent));
}

void ConsumableProductView::SetLabel(const std::string& text) {
  m_Label->SetActive(!text.empty());
  m_Label->SetText(text);
}

void SpecialProductView::SetRewards(const RewardList& rewards) { ShowRewards(m_RewardViews, rewards); }

void SpecialProductView::SetEvent(int percent) {
  m_Tag->SetActive(percent != 0);
  m_Tag->SetText(fmt::format("{}%", percent));
}

}  // namespace orbit
