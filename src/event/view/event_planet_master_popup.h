// The planet master event's popup: the planet to complete, and what that pays.
#pragma once

#include "event/model/event_planet_master_model.h"
#include "event/view/event_popup.h"

namespace orbit {

class NewRewardView;

class EventPlanetMasterPopup : public EventPopup {
 public:
  std::shared_ptr<EventPlanetMasterModel> Item;

  // The player chose to go to the planet.
  bool IsMoved() const { return m_IsMoved; }

 private:
  void Build() override;
  Task<> Preload() override { return Item->LoadSettings(); }
  void OnStart() override;

  Label* m_Guide = nullptr;
  ExpandButton* m_Button = nullptr;
  std::vector<NewRewardView*> m_RewardViews;
  bool m_IsMoved = false;
};

}  // namespace orbit
