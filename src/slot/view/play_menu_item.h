// The side menu's entry that leads back to the slot machine.
#pragma once

#include "ui/widgets/menu_item.h"

namespace orbit {

class PlayMenuItem : public MenuItem {
 public:
  PlayMenuItem() : MenuItem("icon/machine") {}

 private:
  void Start() override {
    m_Button->SetText(LocaleManager::Get("UI_TITLE_11001"));
    OnTap(m_Button, *this, [this] { m_Event(MenuType::MAIN); });
  }
};

}  // namespace orbit
