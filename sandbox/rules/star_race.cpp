/*
 * Ranks the stars that the player gains in one race window against totals made up for the
 * simulated players. Score adds stars while a race runs. When a new window opens, CatchUp has
 * Finish keep the old rank in UnpaidRank, and PayFinishedRace pays it once while a race is
 * running.
 */
#include "sandbox/rules/star_race.h"

#include "sandbox/rules/events.h"
#include "sandbox/rules/rewards.h"
#include "sandbox/rules/rivals.h"
#include "sandbox/rules/social.h"
#include "sandbox/rules/user.h"

namespace sandbox::star_race {
namespace {

constexpr int kMostRivalStars = 60;
constexpr int kAnyRank = 0;

// Each simulated player gathers a total of their own, evenly over a day.
int RivalStars(Call& call, const Rival& rival) {
  const int64_t window = call.Me.Events.RaceWindow;
  // The total is worked out anew from the window and the rival's id, so nothing is stored. With a
  // total of 40, a quarter of a day gives 1 + 10 = 11 stars, and from a full day on it stays at
  // 41.
  const int total = Dice::For(window, rival.Id).Between(1, kMostRivalStars);
  return 1 + total * std::clamp<int64_t>(call.Now - window, 0, kDay) / kDay;
}

int Rank(Call& call) {
  const int stars = call.Me.Events.RaceStars;
  // Rank 0 means unranked. Equals do not push the player down: against 12, 10 and 10 stars, a
  // player with 10 is second.
  if (stars == 0) return 0;
  return 1 +
         std::ranges::count_if(call.Server.Rivals, [&](const Rival& rival) { return RivalStars(call, rival) > stars; });
}

}  // namespace

void CatchUp(Call& call) {
  EventState& state = call.Me.Events;
  const auto event = events::FirstOpen(call, EventKind::StarRace);
  if (!event || event->Start == state.RaceWindow) return;
  // This must come before the new RaceWindow is stored, because the rivals' stars that decide the
  // rank are computed from the old one.
  if (state.RaceWindow) Finish(call);
  state.RaceWindow = event->Start;
}

void Score(Call& call, int stars) {
  if (events::Running(call, EventKind::StarRace)) call.Me.Events.RaceStars += stars;
}

void Finish(Call& call) {
  // A player without stars has no rank, and one still unpaid from before is then kept.
  if (const int rank = Rank(call)) call.Me.Events.UnpaidRank = rank;
  call.Me.Events.RaceStars = 0;
}

bool PayFinishedRace(Call& call) {
  const auto event = events::Running(call, EventKind::StarRace);
  if (!event || !call.Me.Events.UnpaidRank) return false;
  const int rank = std::exchange(call.Me.Events.UnpaidRank, 0);
  auto rows = events::Rows(call, "event_star_race", *event, "rank", rank);
  // A rank without rows of its own is paid by the rows for rank 0.
  if (rows.empty()) rows = events::Rows(call, "event_star_race", *event, "rank", kAnyRank);
  Push(call.Extra, "starrace", GrantRows(call, rows), {{"eid", event->Id}, {"rank", rank}});
  return true;
}

Json State(Call& call) {
  if (!events::FirstOpen(call, EventKind::StarRace)) return Json::object();
  return {{"starRank", Rank(call)}};
}

Json Ranking(Call& call) {
  const auto event = events::Running(call, EventKind::StarRace);
  Require(event.has_value(), "no star race is running");
  std::vector<Json> profiles;
  if (const int stars = call.Me.Events.RaceStars) profiles.push_back(Merged({user::Profile(call), {{"star", stars}}}));
  for (const Rival& rival : call.Server.Rivals) {
    profiles.push_back(Merged({rivals::Profile(call, rival.Id), {{"star", RivalStars(call, rival)}}}));
  }
  return {{"eventId", event->Id}, {"rank", {{"list", social::Ranked(std::move(profiles))}}}, {"starRank", Rank(call)}};
}

}  // namespace sandbox::star_race
