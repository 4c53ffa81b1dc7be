// The shop: a tab bar over one list, in which each kind of product has a section.
#pragma once

#include <map>

#include "data/enums.h"
#include "ui/windows/panel.h"

namespace orbit {

class CellView;
class ScrollList;
class TabView;

class ShopPanel : public Panel<ShopPanel> {
 public:
  // Opens the shop at that section, and ends when it closes.
  static Task<> Show(ProductViewType type);

  // The section in sight. One that the shop lacks means the first.
  ProductViewType Type = ProductViewType::SPECIAL;

 private:
  using CellTemplate = std::function<CellView&(ScrollList&)>;

  void Build() override;
  void OnAwake() override;
  void OnStart() override;
  void OnRefresh() override;

  void Select(int index);
  Task<> JumpTo(int index, bool isTween);
  float CellSize(int index) const;
  CellView& GetCellView(int index);

  Button* m_Close = nullptr;
  ScrollList* m_Scroller = nullptr;
  TabView* m_TabView = nullptr;
  std::map<ProductViewType, CellTemplate> m_Templates;
  CellTemplate m_LockedTemplate;
  std::vector<ProductViewType> m_ShopTypes{ProductViewType::SPIN, ProductViewType::COIN, ProductViewType::CARDPACK};
  bool m_IsTween = false;
};

}  // namespace orbit
