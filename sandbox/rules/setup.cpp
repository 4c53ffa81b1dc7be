/*
 * Writes a Setup over a player and leaves what it does not name as it was. The level goes first,
 * since JumpTo replaces the parts, can lower the shields and can add a special planet. Buildings,
 * balances, cards, social state and events follow, so that their requested values stand.
 */
#include "sandbox/rules/setup.h"

#include "sandbox/rules/cards.h"
#include "sandbox/rules/planets.h"
#include "sandbox/rules/social.h"

namespace sandbox {
namespace {

void Build(Call& call, int planet, Planet& parts, const Planet& wanted) {
  // Taking off the stars of the old parts and adding those of the new ones keeps the total in
  // step: parts that go from 6 stars to 10 raise it by 4.
  call.Me.Stars -= call.Tables.Stars(planet, parts);
  for (const auto& [number, part] : wanted) {
    // Without this check, the assignment below would add a part that the planet does not have.
    Require(parts.contains(number), "no such part");
    const int top = call.Tables.Grades(planet, number).size();
    Require(part.Grade >= 0 && part.Grade <= top, "no such grade");
    // Repair refuses finished parts, so a part both finished and broken could never be mended.
    Require(!part.Broken || part.Grade < top, "a finished part cannot be broken");
    parts[number] = part;
  }
  call.Me.Stars += call.Tables.Stars(planet, parts);
}

template <class T>
void Assign(T& field, const std::optional<T>& value) {
  if (value) field = *value;
}

void ApplySocial(Call& call, const Setup& setup) {
  SocialState& social = call.Me.Social;
  // Friends are met only when the platform is new to the player. This runs before the next line so
  // that a requested number of friends replaces them.
  if (setup.Facebook && call.Me.Platforms.insert(Platform::Facebook).second) social::MeetFriends(call);
  if (setup.Friends) social.Friends = social::FirstRivals(call, *setup.Friends);
  if (setup.SpinGifts) social.SpinsWaiting = social::FirstRivals(call, *setup.SpinGifts);
  for (const int card : setup.CardGifts) cards::AddGift(call, call.Server.Rivals.front().Id, card);
  Assign(social.SpinsSent, setup.SpinGiftsSent);
  Assign(social.SpinsCollected, setup.SpinGiftsCollected);
  Assign(social.CardSends, setup.CardSends);
  // Unlike the assignments above, this adds to the invites already accepted.
  social.AcceptedInvites += setup.AcceptedInvites;
}

void ApplyEvents(Call& call, const Setup& setup) {
  EventState& events = call.Me.Events;
  Assign(events.SymbolStep, setup.SymbolStep);
  Assign(events.Symbols, setup.Symbols);
  Assign(events.RaceStars, setup.RaceStars);
  if (setup.DailyRewardDays) events.DailyReward = {.LastDay = call.Today() - 1, .Days = *setup.DailyRewardDays};
  // Either value alone replaces the whole record, and the missing one becomes 0.
  if (setup.CalendarDays || setup.CalendarStreak) {
    events.Calendar = {call.Today() - 1, setup.CalendarDays.value_or(0), setup.CalendarStreak.value_or(0)};
  }
}

}  // namespace

void Apply(Call& call, const Setup& setup) {
  Player& me = call.Me;
  if (setup.Level) planets::JumpTo(call, *setup.Level);
  Build(call, me.Level, me.Parts, setup.Parts);
  for (const auto& [planet, parts] : setup.SpecialPlanets) {
    planets::Own(call, planet);
    Build(call, planet, me.SpecialPlanets.at(planet), parts);
  }
  Assign(me.Coins, setup.Coins);
  Assign(me.Spins, setup.Spins);
  Assign(me.Shields, setup.Shields);
  for (const auto& [card, copies] : setup.Cards) cards::SetCopies(call, card, copies);
  if (setup.AdvertsWatched) {
    me.Adverts = *setup.AdvertsWatched;
    me.AdvertsSince = call.Now;
  }
  // These flags can only be switched on here; a false in the setup does not cancel what is already
  // owed.
  me.IsOwedComebackGift |= setup.ComebackGift;
  me.IsOwedRepairKit |= setup.RepairKit;
  ApplySocial(call, setup);
  ApplyEvents(call, setup);
}

}  // namespace sandbox
