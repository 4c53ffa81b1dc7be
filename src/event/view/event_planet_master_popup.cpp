/*
 * Fills the planet popup; its button only records the choice and closes, leaving the move to
 * whoever reads IsMoved.
 */
#include "event/view/event_planet_master_popup.h"

#include "event/view/reward_rows.h"

namespace orbit {

void EventPlanetMasterPopup::OnStart() {
  ShowArt(Item->Name(), Item->Settings().get());
  // Without a planet the guide is left as built.
  if (Item->HasPlanet()) m_Guide->SetText(LocaleManager::Get("UI_DESC_12091", Item->PlanetName()));
  ShowRewardRows(m_RewardViews, Item->Datas());
  m_Button->SetText(LocaleManager::Get("UI_BT_13056"));
  OnTap(m_Button, *this, [this] {
    m_IsMoved = true;
    Close();
  });
  RunTimer(Item->OnTimer());
}

}  // namespace orbit
