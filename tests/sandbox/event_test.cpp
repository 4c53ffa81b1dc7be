/*
 * Checks the sandbox's timed events, daily rewards and purchases, often by moving Now and calling
 * again. Rewards come back in the result or, when the call was about something else, in Extra,
 * which the next call replaces. Expected totals follow from the arranged player.
 */
#include "client.h"

namespace sandbox {
namespace {

using SandboxEvents = SandboxTest;

Json Receipt(const char* product, const char* transaction) {
  return {{"receipt", Json{{"productId", product}, {"transactionId", transaction}}.dump()}};
}

TEST_F(SandboxEvents, OneBigWinPaysEachSymbolStepItPasses) {
  Enter({.Level = 2, .Spins = 50, .Symbols = 8});
  // 8 symbols and the 30 won make 38; two steps take 35 and leave 3. The bet of 3 leaves 47 spins,
  // and the rewards of the steps bring them to 57.
  const Json result = Spin("event", 3);
  EXPECT_EQ(Total(result["slot"], kSymbol), 30);
  EXPECT_EQ(result["symbol"]["orderId"], 2);
  EXPECT_EQ(result["symbol"]["stepCnt"], 3);
  EXPECT_EQ(result["user"]["spin"], 57);
  EXPECT_EQ(Extra["symbol"][1]["etc"], Json({{"order", 2}, {"eventid", 601}}));

  Server.Arrange(Player, {.SymbolStep = 8});
  EXPECT_EQ(Spin("event")["slot"]["type"], "none") << "the client has taken the symbol off its reels";
}

TEST_F(SandboxEvents, TheNextWindowCountsFromTheNextSignInAndStartsAfresh) {
  Enter({.Level = 2, .SymbolStep = 3});
  Now += 2 * kDay;
  // The old window has ended, but until the player signs in again a spin for the symbol comes out
  // as "none".
  EXPECT_EQ(Spin("event")["slot"]["type"], "none");
  EXPECT_EQ(SignIn()["symbol"]["orderId"], 0);
  EXPECT_EQ(Spin("event")["slot"]["type"], "event");
}

TEST_F(SandboxEvents, YesterdaysStarRaceIsPaidByTheFirstSpinOfTodays) {
  EXPECT_EQ(Enter({.Level = 3, .Coins = 1'000'000})["starRank"], 0);
  EXPECT_GT(Call(1201, {{"pid", 3}, {"ppid", 1}})["starRank"], 3);
  Server.Arrange(Player, {.RaceStars = 100});
  EXPECT_EQ(Call(5003)["rank"]["list"][0]["user"]["uno"], Player);

  Now += kDay;
  EXPECT_EQ(SignIn()["starRank"], 0);
  // The first spin of the new day carries the prize for rank 1 in Extra; the second shows that it
  // is paid once.
  EXPECT_FALSE(Spin("none").contains("starRank"));
  EXPECT_EQ(Total(Extra["starrace"], kSpin), 200);
  EXPECT_EQ(Extra["starrace"][0]["etc"], Json({{"eid", 501}, {"rank", 1}}));
  Spin("none");
  EXPECT_FALSE(Extra.contains("starrace"));
}

TEST_F(SandboxEvents, TheDailyRewardPaysOnceADayAndStartsOverAfterItsLast) {
  Enter({.Spins = 50, .DailyRewardDays = 6});
  const auto collect = [&] {
    const Json result = Call(5001);
    return Json{result["drinfo"]["dayOrder"], result["drinfo"]["receivable"], result["user"]["spin"]};
  };
  // Day 7 pays 60 spins, 50 + 60 = 110, and asking again pays nothing. A day later the count is
  // back at 1 and pays 10; the spins are above the cap, so the passing hours add none.
  EXPECT_EQ(collect(), Json({7, 1, 110}));
  EXPECT_EQ(collect(), Json({7, 0, 110}));
  Now += kDay;
  EXPECT_EQ(collect(), Json({1, 1, 120}));
  EXPECT_EQ(Call(10000)["drinfo"]["receivable"], 1);
}

TEST_F(SandboxEvents, AMissedDayEndsTheCalendarsStreakButNotItsCount) {
  Enter({.Level = 4, .Spins = 50, .CalendarDays = 7, .CalendarStreak = 1});
  const Json milestone = Call(5002);
  EXPECT_EQ(milestone["rcinfo"], Json({{"eventId", 801}, {"accCount", 8}, {"comboDay", 2}, {"receivable", 1}}));
  EXPECT_EQ(milestone["user"]["spin"], 100);
  // Skipping a day puts the streak back to 1, while the count of days goes on from 8 to 9.
  Now += 2 * kDay;
  EXPECT_EQ(Call(5002)["rcinfo"], Json({{"eventId", 801}, {"accCount", 9}, {"comboDay", 1}, {"receivable", 1}}));
  EXPECT_EQ(Call(10001)["rcinfo"]["receivable"], 1);
}

TEST_F(SandboxEvents, TheDailyBonusGivesTwoPicksIn24Hours) {
  Enter({.Level = 4, .Coins = 0});
  const Json first = Call(1601, {{"pos", 2}});
  EXPECT_EQ(first["user"]["coin"], first["coinset"][2]);
  EXPECT_EQ(first["user"]["dailyBonusReceive"], 1'800'032'400);
  ExpectRefused(1601, {{"pos", 2}});
  EXPECT_GT(Call(1603)["adCoin"], 0);
  EXPECT_EQ(Call(1602, {{"pos", 0}})["adCoin"], 0);
  ExpectRefused(1602, {{"pos", 0}});
  Now += kDay;
  Call(1601, {{"pos", 0}});
  EXPECT_EQ(Call(9994)["user"]["dailyBonusReceive"], 0);
}

TEST_F(SandboxEvents, AReceiptIsCreditedOnceAtTheSalesAmount) {
  Enter({.Coins = 0, .Spins = 50});
  // The second round sends the same receipt: it shows the reward again, but the spins stay at 50 +
  // 270 = 320.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Json result = Call(1903, Receipt("orbit.spins_3.999", "first"));
    EXPECT_EQ(Total(result["reward"], kSpin), 270);
    EXPECT_EQ(result["user"]["spin"], 320);
  }
  EXPECT_EQ(Call(1903, Receipt("orbit.coins_3.999", "second"))["user"]["coin"], 5'400'000);
  // Without a credential the next sign-in makes a new player, who cannot cash in the first
  // player's receipt.
  Credential.clear();
  SignIn();
  ExpectRefused(1903, Receipt("orbit.spins_3.999", "first"));
}

TEST_F(SandboxEvents, PackagesCountTowardsTheirLimitAndAnOwnedPlanetIsOffSale) {
  const Json shop = Enter({.Level = 6, .Coins = 300'000})["shop"];
  EXPECT_EQ(shop["package"], Json({{"pk_builder", 1'800'021'600}}));
  EXPECT_EQ(shop["random"]["pkg"].size(), 1u);

  const Json pack = Call(1904, {{"sid", "cp1_level6"}});
  EXPECT_EQ(pack["user"]["coin"], 0);
  EXPECT_EQ(Total(pack["reward"], kCard), 2);

  EXPECT_EQ(Call(1903, Receipt("orbit.pk_builder.299", "a"))["reward"][0]["unpack"].size(), 2u);
  EXPECT_EQ(Call(1903, Receipt("orbit.planet_10002.299", "b"))["spPlnt"][1]["pid"], 10002);
  EXPECT_TRUE(Extra.contains("spplnt"));
  EXPECT_EQ(Call(1901)["shop"]["limit"], Json({{"302", 1}, {"303", 1}, {"planet_10002", 1}}));
}

}  // namespace
}  // namespace sandbox
