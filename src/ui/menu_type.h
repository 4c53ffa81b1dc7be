// The screens of the game, and the three layers of the game screen among them.
#pragma once

namespace orbit {

enum class MenuType {
  MAIN,
  PLANET,
  SPECIAL_PLANET,
  SHOP,
  CARD_COLLECTION,
  MINION,
  DAILY_BONUS,
  NEWS,
  GIFT,
  INVITE,
  ACHIEVEMENTS,
  LEADERBOARD,
  SETTING,
};

}  // namespace orbit
