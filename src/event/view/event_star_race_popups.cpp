#include "event/view/event_star_race_popups.h"

#include "event/model/event_command.h"
#include "slot/model/user_manager.h"
#include "slot/view/reward_list_window.h"
#include "ui/kit/kit.h"

namespace orbit {

void EventStarRaceBannerPopup::OnStart() {
  ShowArt(Item->Name(), Item->Settings().get());
  m_Header->SetText(LocaleManager::Get("UI_DESC_12095"));
  RunTimer(Item->OnTimer());
}

void EventStarRaceCellView::Awake() {
  OnTap(m_Reward, *this, [this] {
    if (Item) RewardListWindow::Show(Item->Reward(), *m_Reward);
  });
}

Task<> EventStarRaceRankPopup::Preload() { m_RankList = co_await EventCommand::GetStarRace(); }

void EventStarRaceRankPopup::OnStart() {
  LoadingIndicator::Hide();
  ShowArt(Item->Name(), Item->Settings().get());
  m_Scroller->Feed<EventStarRaceCellView>(
      *this, [this] { return std::ssize(m_RankList); },
      [this](EventStarRaceCellView& cell, int index) { cell.Item = m_RankList[index]; });
  m_Scroller->Reload();
  PinPlayer();
  RunTimer(Item->OnTimer());
}

// While the player's own row is out of sight, or the last row in sight and so cut off at the lower edge, a copy waits
// at the edge beyond which it lies. The list then ends at the copy, so that every other row can still be scrolled into
// sight.
void EventStarRaceRankPopup::PinPlayer() {
  const auto own = std::ranges::find(m_RankList, UserManager::Instance().UserId(), &LeaderboardModel::UserId);
  m_PlayerView->SetActive(false);
  if (own == m_RankList.end()) return;
  m_PlayerView->Item = *own;
  m_PlayerView->RefreshCellView();

  const int index = own - m_RankList.begin();
  const auto edge = [this, index]() -> std::optional<Vec2> {
    if (index < m_Scroller->StartDataIndex()) return kTop;
    if (index >= m_Scroller->EndDataIndex()) return kBottom;
    return std::nullopt;
  };
  Watch(*this, edge, [this](std::optional<Vec2> side) {
    m_PlayerView->SetActive(side.has_value());
    Node& row = m_PlayerView->GetNode();
    const float room = row.Size().y + kit::kListSpacing;
    m_Scroller->SetInsets(side == kTop ? room : 0, side == kBottom ? room : 0);
    const float height = row.Size().y;
    if (side) row.Place(side == kTop ? AcrossTop(height / 2, height) : AcrossBottom(height / 2, height));
  });
}

}  // namespace orbit
