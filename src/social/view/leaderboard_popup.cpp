/*
 * Shows the friends' and the world's star rankings on two tabs. Preload fetches both, a tab stores
 * its type and refreshes, and OnRefresh copies the chosen ranking into m_Items, from which the
 * scroller fills its cells. A tapped cell emits its row, which leads to Visit, and the popup stays
 * hidden while the planet panel is open.
 */
#include "social/view/leaderboard_popup.h"

#include "account/view/facebook_linked_popup.h"
#include "planet/view/user_planet_panel.h"
#include "slot/model/user_manager.h"
#include "social/model/leaderboard_command.h"
#include "ui/widgets/tab_view.h"

namespace orbit {

void LeaderboardCellView::Awake() {
  m_Button->OnClick().Subscribe(*this, [this] {
    if (m_Item && m_Item->UserId() != UserManager::Instance().UserId()) m_Select.Emit(*m_Item);
  });
}

void LeaderboardCellView::SetItem(std::shared_ptr<LeaderboardModel> item) {
  m_Item = std::move(item);
  ShowRow(m_Item.get());
}

void LeaderboardPopup::OnAwake() {
  SetTitle(LocaleManager::Get("UI_TITLE_11011"));
  m_TabView->Set({LocaleManager::Get("UI_BT_13053"), LocaleManager::Get("UI_BT_13039")});
  m_TabView->OnValueChanged().Subscribe(*this, [this](int index) {
    PlayButtonSound();
    m_Type = static_cast<LeaderboardType>(index);
    Refresh();
  });
  m_Scroller->Feed<LeaderboardCellView>(
      *this, [this] { return std::ssize(m_Items); },
      [this](LeaderboardCellView& cell, int index) { cell.SetItem(m_Items[index]); });
  // Subscribed when a cell is created and not in the feed, where a cell given another item would
  // gain a second subscription and visit twice.
  m_Scroller->OnCellCreated().Subscribe(*this, [this](CellView& cell) {
    static_cast<LeaderboardCellView&>(cell).OnSelect().Subscribe(
        *this, [this](const LeaderboardModel& row) { Visit(row.UserId()); });
  });
  m_Message->SetText(LocaleManager::Get("UI_DESC_12017"));
  m_Login->SetText(LocaleManager::Get("UI_BT_13011"));
  OnTap(m_Login, *this, [this] { SignIn(); });
}

Task<> LeaderboardPopup::Preload() {
  co_await LeaderboardCommand::GetFriendRank();
  co_await LeaderboardCommand::GetWorldRank();
}

void LeaderboardPopup::OnRefresh() {
  const LeaderboardManager::Ranking* ranking = LeaderboardManager::Instance().GetRank(m_Type);
  // A missing ranking counts as an empty one, which brings up the notice and the login button in
  // place of the list. Reload comes last because the feed reads m_Items.
  m_Items = ranking ? *ranking : LeaderboardManager::Ranking();
  m_Message->GetNode().Parent()->SetActive(m_Items.empty());
  m_Login->SetActive(m_Items.empty());
  m_Scroller->SetActive(!m_Items.empty());
  m_Scroller->Reload();
}

Task<> LeaderboardPopup::Visit(int userId) {
  PlayButtonSound();
  SetActive(false);
  co_await PanelManager::Open<UserPlanetPanel>({*this, [userId](UserPlanetPanel& panel) { panel.UserId = userId; }});
  SetActive(true);
}

Task<> LeaderboardPopup::SignIn() {
  SetActive(false);
  co_await FacebookLinkedPopup::Offer();
  // Runs whatever the outcome of the offer; the world ranking stays as it was loaded.
  co_await WhileBusy(LeaderboardCommand::GetFriendRank());
  SetActive(true);
  Refresh();
}

}  // namespace orbit
