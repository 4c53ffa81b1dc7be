/*
 * Fills the symbol event's popup and remembers whether the player left it through the button.
 */
#include "event/view/event_symbol_popup.h"

#include "event/view/event_symbol_progress_view.h"

namespace orbit {

void EventSymbolPopup::OnStart() {
  // Done before the guide can be tapped, because the rule window receives a copy of this map.
  m_SymbolSprites[SymbolType::EVENT] = Item->Settings()->Symbol;
  ShowArt(Item->Name(), Item->Settings().get());
  m_Header->SetText(LocaleManager::Get("UI_DESC_12056", Item->Progress().Max));
  m_ProgressView->Show(*Item);
  OnTap(m_Guide, *this, [this] { EventSymbolRuleWindow::Show(Item->Id(), m_SymbolSprites, m_Guide->GetNode()); });
  m_Button->SetText(LocaleManager::Get("UI_BT_13042"));
  OnTap(m_Button, *this, [this] {
    // Set before closing, since UIEvent::OpenSymbol reads it once the popup is done.
    m_IsPlaying = true;
    Close();
  });
  RunTimer(Item->OnTimer());
}

}  // namespace orbit
