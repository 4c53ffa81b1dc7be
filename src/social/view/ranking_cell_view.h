// Base of the rows of every ranking: place, picture, name and stars, on a background that marks the player's own.
#pragma once

#include "engine/ui/scroll_list.h"

namespace orbit {

class BackgroundView;
class ComponentGroup;
class LeaderboardModel;
class ProfileView;
class RankView;

class RankingCellView : public CellView {
 public:
  static constexpr float kSize = 150;

 protected:
  // `room` is left free at the right end.
  void BuildRow(float room = 0);
  // Null leaves the row empty.
  void ShowRow(const LeaderboardModel* item);

 private:
  BackgroundView* m_BackgroundView = nullptr;
  RankView* m_RankView = nullptr;
  ProfileView* m_ProfileView = nullptr;
  Label* m_UserName = nullptr;
  ComponentGroup* m_Star = nullptr;
};

}  // namespace orbit
