// The two ways into the album: the side menu's entry and the main screen's button.
#pragma once

#include <array>

#include "ui/widgets/menu_item.h"

namespace orbit {

class CardCollectionMenuItem : public MenuItem {
 public:
  CardCollectionMenuItem() : MenuItem("icon/card") {}

 private:
  void Start() override;
};

class UICardCollection : public Component {
  void Build() override;
  void Start() override;

  Button* m_Button = nullptr;
  Image* m_Icon = nullptr;
  BadgeView* m_Badge = nullptr;
  std::array<Sprite, 2> m_Sprites{"icon/card_locked", "icon/card"};
};

}  // namespace orbit
