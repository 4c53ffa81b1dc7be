/*
 * Follows the player's record from a server reply to what the game shows, together with the bet
 * and the spin command that depend on it. A reply can be stored without being shown, so that spins
 * won appear only when they are applied. The bet falls as the spins run down, and a spin takes its
 * bet from the counter before the reply is known. The tests therefore compare the counter, the
 * stored result and the requests sent at each stage.
 */
#include "app/services/cache_manager.h"
#include "app/services/time_manager.h"
#include "slot/model/bet_manager.h"
#include "slot/model/machine_manager.h"
#include "slot/model/slot_machine_command.h"
#include "support/model_test.h"
#include "ui/tutorial/tutorial_manager.h"

namespace orbit {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PlayerModel = ModelTest;

TEST_F(PlayerModel, ARecordShowsOnlyWhenItIsApplied) {
  SignIn(1, 10);
  std::vector<std::string> heard;
  User().OnSpinChanged().Subscribe(m_Owner, [&](int spin) { heard.push_back(fmt::format("changed {}", spin)); });
  User().OnSpinCharged().Subscribe(m_Owner, [&](int spin) { heard.push_back(fmt::format("charged {}", spin)); });
  User().OnCoinChanged().Subscribe(m_Owner, [&] { heard.push_back("coin"); });

  // With false as the last argument the new level, spins and shields are held back and no listener
  // is called; the coins and times can be read at once.
  User().Set(Json::parse(R"({"user": {"level": 2, "coin": 5000000000, "spin": 98, "shield": 2, "spinRechargeStart": 0,
                          "dailyBonusReceive": 40000}})"),
             false);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(std::tuple(User().Level(), User().Spin(), User().Shield()), std::tuple(1, 10, 0));
  EXPECT_EQ(User().Coin(), 5'000'000'000);
  // The recharge time is kept nine hours earlier than sent: 0 becomes -32400. The bonus time below
  // goes from 40000 to 7600 in the same way.
  EXPECT_EQ(User().SpinRechargeTime(), -32400);
  EXPECT_EQ(User().DailyBonusReceiveTime(), 7600);

  // Shows the 98 spins held back above; only then does the charge count on from them.
  User().ApplySpin(false);
  User().ChargeSpin();
  EXPECT_THAT(heard, ElementsAre("changed 98", "charged 100"));
  // The charge moves the recharge time to the present.
  EXPECT_EQ(User().SpinRechargeTime(), kStart);
}

TEST_F(PlayerModel, ALevelBeyondTheTableUsesItsHighestRow) {
  // Before any sign-in there is no player to charge, and the call throws.
  EXPECT_ANY_THROW(User().ChargeSpin());
  SignIn(40);
  // The level itself stays 40; only the limits are taken from the highest row.
  EXPECT_EQ(std::tuple(User().Level(), User().MaxSpin(), User().MaxShield()), std::tuple(40, 200, 5));
}

TEST_F(PlayerModel, SpinAdvertsComeBackADayAfterTheirReset) {
  // The reset time is not moved by nine hours as the recharge time is, or the adverts would be
  // back well before the 86399 seconds below.
  User().Set(Json{{"adSpin", {{"count", 8}, {"reset", kStart}}}}, true);
  Frame(86399);
  EXPECT_FALSE(User().IsSpinAdVaild());
  Frame(1);
  EXPECT_TRUE(User().IsSpinAdVaild());
}

// A reply may carry any time: the record keeps the nearest real one, and what is worked out from it stays in range.
TEST_F(PlayerModel, TimesBeyondAnyRealOneStopAtTheEndsOfTheCalendar) {
  constexpr int64_t kLeast = std::numeric_limits<int64_t>::min(), kMost = std::numeric_limits<int64_t>::max();
  // Each time is first brought within the calendar and then shifted, so a recharge time can lie
  // 32400 seconds before kFirstTimestamp. Bonus times below zero are left unshifted, as -1 shows.
  // Until is the limited time less kStart: the last case, sent as kStart + 32400, is 32400 seconds
  // away.
  const struct {
    int64_t Sent;
    int64_t Recharge, Bonus;
    bool AdvertsBack;
    int64_t Until;
  } cases[] = {{kLeast, kFirstTimestamp - 32400, kFirstTimestamp, true, -62'135'596'800 - kStart},
               {kMost, kLastTimestamp - 32400, kLastTimestamp - 32400, false, 253'402'300'799 - kStart},
               {-1, -32401, -1, true, -1 - kStart},
               {kStart + 32400, kStart, kStart, false, 32400}};
  for (const auto& [sent, recharge, bonus, advertsBack, until] : cases) {
    SCOPED_TRACE(sent);
    User().Set(Json{{"adSpin", {{"count", 8}, {"reset", sent}}},
                    {"user", {{"level", 1}, {"spinRechargeStart", sent}, {"dailyBonusReceive", sent}}}},
               false);
    EXPECT_EQ(User().SpinRechargeTime(), recharge);
    // For the largest time sent, adding a day to the reset must not wrap round and bring the
    // adverts back.
    EXPECT_EQ(User().DailyBonusReceiveTime(), bonus);
    EXPECT_EQ(User().IsSpinAdVaild(), advertsBack);
    EXPECT_EQ(TimeManager::SecondsUntil(sent), until);
  }
}

struct BetModel : ModelTest {
  BetModel() {
    // The rows are out of order on purpose of the check below, which expects the bets in rising
    // order.
    Load<SuperBetData>(R"([{"multiple_bet": 10, "min_spins": 300}, {"multiple_bet": 5, "min_spins": 100},
                           {"multiple_bet": 20, "min_spins": 1000}])");
    SignIn(2, 500);
  }
  static BetManager& Bet() { return BetManager::Instance(); }
  static std::vector<int> Tap(int times) {
    std::vector<int> bets;
    for (int i = 0; i < times; ++i) {
      Bet().Change();
      bets.push_back(Bet().Value());
    }
    return bets;
  }
};

TEST_F(BetModel, StepsThroughWhatIsOnOfferAndFallsWithTheSpins) {
  // With 500 spins the rows for 5 and 10 are on offer and the one for 20 is not, so the steps wrap
  // to 1 after 10.
  EXPECT_THAT(Tap(9), ElementsAre(2, 3, 5, 10, 1, 2, 3, 5, 10));
  User().UseSpin(200);
  // Exactly 300 spins are left. That equals the minimum for 10 and is not enough, so the bet drops
  // to 5; the same happens to 5 at 100 spins.
  EXPECT_EQ(Bet().Value(), 5);
  EXPECT_EQ(Bet().BetType(), BetType::SUPER);
  User().UseSpin(200);
  EXPECT_EQ(Bet().Value(), 3);
  EXPECT_EQ(Bet().BetType(), BetType::NONE);
  EXPECT_FALSE(Bet().OnSuperVisibled().Value());
  // The lowered bet is stored too, not just the one last chosen by tapping.
  EXPECT_EQ(CacheManager::Instance().GetInt("Bet"), 3);
}

TEST_F(BetModel, IsEachPlayersOwn) {
  Tap(4);
  // The third argument signs in another player, who starts from a bet of 1 and must leave the
  // first player's 10 as it was.
  SignIn(1, 0, 8);
  EXPECT_THAT(Tap(1), ElementsAre(1));
  SignIn(2, 500);
  EXPECT_EQ(Bet().Value(), 10);
}

using SpinModel = ModelTest;

TEST_F(SpinModel, TakesTheBetAndHoldsTheWinningsBack) {
  SignIn(1, 10);
  Result(R"({"user": {"level": 1, "spin": 17}, "raidTarget": {},
             "slot": {"reel": [6, 6, 6], "type": "spin", "reward": [{"type": 0, "count": 4}, {"type": 0, "count": 6}]}})");
  Finish(SlotMachineCommand::Spin(3));
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(9001 {"bet":3})"));
  // The bet of 3 leaves 7. The server's 17 already includes the 10 spins won, so showing it now
  // would give the result away.
  EXPECT_EQ(User().Spin(), 7);
  EXPECT_EQ(MachineManager::Instance().Type(), PayTableType::SPIN);
  // Rewards of one type are added up, 4 + 6.
  EXPECT_EQ(MachineManager::Instance().GetAmount(RewardType::SPIN), 10);
}

TEST_F(SpinModel, DuringTheTutorialNothingIsSentAndTheLastResultStands) {
  SignIn(1, 10);
  Result(R"({"user": {"level": 1, "spin": 13}, "raidTarget": {},
             "slot": {"reel": [6, 6, 6], "type": "spin", "reward": [{"type": 0, "count": 4}]}})");
  Finish(SlotMachineCommand::Spin(1));
  TakeRequests();
  // The flag is static and outlives the test, so it is switched off again below.
  TutorialManager::SetIsActive(true);
  Finish(SlotMachineCommand::Spin(1));
  TutorialManager::SetIsActive(false);
  EXPECT_THAT(TakeRequests(), IsEmpty());
  // The first spin took one from 10; the tutorial spin takes nothing.
  EXPECT_EQ(User().Spin(), 9);
  EXPECT_EQ(MachineManager::Instance().Type(), PayTableType::SPIN);
  EXPECT_THAT(MachineManager::Instance().Reel(), ElementsAre(SymbolType::SPIN, SymbolType::SPIN, SymbolType::SPIN));
}

TEST_F(SpinModel, AFailureLeavesTheCounterAtWhatTheServerLastSaid) {
  // With no user in the reply the bet is given back and 15 stands. A user in the reply sets the
  // counter even when an error comes with it or the slot is missing. A reel of two symbols or a
  // missing raid target makes the result unusable.
  const std::pair<const char*, int> cases[] = {
      {nullptr, 15},
      {R"({"error": {"code": 1}})", 15},
      {R"({"error": {"code": 1}, "result": {"user": {"level": 1, "spin": 2}}})", 2},
      {R"({"result": {"user": {"level": 1, "spin": 9}, "raidTarget": {}}})", 9},
      {R"({"result": {"raidTarget": {}, "slot": {"reel": [1, 2], "reward": []}}})", 15},
      {R"({"result": {"slot": {"reel": [1, 2, 3], "reward": []}}})", 15},
  };
  for (const auto& [reply, spin] : cases) {
    SCOPED_TRACE(reply ? reply : "no connection");
    SignIn(1, 10);
    // Raises 10 to 15, so that a returned bet can be told from a fall back to the count at
    // sign-in.
    User().ChargeSpin();
    if (reply) Reply(reply);
    EXPECT_ANY_THROW(Finish(SlotMachineCommand::Spin(1)));
    EXPECT_EQ(User().Spin(), spin);
    // A reply that fails part of the way must not leave a reel behind.
    EXPECT_THAT(MachineManager::Instance().Reel(), IsEmpty());
  }
}

}  // namespace

}  // namespace orbit
