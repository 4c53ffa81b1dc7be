/*
 * Brings the player's record up to date with the clock and describes it to the client. CatchUp
 * refills spins, ends daily limits and lets the events and the shop follow; the commands then work
 * on a current record. Profile holds the public fields, and State adds the private ones to it.
 */
#include "sandbox/rules/user.h"

#include <fmt/format.h>

#include "sandbox/core/encoding.h"
#include "sandbox/rules/rewards.h"
#include "sandbox/rules/shop.h"
#include "sandbox/rules/social.h"
#include "sandbox/rules/star_race.h"
#include "sandbox/rules/symbol_event.h"

namespace sandbox::user {
namespace {

// Two of the record's times are sent nine hours ahead of UTC, and the client takes the hours off again.
constexpr int64_t kZoneShift = 9 * kHour;
constexpr int64_t kRefillPeriod = kHour;
constexpr int kAdvertsADay = 8;
constexpr int kAdvertSpins = 3;

// Only whole hours are paid, and RefillStart moves on by just those. After 2.5 hours at 5 spins an
// hour, 30 spins of at most 50 become 40, and the half hour still counts. Spins above the maximum
// are not cut.
void RefillSpins(Call& call) {
  Player& me = call.Me;
  const LevelRow& level = call.Level();
  if (me.Spins < level.MaxSpins) {
    const int64_t periods = std::max<int64_t>(0, call.Now - me.RefillStart) / kRefillPeriod;
    me.Spins = std::min<int64_t>(level.MaxSpins, me.Spins + periods * level.ChargeSpins);
    me.RefillStart += periods * kRefillPeriod;
  }
  // While the spins are full the clock is held at the present, so the wait for a refill starts
  // when they drop below the maximum.
  if (me.Spins >= level.MaxSpins) me.RefillStart = call.Now;
}

}  // namespace

void CatchUp(Call& call) {
  Player& me = call.Me;
  RefillSpins(call);
  // These two limits end a day after the first advert or the bonus, not at midnight as the ones
  // below do.
  if (call.Now >= me.AdvertsSince + kDay) me.Adverts = 0;
  if (call.Now >= me.DailyBonus.TakenAt + kDay) me.DailyBonus = {};
  if (call.Today() > me.SeenAt / kDay) {
    me.Battle.BrokenParts.clear();
    social::BeginDay(call);
  }
  symbol_event::CatchUp(call);
  star_race::CatchUp(call);
  shop::CatchUp(call);
  // This comes last, since the test for a new day above needs the previous time. However many days
  // were missed, BeginDay runs once.
  me.SeenAt = call.Now;
}

Json Profile(Call& call) {
  const Player& me = call.Me;
  Json profile = {{"uno", me.Id},      {"name", fmt::format("Pilot {}", me.Id)},
                  {"thumbtyp", "I"},   {"thumb", std::to_string(me.Picture)},
                  {"level", me.Level}, {"coin", me.Coins},
                  {"star", me.Stars}};
  if (me.UsesFacebookPicture) {
    // There is no Facebook here, so one of our own pictures stands in for the account's.
    const std::string path = call.Tables.Table("profile_image").back().at("path");
    profile["thumbtyp"] = "F";
    profile["thumb"] = Base64(call.Server.Settings.BaseAddress + "/cdn/" + path);
  }
  return profile;
}

Json State(Call& call) {
  const Player& me = call.Me;
  Json record = Profile(call);
  record["spin"] = me.Spins;
  record["shield"] = me.Shields;
  record["spinRechargeStart"] = me.RefillStart + kZoneShift;
  // Zero stands for no bonus taken and is sent unshifted, as adding the nine hours would make it a
  // real time.
  record["dailyBonusReceive"] = me.DailyBonus.TakenAt ? me.DailyBonus.TakenAt + kZoneShift : 0;
  return {{"user", record}, {"adSpin", {{"count", me.Adverts}, {"reset", me.AdvertsSince}}}};
}

Json ChangePicture(Call& call) {
  const std::string type = Text(call.Params, "thumbtyp");
  Require(type == "I" || type == "F", "no such kind of picture", ErrorCode::BadRequest);
  call.Me.UsesFacebookPicture = type == "F";
  if (call.Me.UsesFacebookPicture) {
    social::RequireFacebook(call);
  } else {
    call.Me.Picture = call.Tables.Row("profile_image", Number(call.Params, "thumb")).at("id");
  }
  return State(call);
}

Json ChangeLanguage(Call& call) {
  const std::string language = Text(call.Params, "lang");
  Require(language == "US" || language == "ES", "no such language", ErrorCode::BadRequest);
  call.Me.Language = language;
  return Json::object();
}

Json RewardAdvert(Call& call) {
  Require(call.Me.Adverts < kAdvertsADay, "no more adverts today");
  // The first advert of a period starts its day, and CatchUp clears the count once that day is
  // over.
  if (call.Me.Adverts++ == 0) call.Me.AdvertsSince = call.Now;
  const Json reward = Grant(call, RewardType::Spin, kAdvertSpins);
  return Merged({State(call), {{"reward", Json::array({reward})}}});
}

}  // namespace sandbox::user
