/*
 * Shows the selected special planet and pays out its reward once it is built. Selecting a planet
 * or moving to this layer reloads the globe, name, part strip and button together. Completion
 * starts either from the strip, after the last upgrade's celebration, or from the button, for a
 * planet whose reward is still due; both ways run Complete.
 */
#include "planet/view/special_planet_panel.h"

#include "app/services/scene_manager.h"
#include "card/model/card_model.h"
#include "event/view/event_reward_panel.h"
#include "foundation/collections.h"
#include "planet/model/special_planet_manager.h"
#include "planet/view/planet_completion.h"
#include "planet/view/planet_kit.h"
#include "planet/view/planet_object.h"
#include "planet/view/planet_side_buttons.h"
#include "planet/view/special_planet_reward_panel.h"
#include "planet/view/ui_planet_part.h"
#include "slot/model/user_manager.h"
#include "ui/transitions/layout_transition.h"

namespace orbit {

void SpecialPlanetPanel::Build() {
  Node& screen = kit::SafeColumn(GetNode());
  m_PlanetObject = kit::Globe(screen, {0, 20}, 0.94f);
  m_Name = kit::PlanetName(screen);
  screen.Add<UIPlanetLeft>("UIPlanetLeft", Stretched(), MenuType::SPECIAL_PLANET);
  screen.Add<UISpecialGalaxy>("UISpecialGalaxy", Stretched(), *this);
  screen.Add<UISpecialLaboratory>("UISpecialLaboratory");
  m_Complete = kit::Button(screen, "Complete", kit::Green, "icon/card", Centered({0, -40}, {560, 150}));
  kit::Pulse(m_Complete->GetLabel().GetNode());
  m_Progress = screen.Add<UIPlanetPart>("Progress");
}

void SpecialPlanetPanel::OnStart() {
  // The layer is reloaded as the transition towards it begins; transitions to other layers are
  // ignored.
  LayoutTransition::Current().OnBeginEvent().Subscribe(*this, [this](MenuType, bool, MenuType to) {
    if (to == MenuType::SPECIAL_PLANET) ReloadPlanet();
  });
  SpecialPlanetManager::Instance().OnSelected().Subscribe(*this, [this] { ReloadPlanet(); });
  m_Progress->OnCompleted().Subscribe(*this, [this] { Complete(); });
  m_Complete->SetText(LocaleManager::Get("UI_BT_13020"));
  OnTap(m_Complete, *this, [this] { Complete(); });
  ReloadPlanet();
}

// Works without a selected planet too: the name and the button are then hidden, and the part strip
// ignores the null.
void SpecialPlanetPanel::ReloadPlanet() {
  const auto& planet = SpecialPlanetManager::Instance().Planet();
  m_PlanetObject->Load(planet, true);
  // Also for the same planet, which may have been unlocked since.
  m_Progress->Set(planet);
  m_Name->SetActive(planet != nullptr);
  if (planet) m_Name->SetText(planet->Name());
  m_Complete->SetActive(planet && planet->IsRewardDue());
}

Task<> SpecialPlanetPanel::Complete() {
  // A copy of the pointer, not a reference as in ReloadPlanet, so this routine keeps its planet
  // even if the selection changes during a wait.
  const auto planet = SpecialPlanetManager::Instance().Planet();
  if (!planet) co_return;
  // Hidden before the first wait, so that a second tap cannot ask for the same reward again.
  m_Complete->SetActive(false);
  const RewardList rewards = co_await CompleteOrRestart(SpecialPlanetManager::Complete(planet));

  // The result is null when no reward is a card, or when the one found is not a CardModel; the
  // card panel is then skipped.
  const auto card = std::dynamic_pointer_cast<CardModel>(
      Find(rewards, [](const std::shared_ptr<IReward>& reward) { return reward->Type() == ItemType::CARD; }));
  if (card) {
    co_await PanelManager::Open<SpecialPlanetRewardPanel>({*this, [card](auto& panel) { panel.Card = card; }});
  }
  co_await EventRewardPanel::ShowPlanetMaster(true);
  UserManager::Instance().ApplyCoin(true);
  UserManager::Instance().ApplySpin(true);
  // The part strip hides the interface before its completion panel opens, so it is brought back
  // here, after the last panel.
  SceneManager::Instance().SetIsGUI(true);
}

}  // namespace orbit
