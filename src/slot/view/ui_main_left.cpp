/*
 * Builds the planet button and the card collection entry in one side group, which follows the main
 * layer. Build must run before Awake, which uses the group and the button that it stored.
 */
#include "slot/view/ui_main_left.h"

#include "card/view/card_collection_entries.h"
#include "planet/model/planet_manager.h"
#include "ui/kit/kit.h"
#include "ui/transitions/layout_transition.h"

namespace orbit {

void UIMainLeft::Build() {
  m_Transition = kit::SideGroup(GetNode(), "Transition", Alignment::LEFT);
  const kit::SideButtonParts planet =
      kit::SideButton(m_Transition->Layout(), "Planet", "icon/planet", AtBottom(140, kit::kSideButtonSize, 10));
  // The badge is given a function rather than a number, so it can ask PlanetManager for the
  // current count.
  planet.Badge->Follow([] { return PlanetManager::Instance().BadgeCount(); });
  m_Planet = planet.Button;
  m_Transition->Layout().Add<UICardCollection>("CardCollection", AtBottom(310, kit::kSideButtonSize, 10));
}

void UIMainLeft::Awake() {
  m_Transition->FollowLayer(MenuType::MAIN);
  OnTap(m_Planet, *this, [] { LayoutTransition::Current().GoToLayout(MenuType::PLANET, true); });
}

}  // namespace orbit
