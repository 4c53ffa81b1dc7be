/*
 * Builds the shared player row and puts a green select button on it.
 */
#include "social/view/friend_cell_view.h"

#include "ui/kit/style.h"

namespace orbit {

void FriendCellView::Build() {
  BuildRow();
  m_Select = AddButton("Select", kit::Green);
  m_Select->SetText(LocaleManager::Get("UI_BT_13038"));
}

}  // namespace orbit
