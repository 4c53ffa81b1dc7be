/*
 * Fills in the guide's texts and records the player's choice. The flag is set before Close, so the
 * code that awaits the popup finds it ready to read.
 */
#include "card/view/card_collection_guide_popup.h"

namespace orbit {

void CardCollectionGuidePopup::OnAwake() {
  SetTitle(LocaleManager::Get("UI_TITLE_11005"));
  int index = 0;
  for (const char* id : {"UI_DESC_12030", "UI_DESC_12031", "UI_DESC_12032", "UI_DESC_12033"}) {
    m_Description->SetValue("Label", LocaleManager::Get(id), index++);
  }
  m_Purchase->SetText(LocaleManager::Get("UI_BT_13028"));
  OnTap(m_Purchase, *this, [this] {
    m_IsPurchased = true;
    Close();
  });
}

}  // namespace orbit
