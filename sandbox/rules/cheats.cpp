/*
 * Changes the calling player directly, without a price, and answers with the state that each
 * change touches. Spins and coins go through Grant, planets and levels through the planets rules,
 * and both attendance resets through Reopen.
 */
#include "sandbox/rules/cheats.h"

#include "sandbox/rules/cards.h"
#include "sandbox/rules/events.h"
#include "sandbox/rules/minions.h"
#include "sandbox/rules/planets.h"
#include "sandbox/rules/rewards.h"
#include "sandbox/rules/user.h"

namespace sandbox::cheats {
namespace {

constexpr int kSpins = 100;
constexpr int64_t kCoins = 10'000'000;

// The min leaves an older LastDay as it is, so a second call on the same day changes nothing: with
// today 20, a LastDay of 20 becomes 19 and stays 19.
Json Reopen(Call& call, Attendance& record) {
  record.LastDay = std::min(record.LastDay, call.Today() - 1);
  return Merged({user::State(call), events::State(call)});
}

}  // namespace

Json AddSpins(Call& call) {
  Grant(call, RewardType::Spin, kSpins);
  return user::State(call);
}

Json AddCoins(Call& call) {
  Grant(call, RewardType::Coin, kCoins);
  return user::State(call);
}

Json ResetDailyBonus(Call& call) {
  call.Me.DailyBonus = {};
  return user::State(call);
}

Json AddSpecialPlanet(Call& call) {
  planets::Own(call, Number(call.Params, "pid"));
  return Merged({planets::SpecialPlanets(call), cards::State(call)});
}

Json ResetDailyReward(Call& call) { return Reopen(call, call.Me.Events.DailyReward); }

Json ResetCalendar(Call& call) { return Reopen(call, call.Me.Events.Calendar); }

Json SetLevel(Call& call) {
  planets::JumpTo(call, Number(call.Params, "level"));
  return Merged({planets::StateWithUser(call), minions::State(call)});
}

}  // namespace sandbox::cheats
