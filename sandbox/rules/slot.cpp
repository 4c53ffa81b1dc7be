/*
 * Plays one spin of the slot machine, from the bet to the reply. Spin takes the bet, picks a
 * pay-table line, builds three reels around it and pays its reward, then earns event symbols and
 * settles a finished star race. The line decides the win, and only event symbols are counted from
 * the reels. The player's state is read last, so that the reply includes what was just paid.
 */
#include "sandbox/rules/slot.h"

#include "sandbox/rules/battle.h"
#include "sandbox/rules/events.h"
#include "sandbox/rules/rewards.h"
#include "sandbox/rules/star_race.h"
#include "sandbox/rules/symbol_event.h"
#include "sandbox/rules/user.h"

namespace sandbox::slot {
namespace {

// The reply's "reel" list sends these as plain numbers, so changing their order changes what the
// client receives.
enum Symbol { SmallCoin = 1, BigCoin, Shield, Attack, Raid, Spins, EventSymbol, Blank };

struct Line {
  std::string_view Key;
  int Weight;
  Symbol Shown;
  int Matches;
  int CoinTenths;  // Of the level's coin unit, for each spin bet.
};

const std::vector<Line> kPayTable = {
    {"sCo1", 190, SmallCoin, 1, 2}, {"sCo2", 120, SmallCoin, 2, 5},   {"sCo3", 50, SmallCoin, 3, 30},
    {"bCo1", 120, BigCoin, 1, 5},   {"bCo2", 70, BigCoin, 2, 12},     {"bCo3", 30, BigCoin, 3, 100},
    {"shield", 50, Shield, 3, 0},   {"attack", 80, Attack, 3, 0},     {"raid", 55, Raid, 3, 0},
    {"spin", 18, Spins, 3, 0},      {"event", 30, EventSymbol, 3, 0}, {"none", 200, Blank, 0, 0},
};

// By the number of the spin: a new player meets every kind of win early and can afford the first planet.
const std::map<int, std::string_view> kBeginnersLuck = {{2, "bCo3"},  {5, "attack"}, {8, "shield"},  {12, "raid"},
                                                        {17, "spin"}, {24, "bCo3"},  {30, "attack"}, {38, "raid"}};

constexpr int kHighestPlainBet = 3;
constexpr int kSpinsWon = 10;

const Line* FindLine(std::string_view key) {
  const auto line = std::ranges::find(kPayTable, key, &Line::Key);
  return line == kPayTable.end() ? nullptr : &*line;
}

// Bets up to 3 need only the spins to pay for them. A higher one needs a super_bet row for exactly
// that bet, and strictly more spins than its min_spins: if that is 100, a player with 100 is
// refused and one with 101 may bet. The spins are taken after the checks.
void TakeBet(Call& call, int bet) {
  Require(bet > 0, "a bet is at least 1", ErrorCode::BadRequest);
  Require(bet <= call.Me.Spins, "not enough spins", ErrorCode::CannotPay);
  if (bet > kHighestPlainBet) {
    const Json* row = call.Tables.Find("super_bet", "multiple_bet", bet);
    Require(row && row->at("min_spins") < call.Me.Spins, "that bet is not on offer");
  }
  call.Me.Spins -= bet;
}

// A key in the request comes first, then the arranged queue, then the beginner's luck of level 1,
// then chance. The queue is left alone when the request names a key. Forced spins are counted too,
// so one that falls on spin 2 uses up that beginner's win.
const Line& ChooseLine(Call& call, bool hasEventSymbol) {
  const int number = ++call.Me.SpinsPlayed;
  std::string forced = OptionalText(call.Params, "id");
  if (forced.empty()) forced = TakeFirst(call.Server.Arranged.Spins).value_or("");
  if (!forced.empty()) {
    Require(IsPayTableKey(forced), "no such pay-table key", ErrorCode::BadRequest);
    // Without the event the client's reels have no such symbol to stop on.
    return *FindLine(forced == "event" && !hasEventSymbol ? "none" : forced);
  }
  if (call.Me.Level == 1 && kBeginnersLuck.contains(number)) return *FindLine(kBeginnersLuck.at(number));

  std::vector<int> weights;
  // The drawn index is applied to kPayTable itself, so a line that cannot win gets weight 0
  // instead of being left out.
  for (const Line& line : kPayTable) weights.push_back(line.Shown == EventSymbol && !hasEventSymbol ? 0 : line.Weight);
  return kPayTable[call.Me.Luck.Weighted(weights)];
}

// The reels beside the match show no coins, and never three of a kind.
std::vector<Symbol> ChooseReels(Dice& luck, const Line& line, bool hasEventSymbol) {
  // There are two of each, so even "none", which takes all three reels from here, cannot show a
  // triple.
  std::vector<Symbol> others = {Shield, Shield, Attack, Attack, Raid, Raid, Spins, Spins};
  if (hasEventSymbol) others.insert(others.end(), 2, EventSymbol);
  luck.Shuffle(others);
  std::vector<Symbol> reels(line.Matches, line.Shown);
  reels.insert(reels.end(), others.begin(), others.begin() + (3 - line.Matches));
  luck.Shuffle(reels);
  return reels;
}

Json PayLine(Call& call, const Line& line, int bet) {
  Json rewards = Json::array();
  if (line.CoinTenths > 0) {
    rewards.push_back(Grant(call, RewardType::Coin, call.Level().DefaultCoins * line.CoinTenths / 10 * bet));
  } else if (line.Shown == Spins) {
    rewards.push_back(Grant(call, RewardType::Spin, kSpinsWon * bet));
  } else if (line.Shown == Shield) {
    // Shields beyond the level's limit turn into spins, one for one: at bet 3 with room for one,
    // the player gets 1 shield and 2 spins.
    const int fitting = std::clamp(call.Level().MaxShields - call.Me.Shields, 0, bet);
    if (fitting > 0) rewards.push_back(Grant(call, RewardType::Shield, fitting));
    if (fitting < bet) rewards.push_back(Grant(call, RewardType::Spin, bet - fitting));
  }
  BattleState& battle = call.Me.Battle;
  // Both bets are written on every spin, so an attack or raid left over from the spin before is
  // replaced.
  battle.AttackBet = line.Shown == Attack ? bet : 0;
  battle.RaidBet = line.Shown == Raid ? bet : 0;
  battle.Offered = battle.Picked = 0;
  return rewards;
}

}  // namespace

bool IsPayTableKey(std::string_view key) { return FindLine(key) != nullptr; }

Json Spin(Call& call) {
  const int bet = Number(call.Params, "bet");
  TakeBet(call, bet);
  const bool hasEventSymbol = symbol_event::IsCollecting(call);
  const Line& line = ChooseLine(call, hasEventSymbol);
  const std::vector<Symbol> reels = ChooseReels(call.Me.Luck, line, hasEventSymbol);
  Json rewards = PayLine(call, line, bet);

  using symbol_event::Rule;
  // Event symbols can also stand beside a coin match, so one spin may pay both coins and symbols.
  if (const auto shown = std::ranges::count(reels, EventSymbol)) {
    const Rule rule = shown == 1 ? Rule::OneSymbol : shown == 2 ? Rule::TwoSymbols : Rule::ThreeSymbols;
    rewards.push_back(Grant(call, RewardType::Symbol, symbol_event::Earn(call, rule, bet)));
  }
  const bool paidRace = star_race::PayFinishedRace(call);

  Json result = Merged({user::State(call), battle::RaidTarget(call), events::State(call)});
  result["slot"] = {{"reel", reels}, {"type", line.Key}, {"reward", rewards}};
  if (paidRace) result.erase("starRank");  // It would replace the final rank that the reward's panel shows.
  return result;
}

}  // namespace sandbox::slot
