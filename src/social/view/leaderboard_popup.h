// The star rankings of the player's friends and of the world. A row leads to that player's planet.
#pragma once

#include "social/model/leaderboard_manager.h"
#include "social/view/ranking_cell_view.h"
#include "ui/windows/popup.h"

namespace orbit {

class TabView;

class LeaderboardCellView : public RankingCellView {
 public:
  void SetItem(std::shared_ptr<LeaderboardModel> item);
  // The player's own row tells nothing.
  const Signal<const LeaderboardModel&>& OnSelect() const { return m_Select; }

 private:
  void Build() override;
  void Awake() override;

  Button* m_Button = nullptr;
  std::shared_ptr<LeaderboardModel> m_Item;
  Signal<const LeaderboardModel&> m_Select;
};

class LeaderboardPopup : public Popup<LeaderboardPopup> {
  void Build() override;
  void OnAwake() override;
  Task<> Preload() override;
  void OnRefresh() override;
  Task<> Visit(int userId);
  Task<> SignIn();

  TabView* m_TabView = nullptr;
  ScrollList* m_Scroller = nullptr;
  Label* m_Message = nullptr;
  ExpandButton* m_Login = nullptr;
  LeaderboardType m_Type = LeaderboardType::FRIENDS;
  LeaderboardManager::Ranking m_Items;
};

}  // namespace orbit
