// What a server that follows the protocol may leave out of its replies.
#include <ranges>
#include <span>

#include "support/journey.h"

namespace orbit {
namespace {

using sandbox::EventKind;

// Erases the value at a path of keys; "*" stands for every item of a list.
void Erase(Json& value, std::span<const std::string> path) {
  if (path.empty() || value.is_null()) return;
  if (path.front() == "*") {
    if (value.is_array()) {
      for (Json& item : value) Erase(item, path.subspan(1));
    }
    return;
  }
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
  int Method;
  const char* Path;
  enum class Then { Enter, Spin, Visit, Attack, Raid, DailyBonus, CardGifts, StarRace, DailyReward } Step = Then::Enter;
};

void PrintTo(const Omission& omission, std::ostream* out) { *out << omission.Method << " " << omission.Path; }

class LeftOut : public Journey, public testing::WithParamInterface<Omission> {};

TEST_P(LeftOut, TheGameGoesOnWithoutIt) {
  const auto [method, path, step] = GetParam();
  EnableEvents({EventKind::Symbol, EventKind::StarRace, EventKind::DailyReward, EventKind::RewardCalendar,
                EventKind::Package, EventKind::RandomPackage});
  int omitted = 0;
  Drive().Network().Rewrites = [&, method, keys = KeysOf(path)](const SandboxTransport::Exchange& exchange,
                                                               Json& reply) {
    if (exchange.Method != method) return;
    const std::string before = reply.dump();
    Erase(reply["result"], keys);
    omitted += reply.dump() != before;
  };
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
      if (CanTap("Views/Button")) Tap("Views/Button");
      Wait(2);
      Tap("Touch");
      if (CanTap("Touch")) Tap("Touch");
      break;
    case Omission::Then::StarRace:
      Tap("STAR_RACE");
      WaitFor("EventStarRaceRankPopup/Scroller/0");
      Back();
      break;
  }
  if (step != Omission::Then::Visit) WaitForIdle();
  Wait(3);
  EXPECT_GT(omitted, 0) << "Nothing was left out";
  EXPECT_THAT(Windows(), testing::Not(testing::Contains("SystemPopup")));
  EXPECT_TRUE(Sees("GameScene"));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, LeftOut,
    testing::Values(Omission{1000, "cs"}, Omission{1000, "updstat"}, Omission{1001, "loginPlfms"}, Omission{1001, "plntPart/1/broken"},
                    Omission{1001, "adSpin"}, Omission{1001, "minion"}, Omission{1001, "raidTarget"},
                    Omission{1001, "shop"}, Omission{1001, "shop/limit"}, Omission{1001, "shop/package"},
                    Omission{1001, "shop/random"}, Omission{1001, "symbol"}, Omission{1001, "starRank"},
                    Omission{1001, "drinfo"}, Omission{1001, "rcinfo"}, Omission{1001, "user/dailyBonusReceive"},
                    Omission{1001, "user/spinRechargeStart"}, Omission{1001, "user/thumbtyp"},
                    Omission{1001, "user/thumb"}, Omission{1001, "user/name"}, Omission{1001, "raidTarget/plntPart"},
                    Omission{1001, "raidTarget/user/thumb"}, Omission{1001, "raidTarget/user/thumbtyp"},
                    Omission{9003, "list/*/user/thumb", Omission::Then::Visit},
                    Omission{9003, "list/*/user/thumbtyp", Omission::Then::Visit},
                    Omission{9003, "list/*/rank", Omission::Then::Visit}, Omission{1104, "plntPart", Omission::Then::Visit},
                    Omission{1703, "user", Omission::Then::Attack},
                    Omission{1703, "symbol", Omission::Then::Attack},
                    Omission{1703, "attack/result", Omission::Then::Attack},
                    Omission{1801, "user", Omission::Then::Raid}, Omission{1801, "raidTarget", Omission::Then::Raid},
                    Omission{1801, "raidTarget/user", Omission::Then::Raid},
                    Omission{1601, "coinset", Omission::Then::DailyBonus},
                    Omission{1601, "adCoin", Omission::Then::DailyBonus},
                    Omission{1601, "user", Omission::Then::DailyBonus},
                    Omission{1305, "glist/*/lvlmt", Omission::Then::CardGifts},
                    Omission{1305, "glist/*/name", Omission::Then::CardGifts},
                    Omission{1305, "glist/*/thumb", Omission::Then::CardGifts},
                    Omission{1307, "card", Omission::Then::CardGifts},
                    Omission{1307, "cCollection", Omission::Then::CardGifts},
                    Omission{5001, "drinfo", Omission::Then::DailyReward},
                    Omission{5001, "user", Omission::Then::DailyReward},
                    Omission{5003, "eventId", Omission::Then::StarRace},
                    Omission{5003, "starRank", Omission::Then::StarRace},
                    Omission{5003, "rank/list/*/rank", Omission::Then::StarRace}, Omission{1204, "spPlnt"}, Omission{1204, "spPlnt/*/plntPart"},
                    Omission{9001, "user", Omission::Then::Spin}, Omission{9001, "symbol", Omission::Then::Spin},
                    Omission{9001, "raidTarget/user", Omission::Then::Spin},
                    Omission{9001, "raidTarget/plntPart", Omission::Then::Spin},
                    Omission{9001, "starRank", Omission::Then::Spin}),
    [](const auto& info) {
      std::string name = fmt::format("{}_{}", info.param.Method, info.param.Path);
      std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
      return name;
    });

}  // namespace
}  // namespace orbit
