/*
 * Builds the side buttons of the planet layers and carries out their taps. The shared base turns a
 * Look into a transition, a button and a badge, and its tap handler leads to the subclass's Click.
 * From there a tap changes the layout, opens a galaxy panel or shows the laboratory popup. The
 * galaxy buttons also pass a callback that reloads the planet panel they were given.
 */
#include "planet/view/planet_side_buttons.h"

#include "planet/model/planet_manager.h"
#include "planet/model/special_planet_manager.h"
#include "planet/view/galaxy_panel.h"
#include "planet/view/laboratory_popup.h"
#include "planet/view/planet_panel.h"
#include "planet/view/special_galaxy_panel.h"
#include "planet/view/special_planet_panel.h"
#include "ui/kit/kit.h"
#include "ui/transitions/layout_transition.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/tutorial/tutorial_pointer.h"

namespace orbit {

void PlanetSideButton::Build() {
  m_Transition = kit::SideGroup(GetNode(), "Transition", m_Look.IsLeft ? Alignment::LEFT : Alignment::RIGHT);
  // Positive is to the right, so the sign turns with the side: place 1 gives 166 on the left and
  // -166 on the right, and place 0 stays at the edge.
  const float inwards = (m_Look.IsLeft ? 166 : -166) * m_Look.Place;
  const kit::SideButtonParts parts =
      kit::SideButton(m_Transition->Layout(), "Button", m_Look.Icon, AtBottom(436, kit::kSideButtonSize, inwards));
  m_Button = parts.Button;
  m_Badge = parts.Badge;
}

void PlanetSideButton::Awake() {
  m_Transition->FollowLayer(m_Look.Layer);
  m_Button->OnClick().Subscribe(*this, [this] {
    // Tested before the sound, so an ignored tap is silent too.
    if (IsIgnored()) return;
    PlayButtonSound();
    Click();
  });
}

void UIPlanetLeft::Click() { LayoutTransition::Current().GoToLayout(MenuType::MAIN, true); }

void UIGalaxy::Click() {
  LoadingIndicator::Show();
  PanelManager::Open<GalaxyPanel>({}, {*this, [this] { m_PlanetPanel.ReloadPlanet(); }});
}

void UISpecialGalaxy::Click() {
  PanelManager::Open<SpecialGalaxyPanel>({}, {*this, [this] { m_SpecialPlanetPanel.ReloadPlanet(); }});
}

void UILaboratory::Build() {
  // Has to come first, as it creates the button and the badge used below.
  PlanetSideButton::Build();
  m_Button->GetNode().Attach<TutorialPointer>("GUARDIAN_UPGRADE_ENTER");
  m_Badge->Follow([] { return PlanetManager::Instance().BadgeCount(); });
}

bool UILaboratory::IsIgnored() const {
  // During a tutorial the button answers only at the step that asks for it; otherwise a tap could
  // lead away from the current step. With no tutorial active, Current is not asked.
  return TutorialManager::IsActive() && TutorialManager::Instance().Current() != TutorialAction::GUARDIAN_UPGRADE_ENTER;
}

void UILaboratory::Click() {
  const auto& planet = PlanetManager::Instance().Planet();
  if (!planet->IsCompleted()) LaboratoryPopup::Show(planet);
}

void UISpecialLaboratory::Build() {
  PlanetSideButton::Build();
  m_Badge->Follow([] { return SpecialPlanetManager::Instance().BadgeCount(); });
}

void UISpecialLaboratory::Click() { LaboratoryPopup::Show(SpecialPlanetManager::Instance().Planet()); }

}  // namespace orbit
