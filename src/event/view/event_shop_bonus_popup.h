// Announces a sale in the shop, and leads there.
#pragma once

#include "event/model/event_model.h"
#include "event/view/event_popup.h"

namespace orbit {

class EventShopBonusPopup : public EventPopup {
 public:
  std::shared_ptr<EventShopModel> Item;

 private:
  void Build() override;
  Task<> Preload() override { return Item->LoadSettings(); }
  void OnStart() override;

  ComponentGroup* m_Band = nullptr;
  ExpandButton* m_Button = nullptr;
};

}  // namespace orbit
