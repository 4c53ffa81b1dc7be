/*
 * Sends the event requests and copies their results into the managers that hold the state. The two
 * claims share one mirror, while the star race also turns its reply into a ranking for the caller.
 */
#include "event/model/event_command.h"

#include "card/model/card_command.h"
#include "event/model/event_manager.h"
#include "network/network_manager.h"
#include "slot/model/user_manager.h"

namespace orbit::EventCommand {

namespace {

// One claim may touch the player's record, the card album and the event itself, so the same result
// goes to all three.
void MirrorClaim(const Json& result) {
  UserManager::Instance().Set(result, true);
  CardCommand::MirrorAlbum(result);
  EventManager::Instance().Set(result);
}

}  // namespace

Task<> GetDailyReward() { co_await NetworkManager::Instance().Request(5001, nullptr, MirrorClaim); }

Task<> GetRewardCalendar() { co_await NetworkManager::Instance().Request(5002, nullptr, MirrorClaim); }

Task<StarRaceRanking> GetStarRace() {
  const Json reply = co_await NetworkManager::Instance().Request(
      5003, nullptr, [](const Json& result) { EventManager::Instance().Set(result); });
  const int eventId = ToObject<int>(reply, "eventId");
  StarRaceRanking ranking;
  // Each entry carries the event's id, which the reply gives only once.
  for (const LeaderboardEntity& entity : ReadRankedUsers(Require<Json>(reply, "rank"))) {
    ranking.push_back(std::make_shared<EventStarRaceRankModel>(eventId, entity));
  }
  co_return ranking;
}

}  // namespace orbit::EventCommand
