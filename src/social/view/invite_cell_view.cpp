/*
 * Makes a row that carries an icon in place of a player's picture, and a button that leads to the
 * invitation popup by way of the Facebook link.
 */
#include "social/view/invite_cell_view.h"

#include "social/view/invite_friends_popup.h"
#include "ui/kit/style.h"

namespace orbit {

void InviteCellView::Build() {
  BuildRow("ui/row_focus");
  AddIcon("Icon", "icon/friends");
  m_Invite = AddButton("Invite", kit::Blue);
}

void InviteCellView::Awake() {
  m_Label->SetText(LocaleManager::Get("UI_DESC_12042"));
  m_Invite->SetText(LocaleManager::Get("UI_BT_13034"));
  OnTap(m_Invite, *this, InviteFriendsPopup::OpenOrOfferLink);
}

}  // namespace orbit
