/*
 * Draws one line of a ranking: place, picture, name and stars, with a focused background for the
 * player's own line. BuildRow creates the parts and must come before ShowRow, which fills them
 * from an item and does not keep it.
 */
#include "social/view/ranking_cell_view.h"

#include "foundation/format.h"
#include "slot/model/user_manager.h"
#include "social/model/leaderboard_model.h"
#include "social/view/rank_view.h"
#include "ui/kit/kit.h"
#include "ui/widgets/background_view.h"
#include "ui/widgets/profile_view.h"

namespace orbit {

// The room is kept free at the right end: with 100, the star counter is placed at 226 and the name
// stops 350 short of the edge.
void RankingCellView::BuildRow(float room) {
  Node& row = GetNode();
  m_BackgroundView = row.Add<BackgroundView>("BackgroundView");
  m_RankView = row.Add<RankView>("RankView", AtLeft(66, {100, 100}, 3));
  m_ProfileView = row.Add<ProfileView>("ProfileView", AtLeft(186, {120, 120}, 3));
  m_UserName = kit::Text(row, "UserName", kit::Paper.Left(), Stretched({264, 10, room + 250, 4}));
  m_Star = kit::Counter(row, "Star", "icon/star", AtRight(room + 126, {200, 64}, 3));
}

// A null item makes an empty line, with a dash for the rank, no name, and the picture and stars
// hidden.
void RankingCellView::ShowRow(const LeaderboardModel* item) {
  m_BackgroundView->SetIsFocused(item && item->UserId() == UserManager::Instance().UserId());
  m_RankView->SetValue(item ? item->Rank() : 0);
  m_UserName->SetPlainText(item ? item->UserName() : "");
  m_ProfileView->SetActive(item != nullptr);
  m_Star->SetActive(item != nullptr);
  if (!item) return;
  m_ProfileView->SetValue(item->Profile());
  m_Star->SetText(FormatNumber(item->Star()));
}

}  // namespace orbit
