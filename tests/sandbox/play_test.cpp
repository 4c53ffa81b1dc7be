/*
 * Plays the slot and what follows from it, attacks, raids, building, planets and minions, and
 * checks the exact sums. Spin asks for a given pay-table entry, and NextAttack and NextRaid fix an
 * outcome before it is played, so these results do not hang on chance. A won attack or raid is
 * then played out by calls of its own.
 */
#include <set>

#include "client.h"

namespace sandbox {
namespace {

using SandboxPlay = SandboxTest;

const Planet kBuilt = {{1, {5}}, {2, {5}}, {3, {5}}, {4, {5}}, {5, {5}}};

// The pay-table key that a player would read off the reels.
std::string KeyShownBy(const std::vector<int>& reels) {
  // Coins pay for any number of symbols, symbol 1 before symbol 2: reels 1, 2, 1 read as "sCo2".
  // The others pay for three alike, with symbols 3 to 7 at indexes 0 to 4, so 5, 5, 5 is "raid".
  for (const auto& [symbol, key] : {std::pair(1, "sCo"), {2, "bCo"}}) {
    if (const auto count = std::ranges::count(reels, symbol)) return key + std::to_string(count);
  }
  if (std::ranges::count(reels, reels[0]) < 3) return "none";
  return std::array{"shield", "attack", "raid", "spin", "event"}.at(reels[0] - 3);
}

TEST_F(SandboxPlay, TheReelsShowWhatIsPaidAndNoSymbolTheClientLacks) {
  Enter({.Spins = 1000});
  for (const int level : {1, 2}) {
    Server.Arrange(Player, {.Level = level});
    std::set<int> seen;
    for (int spin = 0; spin < 100; ++spin) {
      const Json slot = Call(9001, {{"bet", 1}})["slot"];
      const std::vector<int> reels = slot["reel"];
      ASSERT_EQ(reels.size(), 3u);
      ASSERT_EQ(slot["type"], KeyShownBy(reels)) << slot;
      seen.insert(reels.begin(), reels.end());
    }
    EXPECT_EQ(seen.contains(7), level == 2);
  }
}

TEST_F(SandboxPlay, WinsGrowWithTheBetAndSpareShieldsComeBackAsSpins) {
  Enter({.Coins = 0, .Spins = 100, .Shields = 2});
  // The bets come off the spins first: 100 - 5 = 95, then 95 - 2 + 20 = 113. The last spin wins
  // three shields with 2 of 3 held, so one is kept and two return as spins: 113 - 3 + 2 = 112.
  EXPECT_EQ(Spin("bCo3", 5)["user"]["coin"], 500'000);
  EXPECT_EQ(Spin("spin", 2)["user"]["spin"], 113);
  const Json shields = Spin("shield", 3);
  EXPECT_EQ(Total(shields["slot"], kShield), 1);
  EXPECT_EQ(Total(shields["slot"], kSpin), 2);
  EXPECT_EQ(shields["user"]["shield"], 3);
  EXPECT_EQ(shields["user"]["spin"], 112);
}

TEST_F(SandboxPlay, AWonAttackIsMadeOnceOnAnUnfinishedPartOfAnAllowedTarget) {
  Enter({.Coins = 0, .Facebook = true});
  // At a bet of 2 a blocked attack pays 80,000 and a successful one 240,000, which adds up to
  // 320,000.
  for (const auto& [blocked, coins] : {std::pair(true, 80'000), {false, 320'000}}) {
    Spin("attack", 2);
    ExpectRefused(1702, {{"type", 2}, {"tuno", 101}});
    std::map<bool, std::string> parts;  // By whether they can be attacked.
    const Json target = Call(1702, {{"type", 3}, {"tuno", 101}});
    // Keeps one part of each kind. A part at tier 0 or 5 must be refused, and that refusal must
    // leave the attack open for the good part.
    for (const auto& [number, part] : target["plntPart"].items()) parts[part["tier"] > 0 && part["tier"] < 5] = number;
    ExpectRefused(1703, {{"ppid", std::stoi(parts.at(false))}});

    Server.NextAttack(blocked);
    const Json aim = {{"ppid", std::stoi(parts.at(true))}};
    const Json result = Call(1703, aim);
    EXPECT_EQ(result["attack"]["result"], !blocked);
    EXPECT_EQ(result["user"]["coin"], coins);
    EXPECT_EQ(Call(1104, {{"tuno", 101}})["plntPart"][parts.at(true)]["broken"], !blocked);
    ExpectRefused(1703, aim);
  }
}

TEST_F(SandboxPlay, ARaidPaysItsHolesInOrderAndNamesTheNextTarget) {
  Enter({.Level = 3, .Coins = 0});
  const Json victim = Spin("raid", 2)["raidTarget"]["user"];
  Server.NextRaid({Hole::SapphirePack, Hole::Nothing, Hole::LargeCoins});
  const Json result = Call(1801);
  EXPECT_EQ(result["raid"]["result"], Json({5, 3, 2}));
  ASSERT_EQ(result["raid"]["reward"].size(), 2u);
  EXPECT_EQ(Total(result["raid"]["reward"][0], kCard), 4);
  EXPECT_EQ(result["card"].size(), 4u);
  EXPECT_EQ(result["user"]["coin"], victim["coin"]);  // Half of the hoard, at twice the bet.
  EXPECT_NE(result["raidTarget"]["user"]["uno"], victim["uno"]);
  ExpectRefused(1801);
}

TEST_F(SandboxPlay, AShieldTakesOneAttackThenAPartBreaksAndIsRepairedAtHalfPrice) {
  Enter({.Coins = 100'000, .Shields = 1, .Parts = {{1, {5}}, {3, {2}}}});
  Server.AttackPlayer(Player);
  EXPECT_EQ(User()["shield"], 0);
  // The shield went with the first attack, so this one breaks part 3, the unfinished one. The raid
  // then takes 10,000 coins.
  Server.AttackPlayer(Player);
  Server.RaidPlayer(Player);

  // SignIn registered "push token". Fetching hands the messages over, so a second fetch is empty,
  // while the news still lists all three.
  const Json pushes = Get("/push?token=push%20token");
  ASSERT_EQ(pushes.size(), 3u);
  EXPECT_EQ(pushes[0]["type"], "2");
  EXPECT_EQ(pushes[1]["time"], "1800000000");
  EXPECT_TRUE(pushes[2]["var"].get<std::string>().ends_with("|10000"));
  EXPECT_TRUE(Get("/push?token=push%20token").empty());
  EXPECT_EQ(Call(9002)["news"].size(), 3u);
  EXPECT_EQ(Call(1704).at(1)["user"]["name"], pushes[1]["var"]);

  // A client that does not know of the damage tries to build: nothing is charged or raised, and
  // the reply shows the broken part. The repair then costs 18,000.
  const Json unaware = Call(1201, {{"pid", 1}, {"ppid", 3}});
  EXPECT_EQ(unaware["plntPart"]["3"], Json({{"tier", 2}, {"broken", true}}));
  EXPECT_EQ(unaware["user"]["coin"], 90'000);
  const Json repaired = Call(1202, {{"ppid", 3}});
  EXPECT_EQ(repaired["plntPart"]["3"], Json({{"tier", 2}, {"broken", false}}));
  EXPECT_EQ(repaired["user"]["coin"], 72'000);
}

TEST_F(SandboxPlay, WhatHappenedWhileAwayIsPaidAtSignInAndAnnouncedWithTheNews) {
  Enter({.Level = 2, .Coins = 0, .Spins = 50, .Parts = {{1, {2}}}, .Facebook = true});
  // Inviting the same person twice pays once: 50 + 25 + 30 = 105 spins. The start of 50 is at the
  // cap, so two days of refill add nothing.
  for (int attempt = 0; attempt < 2; ++attempt) Call(1106, {{"ids", {"someone"}}});
  Server.SetRivalsActive(true);
  Now += 2 * kDay;

  const Json state = SignIn();
  EXPECT_TRUE(Extra.empty()) << "the client has no handlers yet";
  EXPECT_EQ(state["plntPart"]["1"]["broken"], true);
  EXPECT_EQ(state["user"]["spin"], 105);
  EXPECT_EQ(state["user"]["coin"], 65'000);
  EXPECT_EQ(Call(9002)["news"].size(), 5u);
  EXPECT_EQ(Total(Extra["reservation"], kSpin), 25);
  EXPECT_EQ(Total(Extra["emergency"], kCoin), 65'000);
  EXPECT_EQ(Total(Extra["friend"], kSpin), 30);
  Call(9002);
  EXPECT_TRUE(Extra.empty());
  EXPECT_EQ(Call(1103)["list"].size(), 9u);
  EXPECT_FALSE(Call(1109)["list"].empty());
}

TEST_F(SandboxPlay, LevelFiveBringsASpecialPlanetWhichPaysItsCardOnce) {
  EXPECT_FALSE(Enter({.Level = 4, .Parts = kBuilt}).contains("spPlnt"));
  const Json moved = Call(1203, {{"pid", 4}});
  EXPECT_EQ(moved["user"]["level"], 5);
  EXPECT_EQ(moved["plntPart"]["1"]["tier"], 0);
  EXPECT_EQ(moved["spPlnt"][0]["pid"], 10001);
  EXPECT_EQ(Total(Extra["spplnt"], kSpin), 20);
  EXPECT_EQ(Total(Extra["plnmst"], kCoin), 220'000) << "priced at the level that was completed";
  // Planet 4 is no longer the current one, so the same request cannot pay twice.
  ExpectRefused(1203, {{"pid", 4}});

  Server.Arrange(Player, {.SpecialPlanets = {{10001, kBuilt}}});
  EXPECT_EQ(Call(1203, {{"pid", 10001}})["reward"][0]["id"], "109");
  ExpectRefused(1203, {{"pid", 10001}});

  // Level 14 is the last, so there is nowhere to move to.
  Server.Arrange(Player, {.Level = 14, .Parts = kBuilt});
  ExpectRefused(1203, {{"pid", 14}});
}

TEST_F(SandboxPlay, AFedAndTrainedMinionAddsToItsKindOfLoot) {
  Enter({.Level = 4, .Coins = 0});
  EXPECT_EQ(Call(1401)["minion"]["reward"], Json({1}));
  EXPECT_EQ(Call(1402, {{"mid", 1}})["minion"]["mid"], 1);
  ExpectRefused(1404, {{"mid", 1}, {"type", "SNACK"}});
  // Training needs potions, which the purchase below brings; two rounds then reach level 2.
  ExpectRefused(1405, {{"mid", 1}});
  Call(1404, {{"mid", 1}, {"type", "FEED"}});
  ExpectRefused(1404, {{"mid", 1}, {"type", "FEED"}});
  Call(1903, {{"receipt", R"({"productId": "orbit.potions_1.199", "transactionId": "t"})"}});
  Call(1405, {{"mid", 1}});
  EXPECT_EQ(Call(1405, {{"mid", 1}})["minion"]["list"][0]["level"], 2);

  const int64_t hoard = Spin("raid")["raidTarget"]["user"]["coin"];
  Server.NextRaid({Hole::SmallCoins, Hole::SmallCoins, Hole::LargeCoins});
  // The large hole pays half the hoard at a bet of 1 and the two small ones the rest; the minion
  // adds a tenth. Multiplying before dividing keeps the integer division from cutting off more
  // than the last fraction.
  EXPECT_EQ(Call(1801)["user"]["coin"], hoard * 11 / 10);
}

}  // namespace
}  // namespace sandbox
