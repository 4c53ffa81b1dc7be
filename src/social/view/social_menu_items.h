// The side menu's entries for the news, the gift box, invitations and the leaderboard.
#pragma once

#include "ui/widgets/menu_item.h"

namespace orbit {

class NewsMenuItem : public MenuItem {
 public:
  NewsMenuItem() : MenuItem("icon/news") {}

 private:
  void Start() override;
};

class GiftMenuItem : public MenuItem {
 public:
  GiftMenuItem() : MenuItem("icon/gift") {}

 private:
  void Start() override;
};

class InviteMenuItem : public MenuItem {
 public:
  InviteMenuItem() : MenuItem("icon/friends") {}

 private:
  void Start() override;
};

class LeaderboardMenuItem : public MenuItem {
 public:
  LeaderboardMenuItem() : MenuItem("icon/trophy") {}

 private:
  void Start() override;
};

}  // namespace orbit
