/*
 * Checks the sandbox's gifts, card trades and rankings through numbered calls. Each test arranges
 * a player close to a limit with Enter, so that one or two calls reach it, and then checks both
 * the last call allowed and the one refused.
 */
#include "client.h"

namespace sandbox {
namespace {

using SandboxSocial = SandboxTest;

TEST_F(SandboxSocial, SpinGiftsGoOncePerFriendAndDayWithinTheLimits) {
  Enter({.Spins = 50, .Facebook = true, .SpinGifts = 4, .SpinGiftsCollected = 97});
  EXPECT_EQ(Call(1107, {{"tuno", 102}})["list"][1]["sendspin"], 1);
  ExpectRefused(1107, {{"tuno", 102}});
  EXPECT_EQ(Call(1108)["ugift"]["sendCount"], 8);

  // Four gifts wait and 97 are already collected. This takes one and the next call two more, which
  // makes 100, so one gift stays in the list.
  EXPECT_EQ(Call(1110, {{"tuno", 103}})["user"]["spin"], 51);
  const Json all = Call(1111);
  EXPECT_EQ(all["user"]["spin"], 53);
  EXPECT_EQ(all["list"].size(), 1u);

  // A new day clears both counts, and the friend who was refused above can be sent to again.
  Now += kDay;
  EXPECT_EQ(Call(1107, {{"tuno", 102}})["ugift"], Json({{"sendCount", 1}, {"recvCount", 0}}));
}

TEST_F(SandboxSocial, SpareCardsGoToAFriendFiveTimesADay) {
  Enter({.Level = 3, .Cards = {{101, 3}, {205, 2}}, .Facebook = true, .CardSends = 4});
  const Json found = Call(1303, {{"word", "mIR"}})["list"];
  ASSERT_EQ(found.size(), 1u);
  // Two cards in one call count as one send, the fifth. The next is refused although a spare 101
  // is left.
  const Json sent = Call(1304, {{"tuno", found[0]["uno"]}, {"cards", {101, 205}}});
  EXPECT_EQ(sent["card"], Json::parse(R"([{"cid": 101, "amount": 2}, {"cid": 205, "amount": 1}])"));
  EXPECT_EQ(sent["cgift"]["sendCount"], 5);
  ExpectRefused(1304, {{"tuno", found[0]["uno"]}, {"cards", {101}}});
}

TEST_F(SandboxSocial, AGiftCompletesACollectionOnceAndAGiftAboveTheLevelWaits) {
  sandbox::Setup setup{.Level = 3, .Spins = 50, .CardGifts = {101, 101, 601}};
  // The player holds 102 to 109, so the first gift of 101 fills the last gap.
  for (int card = 102; card <= 109; ++card) setup.Cards[card] = 1;
  Enter(setup);
  const Json gifts = Call(1305)["glist"];
  ExpectRefused(1306, {{"giftId", gifts[2]["giftId"]}});

  EXPECT_EQ(Call(1306, {{"giftId", gifts[0]["giftId"]}})["cCollection"][0]["isComplete"], 1);
  EXPECT_EQ(Extra["cdcomplete"][0]["etc"]["ccid"], 1);
  const Json rest = Call(1307);
  // The second 101 must not complete the collection again, and 601 stays behind as it did when
  // asked for alone.
  EXPECT_TRUE(Extra.empty());
  EXPECT_EQ(Total(rest["reward"], kCard), 1);
  EXPECT_EQ(rest["glist"], Json::array({gifts[2]}));
  EXPECT_EQ(User()["spin"], 100);
}

TEST_F(SandboxSocial, RankingsAreByStarsAndTheFriendsOneNeedsFacebook) {
  Enter({.Level = 7});
  EXPECT_EQ(Call(9006)["list"], Json::array());
  const Json world = Call(9003)["list"];
  ASSERT_EQ(world.size(), 37u);
  for (size_t i = 1; i < world.size(); ++i) {
    EXPECT_GE(world[i - 1]["user"]["star"], world[i]["user"]["star"]);
    EXPECT_EQ(world[i]["rank"], i + 1);
  }
  // The player entered at level 7 and so belongs between the friends at 11 and 6.
  Server.Arrange(Player, {.Facebook = true, .Friends = 3});  // At levels 1, 6 and 11.
  const Json second = Call(9006)["list"][1];
  EXPECT_EQ(second["uno"], Player);
  EXPECT_EQ(second["rank"], 2);
}

}  // namespace
}  // namespace sandbox
