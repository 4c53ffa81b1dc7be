// The popups that sell a package: that of a package event, and one offer of a random package event.
#pragma once

#include "event/model/event_normal_package_model.h"
#include "event/model/event_random_package_model.h"
#include "event/view/event_popup.h"

namespace orbit {

class NewRewardView;

class EventPackagePopup : public EventPopup {
 protected:
  // `offer` must last as long as the popup.
  void Present(const PackageOffer& offer, const EventSettings* settings);

 private:
  void Build() final;

  Label* m_Header = nullptr;
  Label* m_Limit = nullptr;
  Label* m_Price = nullptr;
  ComponentGroup* m_Tag = nullptr;
  ExpandButton* m_Button = nullptr;
  std::vector<NewRewardView*> m_RewardViews;
};

class EventNormalPackagePopup : public EventPackagePopup {
 public:
  std::shared_ptr<EventNormalPackageModel> Item;

 private:
  void OnStart() override;
};

class EventRandomPackagePopup : public EventPackagePopup {
 public:
  std::shared_ptr<EventRandomPackageItemModel> Item;

 private:
  void OnStart() override;
};

}  // namespace orbit
