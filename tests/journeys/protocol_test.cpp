// What a server that follows the protocol may leave out of its replies.
#include <ranges>
#include <span>

#include "support/journey.h"

namespace orbit {
namespace {

using sandbox::EventKind;

// Erases the value at a path of keys; "*" stands for every item of a list.
void Erase(Json& value, std::span<const std::string> path) {
  // An empty path erases nothing, so a "*" at the end of a path has no effect: it must be followed
  // by the key to erase in each item.
  if (path.empty() || value.is_null()) return;
  if (path.front() == "*") {
    if (value.is_array()) {
      for (Json& item : value) Erase(item, path.subspan(1));
    }
    return;
  }
  // The key is looked for first because operator[] would add a missing one as null. Numbers such
  // as the 1 in "plntPart/1/broken" are keys of an object here, not positions in a list.
  if (!value.is_object() || !value.contains(path.front())) return;
  if (path.size() == 1) {
    value.erase(path.front());
  } else {
    Erase(value[path.front()], path.subspan(1));
  }
}

std::vector<std::string> KeysOf(std::string_view path) {
  std::vector<std::string> keys;
  for (const auto piece : std::views::split(path, '/')) keys.emplace_back(piece.begin(), piece.end());
  return keys;
}

// A path left out of the replies to one method, and what the player then does to meet it.
struct Omission {
  // The path starts below "result" in the reply. The step is what makes the client send the
  // method, and Enter suits those sent during entry.
  int Method;
  const char* Path;
  enum class Then { Enter, Spin, Visit, Attack, Raid, DailyBonus, CardGifts, StarRace, DailyReward } Step = Then::Enter;
};

// GoogleTest finds this by its name and argument, and prints "1001 shop/limit" for a failed case
// instead of raw bytes.
void PrintTo(const Omission& omission, std::ostream* out) { *out << omission.Method << " " << omission.Path; }

class LeftOut : public Journey, public testing::WithParamInterface<Omission> {};

TEST_P(LeftOut, TheGameGoesOnWithoutIt) {
  const auto [method, path, step] = GetParam();
  // The events have to run for their parts to be in the replies at all. Without them there would
  // be nothing to erase.
  EnableEvents({EventKind::Symbol, EventKind::StarRace, EventKind::DailyReward, EventKind::RewardCalendar,
                EventKind::Package, EventKind::RandomPackage});
  int omitted = 0;
  // The rewrite is in place before Enter, so it also meets the replies of the entry. It holds its
  // own copy of the keys and counts into the test's variable.
  Drive().Network().Rewrites = [&, method, keys = KeysOf(path)](const SandboxTransport::Exchange& exchange,
                                                                Json& reply) {
    if (exchange.Method != method) return;
    const std::string before = reply.dump();
    Erase(reply["result"], keys);
    // Adds one only if the erasing changed the reply. A misspelt path leaves the count at zero and
    // fails the test at its end, instead of passing without testing anything.
    omitted += reply.dump() != before;
  };
  // The gifts, race stars and linked account give the later steps something to work on, such as
  // cards to receive.
  Enter({.Level = 6, .Spins = 20, .Facebook = true, .CardGifts = {201, 102}, .RaceStars = 9});
  switch (step) {
    case Omission::Then::Enter: break;
    case Omission::Then::Spin:
      Server().NextSpin("sCo1");
      Tap("SpinButton");
      break;
    case Omission::Then::Visit:
      OpenFromMenu("LeaderboardMenuItem");
      Tap("TabView/1");
      Tap("Scroller/1");
      WaitFor("UserPlanetPanel");
      break;
    case Omission::Then::Attack:
      Server().NextSpin("attack");
      Tap("SpinButton");
      Tap("AttackPanel/RegionView");
      Tap("AttackResult/Confirm");
      break;
    case Omission::Then::Raid:
      // One result for each of the three spots dug below. The waits between the taps let each dig
      // play out.
      Server().NextRaid({sandbox::Hole::SmallCoins, sandbox::Hole::Nothing, sandbox::Hole::LargeCoins});
      Server().NextSpin("raid");
      Tap("SpinButton");
      for (int spot = 0; spot < 3; ++spot) {
        Tap(fmt::format("RaidPanel/RegionViews/{}", spot));
        Wait(2.8);
      }
      Tap("RaidResult/Confirm");
      break;
    case Omission::Then::DailyBonus:
      Tap("UIDailyBonus/Button");
      Tap("DailyBonusPanel/Start");
      // Cubes can be picked only once this prompt is up.
      WaitFor("\"Pick a cube!\"");
      Tap("ItemViews/4");
      Wait(3);
      Tap("DailyBonusPanel/Close");
      break;
    case Omission::Then::CardGifts:
      OpenFromMenu("GiftMenuItem");
      Tap("GiftPopup/TabView/2");
      Tap("GiftPopup/Cards/ReceiveAll");
      Tap("CardReceiptPopup/Confirm");
      Tap("GiftPopup/Close");
      break;
    case Omission::Then::DailyReward:
      Tap("DAILY_REWARD");
      WaitFor("EventDailyRewardPanel");
      // The button is tapped only when it is there, since the panel may have nothing to take when
      // part of the reply is missing.
      if (CanTap("Views/Button")) Tap("Views/Button");
      WaitForText("Touch", "Tap to close");
      Tap("Touch");
      break;
    case Omission::Then::StarRace:
      Tap("STAR_RACE");
      WaitFor("EventStarRaceRankPopup/Scroller/0");
      Back();
      break;
  }
  // A visit ends with the other player's planet still open, so the game is not expected to become
  // idle. The wait after it gives a late error time to show its box.
  if (step != Omission::Then::Visit) WaitForIdle();
  Wait(3);
  EXPECT_GT(omitted, 0) << "Nothing was left out";
  EXPECT_THAT(Windows(), testing::Not(testing::Contains("SystemPopup")));
  EXPECT_TRUE(Sees("GameScene"));
}

using enum Omission::Then;

// A row without a step is met during entry. Rows for other methods need one, or the method is not
// sent and the count stays at zero.
const std::vector<Omission> kOmissions = {
    {1000, "cs"},
    {1000, "updstat"},
    {1001, "loginPlfms"},
    {1001, "adSpin"},
    {1001, "minion"},
    {1001, "raidTarget"},
    {1001, "raidTarget/plntPart"},
    {1001, "raidTarget/user/thumb"},
    {1001, "raidTarget/user/thumbtyp"},
    {1001, "plntPart/1/broken"},
    {1001, "shop"},
    {1001, "shop/limit"},
    {1001, "shop/package"},
    {1001, "shop/random"},
    {1001, "symbol"},
    {1001, "starRank"},
    {1001, "drinfo"},
    {1001, "rcinfo"},
    {1001, "user/dailyBonusReceive"},
    {1001, "user/spinRechargeStart"},
    {1001, "user/thumbtyp"},
    {1001, "user/thumb"},
    {1001, "user/name"},
    {1204, "spPlnt"},
    {1204, "spPlnt/*/plntPart"},
    {9001, "user", Spin},
    {9001, "symbol", Spin},
    {9001, "starRank", Spin},
    {9001, "raidTarget/user", Spin},
    {9001, "raidTarget/plntPart", Spin},
    {1703, "user", Attack},
    {1703, "symbol", Attack},
    {1703, "attack/result", Attack},
    {1801, "user", Raid},
    {1801, "raidTarget", Raid},
    {1801, "raidTarget/user", Raid},
    {9003, "list/*/rank", Visit},
    {9003, "list/*/user/thumb", Visit},
    {9003, "list/*/user/thumbtyp", Visit},
    {1104, "plntPart", Visit},
    {1601, "user", DailyBonus},
    {1601, "coinset", DailyBonus},
    {1601, "adCoin", DailyBonus},
    {1305, "glist/*/lvlmt", CardGifts},
    {1305, "glist/*/name", CardGifts},
    {1305, "glist/*/thumb", CardGifts},
    {1307, "card", CardGifts},
    {1307, "cCollection", CardGifts},
    {5001, "user", DailyReward},
    {5001, "drinfo", DailyReward},
    {5003, "eventId", StarRace},
    {5003, "starRank", StarRace},
    {5003, "rank/list/*/rank", StarRace},
};

INSTANTIATE_TEST_SUITE_P(Replies, LeftOut, testing::ValuesIn(kOmissions), [](const auto& info) {
  std::string name = fmt::format("{}_{}", info.param.Method, info.param.Path);
  // The cast is needed because isalnum is undefined for a negative char.
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

}  // namespace
}  // namespace orbit
