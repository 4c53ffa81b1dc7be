// The list of a planet's parts with their grades, stars and prices. An upgrade or a repair closes it.
#pragma once

#include "ui/windows/popup.h"

namespace orbit {

class LaboratoryItemView;
class LaboratoryStatusView;
class PlanetModel;

class LaboratoryPopup : public Popup<LaboratoryPopup> {
 public:
  // Does nothing without a planet, or for one that the player does not own.
  static void Show(std::shared_ptr<PlanetModel> planet);

  std::shared_ptr<PlanetModel> Planet;

  // Both take the part's number.
  Task<> Upgrade(int index);
  Task<> Repair(int index);

 private:
  void Build() override;
  void OnAwake() override;
  Task<> Preload() override;
  void OnStart() override;
  void OnRefresh() override;
  void OnRelease() override;
  Task<> CloseAfter(Task<> command, int index);

  LaboratoryStatusView* m_StatusView = nullptr;
  std::vector<LaboratoryItemView*> m_CellViews;
  int m_SelectedIndex = -1;
};

}  // namespace orbit
