/*
 * Fills the laboratory's rows and status bar with values passed in by a caller. A row takes its
 * star amounts through SetStars and its progress through SetValue, which also shades the picture
 * of the part.
 */
#include "planet/view/laboratory_views.h"

#include "planet/view/planet_kit.h"
#include "ui/widgets/gauge_view.h"

namespace orbit {

Task<> LaboratoryItemView::Load(std::string key) {
  m_Part->SetSprite(co_await AssetAddressManager::LoadAssetAsync<Sprite>("planet", key));
  m_Part->SetNativeSize();
}

void LaboratoryItemView::SetStars(const std::vector<int>& stars) {
  for (size_t i = 0; i < m_StarViews.size(); ++i) {
    // Star views past the end of the list are hidden and amounts past the last view are ignored:
    // with five views and three amounts, views 0 to 2 show.
    m_StarViews[i]->SetActive(i < stars.size());
    if (i < stars.size()) m_StarViews[i]->SetValue(stars[i]);
  }
}

void LaboratoryItemView::SetValue(int grade, int count) {
  for (int i = 0; i < std::ssize(m_StarViews); ++i) m_StarViews[i]->SetIsOn(i < grade);
  m_Label->SetText(LocaleManager::Get("UI_DESC_12263", grade));
  // The part brightens with its grade: 2 of 5 gives 0.4, and grade 0 gives black. A count of 0
  // gives full colour instead of a division by zero.
  const float grey = count > 0 ? static_cast<float>(grade) / count : 1;
  m_Part->SetColor({grey, grey, grey, 1});
}

void LaboratoryItemView::Hide() {
  for (Component* each : std::initializer_list<Component*>{m_Icon, m_Upgrade, m_Repair, m_Completion}) {
    each->SetActive(false);
  }
}

void LaboratoryItemView::SetUpgradePrice(int64_t price) { ShowPrice(*m_Upgrade, price); }

void LaboratoryItemView::SetRepairPrice(int64_t price) {
  // The icon belongs to the repair state alone; an upgrade price leaves it as Hide left it.
  m_Icon->SetActive(true);
  ShowPrice(*m_Repair, price);
}

void LaboratoryItemView::SetIsCompleted(bool isCompleted) {
  m_Completion->SetActive(isCompleted);
  m_Completion->SetText(LocaleManager::Get("UI_DESC_12021"));
}

void LaboratoryStatusView::Awake() {
  m_Button->OnClick().Subscribe(*this, [this] { m_Click.Emit(m_Button->GetNode()); });
}

void LaboratoryStatusView::SetIsSpecial(bool isSpecial) {
  m_Button->SetInteractable(isSpecial);
  m_Card->SetActive(isSpecial);
  m_Check->SetActive(!isSpecial);
}

void LaboratoryStatusView::SetIsCompleted(bool isCompleted) {
  // The flag is the index: 0 is the unfinished card, 1 the completed one.
  m_Card->SetSprite(m_CardSprites[isCompleted]);
  m_Card->SetNativeSize();
}

void LaboratoryStatusView::SetValue(int current, int maximum) { m_Gauge->SetValue(current, maximum); }

}  // namespace orbit
