/*
 * Shows what a star race has paid and then reports back to the caller. Show opens the panel only
 * for a race with rewards and clears them once it has closed; Preload and OnStart fill the page
 * from that same race.
 */
#include "event/view/event_star_race_reward_panel.h"

#include "event/model/event_manager.h"
#include "event/model/event_star_race_model.h"

namespace orbit {

static const RegisterPanel<EventStarRaceRewardPanel> kTemplate;

Task<> EventStarRaceRewardPanel::Show(Callback<> onCompleted) {
  const auto race = EventManager::Instance().GetItem<EventStarRaceModel>(EventType::STAR_RACE);
  if (race && !race->RewardList().empty()) {
    // The lambda holds its own shared pointer, which the panel takes over as Item before it loads.
    co_await PanelManager::Open<EventStarRaceRewardPanel>({*race, [race](auto& panel) { panel.Item = race; }});
    race->ClearReward();
  }
  // Reached with or without a panel, so that the caller can go on in both cases.
  onCompleted();
}

Task<> EventStarRaceRewardPanel::Preload() {
  // The rewards are the player's already, so they are shown with or without the art.
  try {
    co_await Item->LoadSettings();
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
  }
}

void EventStarRaceRewardPanel::OnStart() {
  SetText(LocaleManager::Get("UI_DESC_12077", FormatNumber(Item->Rank())) + "\n" + LocaleManager::Get("UI_DESC_12078"));
  // Present accepts null settings, so the page does not depend on the art.
  Present(Item->Name(), Item->Settings().get(), Item->RewardList());
}

}  // namespace orbit
