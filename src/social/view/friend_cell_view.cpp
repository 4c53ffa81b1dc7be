#include "social/view/friend_cell_view.h"

#include "ui/kit/style.h"
#include "ui/widgets/profile_view.h"

namespace orbit {

void FriendCellView::Build() {
  BuildRow();
  m_Select = AddButton("Select", kit::Green);
  m_Select->SetText(LocaleManager::Get("UI_BT_13038"));
}

void FriendCellView::SetProfile(const std::string& url) { m_ProfileView->SetValue(url); }

}  // namespace orbit
