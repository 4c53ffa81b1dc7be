/*
 * Opens the reward panel and waits for its end, either for rewards handed in or for those of a
 * planet master event.
 */
#include "event/view/event_reward_panel.h"

#include "event/model/event_manager.h"
#include "event/model/event_planet_master_model.h"

namespace orbit {

static const RegisterPanel<EventRewardPanel> kTemplate;

Task<> EventRewardPanel::Show(std::shared_ptr<IEvent> event, orbit::RewardList rewards, std::string text) {
  if (rewards.empty()) co_return;
  // Capturing by reference works because the parameters live in this coroutine's frame, which
  // waits for the panel below.
  const auto fill = [&](EventRewardPanel& panel) {
    panel.Title = event->Name();
    panel.Settings = event->Settings();
    panel.RewardList = rewards;
    panel.SetText(text);
  };
  co_await PanelManager::Open<EventRewardPanel>({Forever(), fill});
}

Task<> EventRewardPanel::ShowPlanetMaster(bool isSpecialPlanet) {
  for (const auto& event : EventManager::Instance().GetItems<EventPlanetMasterModel>(EventType::PLANET_MASTER)) {
    // Skips an event whose planet is not of the kind asked for.
    if ((event->PlanetType() != PlanetType::NORMAL) != isSpecialPlanet) continue;
    co_await Show(event, event->RewardList(), LocaleManager::Get("UI_DESC_12092", event->PlanetName()));
    // Cleared only after the panel has closed. The return also ends the loop, so one event is
    // shown per call.
    co_return event->ClearReward();
  }
}

}  // namespace orbit
