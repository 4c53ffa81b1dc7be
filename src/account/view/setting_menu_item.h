// The side menu's entry for the settings.
#pragma once

#include "account/view/setting_popup.h"
#include "ui/widgets/menu_item.h"

namespace orbit {

class SettingMenuItem : public MenuItem {
 public:
  SettingMenuItem() : MenuItem("icon/settings") {}

 private:
  void Start() override {
    m_Button->SetText(LocaleManager::Get("UI_TITLE_11013"));
    OnTap(m_Button, *this, [this] {
      m_Event(std::nullopt);
      PopupManager::Open<SettingPopup>();
    });
  }
};

}  // namespace orbit
