// The result of a star race: the player's final place and what it pays.
#pragma once

#include "event/view/event_prize_panel.h"

namespace orbit {

class EventStarRaceModel;

class EventStarRaceRewardPanel : public EventPrizePanel {
 public:
  // Ends, and calls `onCompleted`, when the panel has closed; at once when the running race has paid nothing.
  static Task<> Show(Callback<> onCompleted = {});

  std::shared_ptr<EventStarRaceModel> Item;

 private:
  Task<> Preload() override;
  void OnStart() override;
};

}  // namespace orbit
