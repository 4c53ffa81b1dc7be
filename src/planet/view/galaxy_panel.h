// The map of the chain of planets, the last at the top. On a level-up it flies on to the next planet by itself.
#pragma once

#include "data/planet_data.h"
#include "engine/ui/scroll_list.h"
#include "ui/windows/panel.h"

namespace orbit {

class PlanetObject;

// The row above the last planet, which announces those to come.
class GalaxyTopCellView : public CellView {
  void Build() override;
};

class GalaxyCellView : public CellView {
 public:
  static constexpr float kSize = 720;

  // The selected cell is that of the current planet, and has a button.
  explicit GalaxyCellView(bool isSelected) : m_IsSelected(isSelected) {}

  Button* Touch() const { return m_Touch; }
  void SetText(std::string text) { m_Label->SetText(std::move(text)); }
  Task<> SetPlanet(int id, Callback<PlanetObject&> callback);
  void Clear();

 private:
  void Build() override;

  bool m_IsSelected;
  PlanetObject* m_PlanetObject = nullptr;
  ComponentGroup* m_Label = nullptr;
  Button* m_Touch = nullptr;
};

class GalaxyPanel : public Panel<GalaxyPanel> {
 public:
  bool IsLevelup = false;

 private:
  void Build() override;
  void OnAwake() override;
  void OnStart() override { LoadingIndicator::Hide(); }
  void OnRefresh() override;
  bool IsClosed() override { return !IsLevelup; }

  CellView& GetCellView(int index);
  void ShowPlanet(GalaxyCellView& cell, const PlanetData& row);
  Task<> JumpToLevel(int level, float seconds);
  Task<> Levelup();

  Button* m_Close = nullptr;
  ScrollList* m_Scroller = nullptr;
  Node* m_Rocket = nullptr;
  std::vector<std::shared_ptr<const PlanetData>> m_Datas;  // The first is null.
  int m_Level = 0;
};

}  // namespace orbit
