/*
 * Turns the text of a request into a player's command and its outcome into a reply. Answer parses
 * the envelope, opens a transaction and hands over to Execute, which finds the caller by token or
 * session, loads the player, runs the command from kCommands and saves. A Refusal thrown on the
 * way skips the commit and becomes the reply's error. None of this takes the world's mutex: Handle
 * holds it around the whole request.
 */
#include "sandbox/core/commands.h"

#include "sandbox/rules/account.h"
#include "sandbox/rules/attendance.h"
#include "sandbox/rules/battle.h"
#include "sandbox/rules/cards.h"
#include "sandbox/rules/cheats.h"
#include "sandbox/rules/daily_bonus.h"
#include "sandbox/rules/minions.h"
#include "sandbox/rules/planets.h"
#include "sandbox/rules/shop.h"
#include "sandbox/rules/slot.h"
#include "sandbox/rules/social.h"
#include "sandbox/rules/star_race.h"
#include "sandbox/rules/user.h"

namespace sandbox {
namespace {

constexpr int kFirstContact = 1000;
constexpr int kGameSignIn = 1001;
constexpr int kDeepestRequest = 8;

const std::map<int, Json (*)(Call&)> kCommands = {
    {kGameSignIn, account::SignIn},
    {1002, account::Link},
    {1102, user::ChangePicture},
    {1103, social::Friends},
    {1104, social::Visit},
    {1106, social::Invite},
    {1107, social::SendSpin},
    {1108, social::SendAllSpins},
    {1109, social::WaitingSpins},
    {1110, social::CollectSpin},
    {1111, social::CollectAllSpins},
    {1112, user::ChangeLanguage},
    {1113, user::RewardAdvert},
    {1201, planets::Upgrade},
    {1202, planets::Repair},
    {1203, planets::Complete},
    {1204, planets::SpecialPlanets},
    {1301, cards::State},
    {1302, cards::State},
    {1303, cards::SearchFriends},
    {1304, cards::Send},
    {1305, cards::Gifts},
    {1306, cards::Collect},
    {1307, cards::CollectAll},
    {1401, minions::State},
    {1402, minions::Unlock},
    {1403, minions::Choose},
    {1404, minions::Feed},
    {1405, minions::UsePotion},
    {1601, daily_bonus::Pick},
    {1602, daily_bonus::PickAgain},
    {1603, daily_bonus::State},
    {1701, battle::OfferTarget},
    {1702, battle::PickTarget},
    {1703, battle::Attack},
    {1704, battle::Revenges},
    {1801, battle::Raid},
    {1901, shop::State},
    {1903, shop::Redeem},
    {1904, shop::BuyWithCoins},
    {5001, attendance::CollectDailyReward},
    {5002, attendance::CollectCalendar},
    {5003, star_race::Ranking},
    {9001, slot::Spin},
    {9002, social::News},
    {9003, social::WorldRanking},
    {9005, account::Time},
    {9006, social::FriendRanking},
    {9991, cheats::AddSpins},
    {9992, cheats::AddCoins},
    {9994, cheats::ResetDailyBonus},
    {9995, cheats::AddSpecialPlanet},
    {10000, cheats::ResetDailyReward},
    {10001, cheats::ResetCalendar},
    {10003, cheats::SetLevel},
};

// A client that missed a reply would ask for the impossible again and again, so these refusals say how things stand.
const std::map<int, Json (*)(Call&)> kStateWithRefusal = {
    {1201, planets::StateWithUser},
    {1202, planets::StateWithUser},
    {1601, user::State},
    {9001, user::State},
};

// Catches the refusal by reference and rethrows the same object, so that the state attached here
// reaches Answer.
Json Run(Call& call, int method) {
  try {
    return kCommands.at(method)(call);
  } catch (Refusal& refusal) {
    if (kStateWithRefusal.contains(method)) {
      // The command may have altered call.Me before it refused. Execute saves that copy only after
      // Run returns, so a fresh load gives the player without those half-made changes. It has to
      // catch up again, as the stored state dates from the last save.
      Call untouched(call.Server, call.Server.Players.Load(call.Me.Id));
      user::CatchUp(untouched);
      refusal.State = kStateWithRefusal.at(method)(untouched);
    }
    throw;
  }
}

Json ParseRequest(std::string_view body) {
  // Checked during parsing, so a deep body is dropped before it is read to the end. The root has
  // depth 0 and its members depth 1: a number inside eight nested containers passes, one inside
  // nine is refused.
  const auto shallow = [](int depth, Json::parse_event_t, Json&) {
    Require(depth <= kDeepestRequest, "the request is nested too deeply", ErrorCode::BadRequest);
    return true;
  };
  // Without exceptions, malformed text yields a discarded value. That is no object either, so the
  // next check covers both cases.
  Json request = Json::parse(body, shallow, /*allow_exceptions=*/false);
  Require(request.is_object(), "the request is not a JSON object", ErrorCode::BadRequest);
  return request;
}

Json Execute(World& world, Endpoint endpoint, const Json& request) {
  const int method = Number(request, "method");
  const Json params = request.value("params", Json());
  // Answered before any caller is looked up, since the client has no session yet. It is also the
  // one method that the Entry endpoint accepts.
  if (method == kFirstContact) {
    return {{"result", endpoint == Endpoint::Entry ? account::ServerInfo(world) : account::Identify(world, params)}};
  }
  Require(endpoint == Endpoint::Game && kCommands.contains(method), "unknown method", ErrorCode::UnknownMethod);

  // Signing in presents the token among the parameters. Every other command relies on the session
  // in the envelope.
  const auto caller = method == kGameSignIn ? world.Players.Owner(KeyKind::Token, Text(params, "tokn"))
                                            : world.Players.Owner(KeyKind::Session, OptionalText(request, "sess"));
  Require(caller.has_value(), "not signed in", ErrorCode::BadSession);

  Call call(world, world.Players.Load(*caller), params);
  // Arrive comes before CatchUp, so it still sees the player as last saved.
  if (method == kGameSignIn) account::Arrive(call);
  user::CatchUp(call);
  Json reply = {{"result", Run(call, method)}};
  if (call.HaveCardsChanged) reply["result"].update(cards::State(call));
  if (!call.Extra.empty()) reply["extra"] = call.Extra;
  // Saved last, so that changes made while the reply was put together are kept too.
  world.Players.Save(call.Me);
  return reply;
}

}  // namespace

Json Answer(World& world, Endpoint endpoint, std::string_view body) {
  Json reply;
  try {
    const Json request = ParseRequest(body);
    // Copied before anything else can be refused, so that errors carry the id as well. Only a body
    // that ParseRequest refuses gets a reply without one.
    reply["id"] = OptionalText(request, "id");
    if (!world.Arranged.Maintenance.empty()) {
      reply["mainte"] = {{"msg", world.Arranged.Maintenance}};
      return reply;
    }
    Store::Transaction transaction(world.Players);
    const Json outcome = Execute(world, endpoint, request);
    transaction.Commit();
    // Merged after the commit, so a result is never reported that the store failed to keep.
    // Exceptions other than Refusal pass through to Handle.
    reply.update(outcome);
  } catch (const Refusal& refusal) {
    reply["error"] = {{"code", refusal.Code}, {"message", refusal.what()}};
    if (!refusal.State.is_null()) reply["result"] = refusal.State;
  }
  return reply;
}

}  // namespace sandbox
