/*
 * Keeps the player's minions, their meals and their training, and works out the extra loot of the
 * current one. Choose, Feed and UsePotion take the minion from the request through NamedMinion,
 * which refuses one that is not owned. The commands change the saved state first and then answer
 * with State.
 */
#include "sandbox/rules/minions.h"

#include "sandbox/rules/user.h"

namespace sandbox::minions {
namespace {

constexpr int kUnlockedByLevel = 0;
constexpr int64_t kMealLasts = 4 * kHour;
constexpr int kPotionExperience = 50;
constexpr int kExperiencePerLevel = 100;
constexpr int kHighestLevel = 10;
constexpr int kBoostPercentPerLevel = 5;

// An owned minion never qualifies again, which keeps Unlock from overwriting a trained one with a
// fresh entry. The row's type decides whether unlock_id is a player level or a completed
// collection.
bool CanUnlock(Call& call, const Json& row) {
  const int requirement = row.at("unlock_id");
  return !call.Me.Minions.Owned.contains(row.at("id")) &&
         (row.at("unlcok_type") == kUnlockedByLevel ? call.Me.Level >= requirement
                                                    : call.Me.CompletedCollections.contains(requirement));
}

int NamedMinion(Call& call) {
  const int id = Number(call.Params, "mid");
  Require(call.Me.Minions.Owned.contains(id), "that minion is not the player's");
  return id;
}

}  // namespace

int64_t Boosted(Call& call, Skill skill, int64_t coins) {
  const MinionState& minions = call.Me.Minions;
  if (!minions.Current || call.Tables.Row("minion", minions.Current).at("skill_type") != skill) return coins;
  const Minion& minion = minions.Owned.at(minions.Current);
  // Each level adds 5 percent, rounded down: 1,010 coins at level 3 gain 151 and become 1,161. The
  // minion stops counting at the very moment FedUntil is reached.
  return call.Now < minion.FedUntil ? coins + coins * minion.Level * kBoostPercentPerLevel / 100 : coins;
}

Json State(Call& call) {
  const MinionState& minions = call.Me.Minions;
  Json owned = Json::array();
  for (const auto& [id, minion] : minions.Owned) {
    owned.push_back({{"mid", id}, {"level", minion.Level}, {"exp", minion.Experience}, {"btTime", minion.FedUntil}});
  }
  Json available = Json::array();
  for (const Json& row : call.Tables.Table("minion")) {
    if (CanUnlock(call, row)) available.push_back(row.at("id"));
  }
  return {{"minion",
           {{"mid", minions.Current},
            {"ffTime", minions.FreeMealAt},
            {"foodCnt", minions.Snacks},
            {"expCnt", minions.Potions},
            {"list", owned},
            {"reward", available}}}};
}

Json Unlock(Call& call) {
  const int id = Number(call.Params, "mid");
  Require(CanUnlock(call, call.Tables.Row("minion", id)), "that minion cannot be unlocked");
  call.Me.Minions.Owned[id] = {};
  if (!call.Me.Minions.Current) call.Me.Minions.Current = id;
  return State(call);
}

Json Choose(Call& call) {
  call.Me.Minions.Current = NamedMinion(call);
  return State(call);
}

Json Feed(Call& call) {
  MinionState& minions = call.Me.Minions;
  Minion& minion = minions.Owned.at(NamedMinion(call));
  const std::string food = Text(call.Params, "type");
  if (food == "SNACK") {
    Require(minions.Snacks-- > 0, "no snack is left", ErrorCode::CannotPay);
  } else {
    Require(food == "FEED", "no such food", ErrorCode::BadRequest);
    Require(call.Now >= minions.FreeMealAt + kDay, "the free meal comes once a day");
    minions.FreeMealAt = call.Now;
  }
  // A meal adds to what is left of the last one: 2 hours left become 6, while a hungry minion gets
  // 4 hours from now.
  minion.FedUntil = std::max(minion.FedUntil, call.Now) + kMealLasts;
  return State(call);
}

Json UsePotion(Call& call) {
  Minion& minion = call.Me.Minions.Owned.at(NamedMinion(call));
  Require(minion.Level < kHighestLevel, "that minion is fully trained");
  Require(call.Me.Minions.Potions-- > 0, "no potion is left", ErrorCode::CannotPay);
  minion.Experience += kPotionExperience;
  // A potion gives 50 and a level takes 100, so one check is enough, as no potion can bring two
  // levels. The star gained here is why the reply includes the user state.
  if (minion.Experience >= kExperiencePerLevel) {
    minion.Experience -= kExperiencePerLevel;
    ++minion.Level;
    ++call.Me.Stars;
  }
  return Merged({user::State(call), State(call)});
}

}  // namespace sandbox::minions
