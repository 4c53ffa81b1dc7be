/*
 * Holds the client's managers and models against the JSON state that the sandbox gives for the
 * same player. Mismatches are expectations, so a comparison goes on and reports further
 * differences, while a key missing under at() throws and ends it. ExpectSamePlanet serves the
 * player's own planet, the raid target's and the special planets alike.
 */
#include "support/mirrors.h"

#include <gmock/gmock.h>

#include "battle/model/raid_manager.h"
#include "card/model/card_collection_manager.h"
#include "card/model/card_manager.h"
#include "event/model/event_daily_reward_model.h"
#include "event/model/event_manager.h"
#include "event/model/event_reward_calendar_model.h"
#include "planet/model/minion_manager.h"
#include "planet/model/planet_manager.h"
#include "planet/model/special_planet_manager.h"
#include "slot/model/user_manager.h"

namespace orbit {

using testing::IsEmpty;
using State = nlohmann::json;

void ExpectSamePlanet(const PlanetModel& planet, const State& parts) {
  // The loop below visits only the client's parts, so a part that only the server has shows up
  // here.
  EXPECT_EQ(planet.Parts().size(), parts.size());
  for (const auto& part : planet.Parts()) {
    // The server keys the parts by their index as a string: the part with index 3 is looked up
    // under "3".
    EXPECT_EQ(part->Grade(), parts.at(std::to_string(part->Index())).at("tier"));
    EXPECT_EQ(part->IsRepaired(), parts.at(std::to_string(part->Index())).at("broken"));
  }
}

void ExpectSamePlayer(const State& state) {
  const UserManager& me = UserManager::Instance();
  const State& user = state.at("user");
  // Packed into two arrays, so that one failure prints all seven values side by side. The order
  // must be the same in both.
  EXPECT_EQ(
      (State{me.UserId(), me.UserName(), me.Level(), me.Coin(), me.Star(), me.Spin(), me.Shield()}),
      (State{user["uno"], user["name"], user["level"], user["coin"], user["star"], user["spin"], user["shield"]}));
  // While the spins are full, the server's refill start moves on with its clock.
  if (me.Spin() < me.MaxSpin()) EXPECT_NEAR(me.SpinRechargeTime() + 32400, user["spinRechargeStart"].get<double>(), 2);
  EXPECT_EQ(me.SpinAdCount(), state.at("adSpin").at("count"));
  // The client must hold a raid target by now, as it is dereferenced without a check.
  EXPECT_EQ(RaidManager::Instance().Target()->UserId(), state.at("raidTarget").at("user").at("uno"));
  ExpectSamePlanet(*RaidManager::Instance().Target()->Planet(), state["raidTarget"].at("plntPart"));
}

void ExpectSamePlanets(const State& state) {
  // A planet's id equals the player's level: at level 5 the client must be on planet 5.
  EXPECT_EQ(PlanetManager::Instance().Planet()->Id(), state["user"]["level"]);
  ExpectSamePlanet(*PlanetManager::Instance().Planet(), state.at("plntPart"));

  // Each client planet strikes its entry off this map, so whatever is left at the end is a planet
  // that the client does not know.
  std::map<int, State> owned;
  for (const State& planet : state.at("spPlnt")) owned[planet["pid"]] = planet["plntPart"];
  for (const auto& planet : SpecialPlanetManager::Instance().GetItems()) {
    // An id unknown to the server adds a null entry here. Its size is 0, so a client planet with
    // parts fails the size check, and the lookup of its first part throws.
    ExpectSamePlanet(*planet, owned[planet->Id()]);
    owned.erase(planet->Id());
  }
  EXPECT_THAT(owned, IsEmpty());

  State minions = State::array(), serverMinions = State::array();
  for (const auto& minion : MinionManager::Instance().Minions()) {
    // Minions without an entity are not owned and are left out. The ids of the others must also
    // come in the server's order.
    if (minion->Entity()) minions.push_back(minion->Data()->Id);
  }
  for (const State& minion : state.at("minion").at("list")) serverMinions.push_back(minion["mid"]);
  EXPECT_EQ(minions, serverMinions);
}

void ExpectSameCards(const State& state) {
  // An array from the start, since a null value would not equal the server's empty list when the
  // player has no cards.
  State cards = State::array();
  for (const auto& card : CardManager::Instance().Items()) {
    // Whole objects are compared, so a server card with any key besides these two would fail, as
    // would another order.
    if (card->IsHad()) cards.push_back({{"cid", card->Id()}, {"amount", card->Amount()}});
  }
  EXPECT_EQ(cards, state.at("card"));
  // Fixed here and not read from the state, so it must change along with the number of
  // collections.
  EXPECT_EQ(CardCollectionManager::Instance().Count(), 6);
  for (const State& collection : state.at("cCollection")) {
    EXPECT_EQ(CardCollectionManager::Instance().FindById(collection["ccid"])->IsCompleted(),
              collection["isComplete"] == 1);
  }
}

void ExpectSameDays(const State& state) {
  // Compares only whether each time is zero, not the times themselves.
  EXPECT_EQ(UserManager::Instance().DailyBonusReceiveTime() == 0, state.at("user").at("dailyBonusReceive") == 0)
      << "whether today's daily bonus is taken";

  // The server describes an event whose time has come whatever the level, the client one that runs.
  const EventManager& events = EventManager::Instance();
  if (const auto daily = events.GetItem<EventDailyRewardModel>(EventType::DAILY_REWARD)) {
    const State& info = state.at("drinfo");
    // The server says what can still be received, the client what has been: receivable 1 must
    // match false, and 0 must match true.
    EXPECT_EQ((State{daily->Id(), daily->Days(), daily->IsReceived()}),
              (State{info["eventId"], info["dayOrder"], info["receivable"] != 1}));
  }
  if (const auto calendar = events.GetItem<EventRewardCalendarModel>(EventType::REWARD_CALENDAR)) {
    const State& info = state.at("rcinfo");
    EXPECT_EQ((State{calendar->Id(), calendar->SaveDays(), calendar->ComboDays(), calendar->IsReceived()}),
              (State{info["eventId"], info["accCount"], info["comboDay"], info["receivable"] != 1}));
  }
}

}  // namespace orbit
