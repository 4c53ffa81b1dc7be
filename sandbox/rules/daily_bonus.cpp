/*
 * Pays coins from one of several shuffled cubes, and from a second one on request. Pick marks the
 * bonus as taken and grants the second chance, PickAgain uses that chance up, and both draw
 * through OpenCube, which saves the shuffled coins for State to report.
 */
#include "sandbox/rules/daily_bonus.h"

#include "sandbox/rules/rewards.h"
#include "sandbox/rules/user.h"

namespace sandbox::daily_bonus {
namespace {

constexpr int kUnlockLevel = 4;

std::vector<int64_t> CoinsOfLevel(Call& call) {
  std::vector<int64_t> coins;
  for (const Json& group : call.Tables.Table("daily_bonus_level_map")) {
    // The first group that reaches the player's level wins, so the order of the table's rows
    // matters. A level above all groups yields no coins.
    if (group.at("max_player_level") < call.Me.Level) continue;
    for (const Json& row : call.Tables.Where("daily_bonus", "daily_bonus_id", group.at("id"))) {
      coins.push_back(row.at("coins"));
    }
    break;
  }
  return coins;
}

Json OpenCube(Call& call) {
  std::vector<int64_t>& coins = call.Me.DailyBonus.Coins = CoinsOfLevel(call);
  const int position = Number(call.Params, "pos");
  Require(position < std::ssize(coins), "no such cube", ErrorCode::BadRequest);
  // This shuffles the saved coins through the reference, so the State in the reply shows the order
  // that the reward came from.
  call.Me.Luck.Shuffle(coins);
  const Json reward = Grant(call, RewardType::Coin, coins[position]);
  return Merged({user::State(call), State(call), {{"reward", Json::array({reward})}}});
}

}  // namespace

Json State(Call& call) {
  const DailyBonusState& bonus = call.Me.DailyBonus;
  const std::vector<int64_t> coins = bonus.TakenAt ? bonus.Coins : CoinsOfLevel(call);
  return {{"coinset", coins}, {"adCoin", bonus.HasChance ? std::ranges::max(coins) : 0}};
}

Json Pick(Call& call) {
  Require(call.Me.Level >= kUnlockLevel, "the daily bonus is still locked");
  Require(!call.Me.DailyBonus.TakenAt, "today's bonus has been taken");
  call.Me.DailyBonus = {.TakenAt = call.Now, .HasChance = true};
  return OpenCube(call);
}

Json PickAgain(Call& call) {
  Require(std::exchange(call.Me.DailyBonus.HasChance, false), "there is no second pick");
  return OpenCube(call);
}

}  // namespace sandbox::daily_bonus
