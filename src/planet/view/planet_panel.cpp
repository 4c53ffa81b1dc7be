/*
 * Shows the current planet and leads the player from its completion to the next one. The progress
 * strip reports completion, the curtain covers the screen, and Travel opens the galaxy before
 * Complete sends the command. Once the rewards have been seen, Arrive moves the layer to the new
 * planet and announces what is unlocked. The steps are awaited in turn, so a cancelled one stops
 * those after it.
 */
#include "planet/view/planet_panel.h"

#include "app/services/game_manager.h"
#include "app/services/scene_manager.h"
#include "event/view/event_reward_panel.h"
#include "planet/model/planet_command.h"
#include "planet/model/planet_manager.h"
#include "planet/view/galaxy_panel.h"
#include "planet/view/planet_completion.h"
#include "planet/view/planet_kit.h"
#include "planet/view/planet_move_loading.h"
#include "planet/view/planet_object.h"
#include "planet/view/planet_reward_panel.h"
#include "planet/view/planet_side_buttons.h"
#include "planet/view/ui_planet_part.h"
#include "slot/model/user_manager.h"
#include "ui/transitions/layout_transition.h"
#include "ui/windows/system_popup.h"

namespace orbit {

void PlanetPanel::Build() {
  Node& screen = kit::SafeColumn(GetNode());
  m_PlanetObject = kit::Globe(screen, {0, 20}, 0.94f);
  m_Name = kit::PlanetName(screen);
  screen.Add<UIPlanetLeft>("UIPlanetLeft", Stretched(), MenuType::PLANET);
  screen.Add<UIGalaxy>("UIGalaxy", Stretched(), *this);
  screen.Add<UILaboratory>("UILaboratory");
  m_Progress = screen.Add<UIPlanetPart>("Progress");
}

void PlanetPanel::OnStart() {
  LayoutTransition::Current().OnBeginEvent().Subscribe(*this, [this](MenuType, bool, MenuType to) {
    // The planet is loaded afresh whenever a transition to this layer begins.
    if (to == MenuType::PLANET) ReloadPlanet();
  });
  ReloadPlanet();
  m_Progress->Set(PlanetManager::Instance().Planet());
  // Travel starts only when the screen is covered. Show ignores calls while the curtain is up, so
  // a repeated completion event then starts no second journey.
  m_Progress->OnCompleted().Subscribe(*this, [this] { PlanetMoveLoading::Show({*this, [this] { Travel(); }}); });
}

void PlanetPanel::ReloadPlanet() {
  const auto& planet = PlanetManager::Instance().Planet();
  m_PlanetObject->Load(planet, true);
  // The id comes first, as in "7. Name".
  m_Name->SetText(fmt::format("{}. {}", planet->Id(), planet->Name()));
}

Task<> PlanetPanel::Travel() {
  co_await PanelManager::Open<GalaxyPanel>({*this, [](GalaxyPanel& panel) { panel.IsLevelup = true; }});
  co_await Complete();
}

Task<> PlanetPanel::Complete() {
  // If the model does not count the planet as completed, no command is sent. The curtain is lifted
  // and the interface restored before the message, so the player is not left behind a covered
  // screen.
  if (!PlanetManager::Instance().IsCompleted()) {
    PlanetMoveLoading::Hide();
    SceneManager::Instance().SetIsGUI(true);
    co_await SystemPopup::Show({.Title = LocaleManager::Get("UI_TITLE_11129"),
                                .Message = LocaleManager::Get("UI_MSG_14037"),
                                .Confirm = LocaleManager::Get("UI_BT_13007")});
    co_return;
  }

  // A failed command throws Cancelled from here, so no reward panel opens and Arrive does not run.
  const RewardList rewards = co_await CompleteOrRestart(PlanetCommand::Complete(PlanetManager::Instance().Planet()->Id()));
  // The model is the next planet by now, and would strip the old globe bare behind the panels that follow.
  ReloadPlanet();
  // Capturing the rewards by reference works because they live in this coroutine's frame, which
  // stays suspended until the awaited panel is done.
  co_await PanelManager::Open<PlanetRewardPanel>({*this, [&rewards](PlanetRewardPanel& panel) {
                                                    // The curtain stays up through the command and is
                                                    // lifted only when the reward panel is there to be
                                                    // filled.
                                                    PlanetMoveLoading::Hide();
                                                    panel.Reward = rewards;
                                                  }});
  co_await EventRewardPanel::ShowPlanetMaster(false);
  co_await Arrive();
}

Task<> PlanetPanel::Arrive() {
  ReloadPlanet();
  // The strip gets the new planet only here, so it stays on the old one while the reward panels
  // are open.
  m_Progress->Set(PlanetManager::Instance().Planet());
  SceneManager::Instance().SetIsGUI(true);
  UserManager& user = UserManager::Instance();
  // The level, coins and spins are applied after the reward panels, when the interface is back.
  user.Levelup();
  user.ApplyCoin(true);
  user.ApplySpin(false);
  PlanetManager::Instance().Planet()->Notify();

  // Arrive contains no co_await, so it is a plain function and all of its steps run at the call.
  // The promise turns the unlock callback into a task, and Complete ends when that callback
  // resolves it.
  const Promise<> announced;
  GameManager::Instance().StartUnlockContent({*this, [announced] { announced.Resolve(); }});
  return announced.GetTask();
}

}  // namespace orbit
