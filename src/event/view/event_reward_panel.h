// Presents the rewards of a symbol event's step, or of a planet that the planet master event asked for.
#pragma once

#include "event/view/event_prize_panel.h"

namespace orbit {

class IEvent;

class EventRewardPanel : public EventPrizePanel {
 public:
  // Ends when the panel has closed; at once when there are no rewards.
  static Task<> Show(std::shared_ptr<IEvent> event, orbit::RewardList rewards, std::string text);
  // Shows, and then clears, what the running planet master event has paid for a planet of the chain or a special one.
  static Task<> ShowPlanetMaster(bool isSpecialPlanet);

  std::string Title;
  std::shared_ptr<const EventSettings> Settings;
  orbit::RewardList RewardList;

 private:
  void OnStart() override { Present(Title, Settings.get(), RewardList); }
};

}  // namespace orbit
