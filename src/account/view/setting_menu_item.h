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
    Offer("UI_TITLE_11013", [] { PopupManager::Open<SettingPopup>(); });
  }
};

}  // namespace orbit
