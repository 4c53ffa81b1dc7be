/*
 * Gives each side menu entry its caption, badge and action when it starts. The planet entry is set
 * up at once, while the other two go through OfferOnceUnlocked with the content they depend on.
 */
#include "planet/view/planet_menu_items.h"

#include "app/services/game_manager.h"
#include "planet/model/planet_manager.h"
#include "planet/model/special_planet_manager.h"
#include "planet/view/minion_panel.h"

namespace orbit {

void PlanetMenuItem::Start() {
  m_Button->SetText(LocaleManager::Get("UI_TITLE_11002"));
  // The badge is given a function rather than a number, so the count can be read again later.
  m_Badge->Follow([] { return PlanetManager::Instance().BadgeCount(); });
  OnTap(m_Button, *this, [this] { m_Event(MenuType::PLANET); });
}

void SpecialPlanetMenuItem::Start() {
  m_Badge->Follow([] { return SpecialPlanetManager::Instance().BadgeCount(); });
  OfferOnceUnlocked("UI_TITLE_11003", ContentUnlockType::SPECIAL_PLANET, [this] { m_Event(MenuType::SPECIAL_PLANET); });
}

void MinionMenuItem::Start() {
  OfferOnceUnlocked("UI_TITLE_11006", ContentUnlockType::MINION, [this] {
    // The minion screen is a panel and not a menu layer, so the event carries no menu type; it is
    // sent before the panel opens.
    m_Event(std::nullopt);
    PanelManager::Open<MinionPanel>();
  });
}

}  // namespace orbit
