/*
 * Spends the attacks and raids a player has won, held as bets in BattleState. An attack runs from
 * OfferTarget through PickTarget to Attack, which uses the picked target and sets the bet to 0. A
 * raid is one step against a target and a sum that were chosen beforehand, and it ends by choosing
 * the next. Both pay coins through the minions' boost and report to the symbol event; the rivals
 * themselves are not changed, and a broken part is noted on the player.
 */
#include "sandbox/rules/battle.h"

#include "sandbox/rules/cards.h"
#include "sandbox/rules/events.h"
#include "sandbox/rules/minions.h"
#include "sandbox/rules/planets.h"
#include "sandbox/rules/rewards.h"
#include "sandbox/rules/rivals.h"
#include "sandbox/rules/symbol_event.h"
#include "sandbox/rules/user.h"

namespace sandbox::battle {
namespace {

using symbol_event::Rule;

// The request sends these numbers: 1, 2 and 3.
enum class TargetType { Random = 1, Revenge, Friend };

// Amounts are in the level's coin units, for each spin bet.
constexpr int kHitUnits = 12;
constexpr int kBlockedUnits = 4;
constexpr int kLeastRaidUnits = 20;
constexpr int kMostRaidUnits = 36;
constexpr int kBlockPercent = 30;

bool IsCoins(Hole hole) { return hole == Hole::SmallCoins || hole == Hole::LargeCoins; }

// AttackBet is above 0 just while a won attack is unspent.
void RequireAttack(Call& call) { Require(call.Me.Battle.AttackBet > 0, "no attack has been won"); }

// Three of four spots are dug. The fourth kind is mostly empty, and may be a pack once the player collects cards.
std::vector<Hole> DigHoles(Call& call) {
  // An arranged raid is taken as it stands, without a shuffle or a limit of three holes.
  if (auto arranged = TakeFirst(call.Server.Arranged.Raids)) return *arranged;
  const std::vector<Hole> rare = {Hole::Nothing, Hole::BronzePack, Hole::SapphirePack, Hole::RoyalPack};
  // The weights add up to 100, so they read as percentages. Below the unlock level the fourth is
  // empty and no luck is drawn for it.
  const Hole fourth = call.Me.Level >= cards::kUnlockLevel ? rare[call.Me.Luck.Weighted({55, 30, 12, 3})] : rare[0];
  std::vector<Hole> holes = {Hole::SmallCoins, Hole::SmallCoins, Hole::LargeCoins, fourth};
  call.Me.Luck.Shuffle(holes);
  // The spot left undug is whichever the shuffle put last. The raid yields coins alone when that
  // is the fourth kind.
  holes.pop_back();
  return holes;
}

// The two small holes and the large one together make up the stake: of 1000 they pay 250, 250 and
// 500. Division drops fractions. The default case pays a pack, so the caller must keep
// Hole::Nothing out.
Json Loot(Call& call, Hole hole, int64_t stake) {
  switch (hole) {
    case Hole::SmallCoins: return Grant(call, RewardType::Coin, stake / 4);
    case Hole::LargeCoins: return Grant(call, RewardType::Coin, stake / 2);
    case Hole::BronzePack: return Grant(call, RewardType::CardPack, 1, "cp1");
    case Hole::SapphirePack: return Grant(call, RewardType::CardPack, 1, "cp2");
    default: return Grant(call, RewardType::CardPack, 1, "cp3");
  }
}

}  // namespace

void ChooseRaidTarget(Call& call) {
  BattleState& battle = call.Me.Battle;
  // The previous target is passed over, so two raids in a row do not hit the same rival.
  battle.RaidTarget = rivals::AnyBut(call, battle.RaidTarget).Id;
  // The sum is fixed now, at the present level, so that RaidTarget can show what the raid will be
  // worth. With DefaultCoins at 1000 it lies between 20000 and 36000.
  battle.RaidCoins = call.Level().DefaultCoins * call.Me.Luck.Between(kLeastRaidUnits, kMostRaidUnits);
}

Json RaidTarget(Call& call) {
  Json target = rivals::WithPlanet(call, call.Me.Battle.RaidTarget);
  target["user"]["coin"] = call.Me.Battle.RaidCoins;
  return {{"raidTarget", target}};
}

Json OfferTarget(Call& call) {
  RequireAttack(call);
  BattleState& battle = call.Me.Battle;
  // An offer once made is repeated when asked for again; a new one avoids the current raid target.
  if (!battle.Offered) battle.Offered = rivals::AnyBut(call, battle.RaidTarget).Id;
  return {{"user", rivals::Profile(call, battle.Offered)}};
}

Json PickTarget(Call& call) {
  RequireAttack(call);
  BattleState& battle = call.Me.Battle;
  const auto type = static_cast<TargetType>(Number(call.Params, "type"));
  const int target = Number(call.Params, "tuno");
  // The type must fit the player named: the one offered, one of the revenges or a friend. Any
  // other type number meets no condition and is refused.
  Require((type == TargetType::Random && target == battle.Offered) ||
              (type == TargetType::Revenge && std::ranges::count(battle.Revenges, target)) ||
              (type == TargetType::Friend && call.Me.Social.Friends.contains(target)),
          "that player is no such target");
  battle.Picked = target;
  return rivals::WithPlanet(call, target);
}

Json Attack(Call& call) {
  RequireAttack(call);
  BattleState& battle = call.Me.Battle;
  Require(battle.Picked != 0, "no target has been picked");
  const Rival& target = rivals::Find(call, battle.Picked);
  const int part = Number(call.Params, "ppid");
  Require(std::ranges::count(planets::Unfinished(call, target.Level, target.Parts), part),
          "that part cannot be attacked");

  // An arranged outcome replaces the roll, so the player's luck does not advance.
  const auto arranged = TakeFirst(call.Server.Arranged.BlockedAttacks);
  const bool blocked = arranged ? *arranged : call.Me.Luck.Chance(kBlockPercent);
  // The checks are behind us, and zeroing the bet here makes a second Attack fail in
  // RequireAttack.
  const int bet = std::exchange(battle.AttackBet, 0);
  if (!blocked) battle.BrokenParts[target.Id] = part;
  // A revenge is used up even when the attack is blocked.
  std::erase(battle.Revenges, target.Id);

  // With DefaultCoins at 1000 and a bet of 3, a hit is worth 36000 and a blocked attack 12000
  // before the boost.
  const int64_t coins = call.Level().DefaultCoins * (blocked ? kBlockedUnits : kHitUnits) * bet;
  const Json loot = Grant(call, RewardType::Coin, minions::Boosted(call, minions::Skill::Attack, coins));
  symbol_event::Earn(call, blocked ? Rule::BlockedAttack : Rule::SuccessfulAttack, bet);
  return Merged(
      {user::State(call), events::State(call), {{"attack", {{"result", !blocked}, {"reward", Json::array({loot})}}}}});
}

Json Revenges(Call& call) {
  Json list = Json::array();
  for (const int rival : call.Me.Battle.Revenges) list.push_back({{"user", rivals::Profile(call, rival)}});
  return list;
}

Json Raid(Call& call) {
  // The bet may be cleared ahead of the check because a refusal undoes the command's changes.
  const int bet = std::exchange(call.Me.Battle.RaidBet, 0);
  Require(bet > 0, "no raid has been won");
  const int64_t stake = minions::Boosted(call, minions::Skill::Raid, call.Me.Battle.RaidCoins * bet);
  const std::vector<Hole> holes = DigHoles(call);
  Json rewards = Json::array();
  for (const Hole hole : holes) {
    // An empty hole stays in "result" but adds no reward, so the two lists can differ in length.
    if (hole != Hole::Nothing) rewards.push_back(Loot(call, hole, stake));
  }
  symbol_event::Earn(call, std::ranges::all_of(holes, IsCoins) ? Rule::PerfectRaid : Rule::OtherRaid, bet);
  // This must follow the loot, which is based on the old RaidCoins, and precede the reply, which
  // shows the next target.
  ChooseRaidTarget(call);
  return Merged(
      {user::State(call), events::State(call), RaidTarget(call), {{"raid", {{"result", holes}, {"reward", rewards}}}}});
}

}  // namespace sandbox::battle
