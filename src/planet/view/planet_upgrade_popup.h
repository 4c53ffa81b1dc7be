// The tray of prices that rises above the part strip. It belongs to its layer, and is no window of the stack.
#pragma once

#include "ui/view.h"

namespace orbit {

class Animator;
class PlanetModel;

// The price of one part's next grade, or of its repair.
class PlanetUpgradeView : public Component {
 public:
  // The part's number.
  int Index = 0;

  const Signal<>& OnClick() const { return m_Button->OnClick(); }
  void SetIsCompleted(bool isCompleted) { SetActive(!isCompleted); }
  // Only greys the cell: a tap on it still counts.
  void SetIsDisable(bool isDisabled) { m_Cover->SetActive(isDisabled); }
  void SetUpgradePrice(int64_t price);
  void SetRepairPrice(int64_t price);

 private:
  void Build() override;

  ExpandButton* m_Button = nullptr;
  Image* m_Icon = nullptr;
  Image* m_Cover = nullptr;
};

class PlanetUpgradePopup : public Component {
 public:
  std::shared_ptr<PlanetModel> Planet;

  void Open();
  void Close();
  void Release() { SetActive(false); }

 private:
  void Build() override;
  void Awake() override;
  void Refresh();
  Task<> Click(int index);

  Button* m_Blocker = nullptr;
  std::vector<PlanetUpgradeView*> m_Cells;
  std::vector<Image*> m_Checks;
  Animator* m_Animator = nullptr;
};

}  // namespace orbit
