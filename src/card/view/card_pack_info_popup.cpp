/*
 * Fills the popup from Item, which must be set before the first refresh because it is used
 * unchecked.
 */
#include "card/view/card_pack_info_popup.h"

#include "card/view/card_pack_shop_cell_view.h"
#include "foundation/collections.h"
#include "slot/view/reward_view.h"

namespace orbit {

void CardPackInfoPopup::OnAwake() {
  // Item is read at the tap and passed by value, so the purchase holds the product by itself.
  OnTap(m_Purchase, *this, [this] { PurchaseCardPack(Item); });
}

void CardPackInfoPopup::OnRefresh() {
  SetTitle(Item->Name());
  m_RewardView->SetType(Item->Type());
  m_RewardView->SetText(fmt::format("x{0}", Item->Amount()));
  m_Header->SetText(LocaleManager::Get("UI_DESC_12027"));
  m_Purchase->SetText(Item->PriceString());
  ForEach(Item->Chances(), [this](int stars, int index) { m_Chance->SetValue("Label", std::to_string(stars), index); });
}

}  // namespace orbit
