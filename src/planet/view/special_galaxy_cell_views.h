// The four kinds of cell in the special galaxy.
#pragma once

#include "engine/ui/scroll_list.h"
#include "ui/view.h"

namespace orbit {

class PlanetObject;
class SpecialPlanetModel;

class SpecialGalaxyCellView : public CellView {
 public:
  // The same for every kind, since a sale may end while its cell is out of sight.
  static constexpr float kSize = 700;

  std::shared_ptr<SpecialPlanetModel> Item;

  // Each carries the data index. A locked planet's cell has only the first, an owned one's only the second.
  const Signal<int>& OnPurchase() const { return m_PurchaseTapped; }
  const Signal<int>& OnClick() const { return m_Clicked; }
  // The sale that the cell shows is over.
  const Signal<>& OnEnd() const { return m_End; }

  void RefreshCellView() override;

 protected:
  // The planet with its name, on the side that the cell's index gives it.
  void BuildPlanet(const ButtonSettings& tone);
  void BuildStarsAndCard();
  void Awake() override;
  void OnDisable() override;

  // Each kind builds those that it has.
  Node* m_Layout = nullptr;
  PlanetObject* m_PlanetObject = nullptr;
  ComponentGroup* m_Name = nullptr;
  ComponentGroup* m_Stars = nullptr;
  Button* m_Button = nullptr;
  Button* m_Card = nullptr;
  ExpandButton* m_Purchase = nullptr;
  Scope m_Shown{*this};
  Signal<> m_End;

 private:
  Task<> DrawPlanet();

  Signal<int> m_PurchaseTapped;
  Signal<int> m_Clicked;
};

class SpecialGalaxyEventCellView : public SpecialGalaxyCellView {
 public:
  void RefreshCellView() override;

 private:
  void Build() override;
  int64_t Remaining() const;

  ComponentGroup* m_Title = nullptr;
  ComponentGroup* m_Tag = nullptr;
  Label* m_Timer = nullptr;
};

class SpecialGalaxyLockCellView : public SpecialGalaxyCellView {
 public:
  void RefreshCellView() override;

 private:
  void Build() override;
};

class SpecialGalaxyCompleteCellView : public SpecialGalaxyCellView {
 public:
  void RefreshCellView() override;

 private:
  void Build() override;

  ComponentGroup* m_Completion = nullptr;
};

class SpecialGalaxyProgressCellView : public SpecialGalaxyCellView {
 public:
  void RefreshCellView() override;

 private:
  void Build() override;
};

}  // namespace orbit
