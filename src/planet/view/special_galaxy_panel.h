// The list of special planets, in which the player selects one that they own or buys another.
#pragma once

#include "ui/windows/panel.h"

namespace orbit {

class CellView;
class ScrollList;
class SpecialPlanetModel;

class SpecialGalaxyPanel : public Panel<SpecialGalaxyPanel> {
 public:
  void Purchase(int index);
  void Select(int index);

 private:
  void Build() override;
  void OnAwake() override;
  void OnStart() override { LoadingIndicator::Hide(); }
  void OnRefresh() override;
  int GetNumberOfCells() const { return std::ssize(m_Items); }
  CellView& GetCellView(int index);

  Button* m_Close = nullptr;
  ScrollList* m_Scroller = nullptr;
  std::vector<std::shared_ptr<SpecialPlanetModel>> m_Items;
};

}  // namespace orbit
