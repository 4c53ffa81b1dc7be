/*
 * Registers the leaderboard's template and builds the popup and its cells. A cell is a ranking row
 * made tappable as a whole, and the notice and login button share the body with the list they
 * replace when it is empty.
 */
#include "social/view/leaderboard_popup.h"
#include "ui/kit/kit.h"
#include "ui/widgets/tab_view.h"

namespace orbit {

static const RegisterPopup<LeaderboardPopup> kTemplate;

void LeaderboardCellView::Build() {
  BuildRow();
  m_Button = kit::MakeTappable(GetNode());
}

void LeaderboardPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 980, .height = 1480});
  m_TabView = body.Add<TabView>("TabView", AcrossTop(100, 120, 36));
  m_Scroller = kit::List(body, "Scroller", Stretched({28, 16, 28, 176}));
  m_Message = kit::Notice(body, "Message", "icon/friends");
  m_Login = kit::Button(body, "Login", kit::Blue, Centered({0, -290}, {460, 136}));
}

}  // namespace orbit
