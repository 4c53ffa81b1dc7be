// The album: a grid of every collection, locked, under way or complete.
#pragma once

#include "ui/widgets/grid_cell_view.h"
#include "ui/windows/panel.h"

namespace orbit {

class BadgeView;
class CardCollectionView;
class GaugeView;

// One collection's tile.
class CardCollectionStateObject : public Component {
 public:
  const Signal<>& OnClick() const { return m_Button->OnClick(); }

  // Hides the badge, the gauge and the completed mark.
  void Hide();
  void Load(int photoId);
  void SetIsLocked(bool locked);
  void SetText(const std::string& text);
  void SetColorType(int color);
  void SetIsCompleted(bool completed);
  void SetGauge(int current, int maximum);

 private:
  void Build() override;

  Button* m_Button = nullptr;
  CardCollectionView* m_View = nullptr;
  BadgeView* m_Badge = nullptr;
  Label* m_Label = nullptr;
  GaugeView* m_Guage = nullptr;
  ComponentGroup* m_Completion = nullptr;
  Image* m_Lock = nullptr;
};

class CardCollectionPanel : public Panel<CardCollectionPanel> {
  class RowView : public GridCellView<CardCollectionStateObject> {
   public:
    static constexpr int kTiles = 3;
    static constexpr float kSize = 570;

   private:
    void Build() override;
  };

  void Build() override;
  void OnStart() override;
  void OnRefresh() override { m_Scroller->Reload(); }

  void UpdateCellView(CardCollectionStateObject& cell, int index);
  void OnSelected(CardCollectionStateObject& cell, int index);
  // Opens the collection whose index is the node's name.
  void OnCollection(const Node& object);
  Task<> ShowGuide();
  void GoToShop();

  Button* m_Close = nullptr;
  Button* m_Guide = nullptr;
  Button* m_Shop = nullptr;
  Label* m_Title = nullptr;
  ScrollList* m_Scroller = nullptr;
};

}  // namespace orbit
