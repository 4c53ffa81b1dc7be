// The two ways to the daily bonus, both locked below its level: the side menu's entry and the main screen's button.
#pragma once

#include <array>

#include "ui/widgets/menu_item.h"
#include "ui/widgets/sliding_widget.h"

namespace orbit {

class DailyBonusMenuItem : public MenuItem {
 public:
  DailyBonusMenuItem() : MenuItem("icon/cube") {}

 private:
  void Start() override;
};

class UIDailyBonus : public SlidingWidget {
  void Build() override;
  void Start() override;
  void SetIsLocked(bool isLocked);

  Button* m_Button = nullptr;
  Image* m_Icon = nullptr;
  std::array<Sprite, 2> m_Sprites{"icon/cube_locked", "icon/cube"};
};

}  // namespace orbit
