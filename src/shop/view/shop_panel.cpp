#include "shop/view/shop_panel.h"

#include "shop/view/shop_cell_view.h"
#include "ui/widgets/tab_view.h"

namespace orbit {

Task<> ShopPanel::Show(ProductViewType type) {
  co_await PanelManager::Open<ShopPanel>({Forever(), [type](ShopPanel& shop) { shop.Type = type; }});
}

void ShopPanel::OnAwake() {
  OnTap(m_Close, *this, [this] { Close(); });

  m_Scroller->SetSource(*this, {.Count = [this] { return std::ssize(m_ShopTypes); },
                                .Size = [this](int index) { return CellSize(index); },
                                .Cell = [this](int index) -> CellView& { return GetCellView(index); }});

  std::vector<std::string> names;
  for (const ProductViewType type : m_ShopTypes) names.push_back(ProductManager::Instance().GetName(type));
  m_TabView->Set(names);
  m_TabView->OnValueChanged().Subscribe(*this, [this](int index) {
    PlayButtonSound();
    JumpTo(index, true);
  });
}

void ShopPanel::OnStart() {
  LoadingIndicator::Hide();
  m_Scroller->Reload();
  m_Scroller->OnScrolled().Subscribe(*this, [this](float position) {
    // One unit on, so that rounding at a section's very top does not name the section before it.
    if (!m_IsTween) Select(m_Scroller->DataIndexAt(position + 1));
  });
}

void ShopPanel::OnRefresh() {
  const auto found = std::ranges::find(m_ShopTypes, Type);
  JumpTo(found == m_ShopTypes.end() ? 0 : found - m_ShopTypes.begin(), m_IsTween);
}

void ShopPanel::Select(int index) {
  Type = m_ShopTypes.at(index);
  if (index != m_TabView->Value()) m_TabView->SetValue(index);
}

Task<> ShopPanel::JumpTo(int index, bool isTween) {
  // This ends an earlier jump, which clears the flag, so the flag is set only afterwards.
  const Task<> jump = m_Scroller->JumpTo(index, {.UseSpacing = false, .Seconds = isTween ? 0.4f : 0});
  Select(index);
  m_IsTween = isTween;
  co_await jump;
  m_IsTween = false;
}

float ShopPanel::CellSize(int index) const {
  // The last section fills the view, or the list could never scroll to its top.
  const bool isLast = index + 1 == std::ssize(m_ShopTypes);
  return std::max(ShopCellView::kSize, isLast ? m_Scroller->GetNode().Size().y : 0);
}

CellView& ShopPanel::GetCellView(int index) {
  const ProductManager& products = ProductManager::Instance();
  const ProductViewType type = m_ShopTypes[index];
  if (!products.IsLocked(type) && m_Templates.contains(type)) return m_Templates.at(type)(*m_Scroller);

  auto& cell = static_cast<LockedShopCellView&>(m_LockedTemplate(*m_Scroller));
  cell.SetTitle(products.GetName(type));
  cell.SetLevel(products.UnlockLevel(type));
  return cell;
}

}  // namespace orbit
