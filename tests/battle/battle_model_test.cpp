/*
 * Runs the attack and raid commands against prepared server replies and checks what their managers
 * hold afterwards. Result prepares a reply, Finish runs a command to its end and TakeRequests
 * gives what was sent. Replies are therefore prepared before their command, in the order of its
 * requests.
 */
#include "battle/model/attack_command.h"
#include "battle/model/raid_command.h"
#include "battle/model/raid_manager.h"
#include "support/model_test.h"

namespace orbit {

namespace {

using testing::ElementsAre;

using BattleModel = ModelTest;

TEST_F(BattleModel, EntryPicksTheOfferedPlayerAndAnAttackSumsItsCoins) {
  AttackManager& attack = AttackManager::Instance();
  // Entry sends two requests and so needs two replies: 1701 offers player 21, and 1702 picks that
  // player and brings the name.
  Result(R"({"user": {"uno": 21}})");
  Result(R"({"user": {"uno": 21, "name": "Mira"}})");
  Finish(AttackCommand::Entry());
  Result(R"({"user": {"uno": 22}})");
  Finish(AttackCommand::Pick(AttackTargetType::FRIEND, 22));
  // The two coin rewards add up to 4,000,000,000, more than 32 bits hold, and the reward of type 2
  // is left out of the sum.
  Result(R"({"attack": {"result": true, "reward": [{"type": 1, "count": 2000000000}, {"type": 2, "count": 3},
                                                   {"type": 1, "count": 2000000000}]}})");
  Finish(AttackCommand::Attack(4));

  EXPECT_THAT(TakeRequests(), ElementsAre("1701 null", R"(1702 {"type":1,"tuno":21})", R"(1702 {"type":3,"tuno":22})",
                                          R"(1703 {"ppid":4})"));
  EXPECT_EQ(attack.RandomTarget()->UserName(), "Mira");
  EXPECT_EQ(attack.Target()->UserId(), 22);
  EXPECT_EQ(attack.Amount(), 4'000'000'000);
}

TEST_F(BattleModel, EachDigRevealsItsOwnOutcome) {
  // A dig of 3 finds nothing and uses up no reward; any other takes the next one in order, so [1,
  // 3, 2] with 10 and 20 finds 10, 0, 20. A shield takes its turn but reads as 0, and that raid is
  // still perfect, having no 3.
  const struct {
    const char* Digs;
    const char* Rewards;
    std::vector<int64_t> Found;
    bool IsPerfect;
  } cases[] = {
      {"[3, 3, 1]", R"([{"type": 1, "count": 10}])", {0, 0, 10}, false},
      {"[1, 3, 2]", R"([{"type": 1, "count": 10}, {"type": 1, "count": 20}])", {10, 0, 20}, false},
      {"[3, 3, 3]", "[]", {0, 0, 0}, false},
      {"[1, 2, 1]", R"([{"type": "SHIELD"}, {"type": 1, "count": 20}, {"type": 1, "count": 30}])", {0, 20, 30}, true},
  };
  RaidManager& raid = RaidManager::Instance();
  for (const auto& [digs, rewards, expected, isPerfect] : cases) {
    SCOPED_TRACE(digs);
    Result(fmt::format(R"({{"raid": {{"result": {}, "reward": {}}}}})", digs, rewards));
    Finish(RaidCommand::Raid());
    std::vector<int64_t> found;
    for (raid.Begin(); raid.Count() > 0;) {
      raid.Raid();
      found.push_back(raid.GetReward() ? raid.GetReward()->Amount() : 0);
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(raid.IsPerfect(), isPerfect);
  }
  Result(R"({"raid": {"reward": []}})");
  EXPECT_ANY_THROW(Finish(RaidCommand::Raid()));
}

TEST_F(BattleModel, TheRaidTargetChangesAfterTheRaidAndOnlyForANamedOne) {
  RaidManager& raid = RaidManager::Instance();
  raid.SetTarget(Json::parse(R"({"raidTarget": {"user": {"uno": 1}}})"));
  // This reply names no next target, so the change that follows leaves player 1 in place.
  raid.Set(Json::parse(R"({"raid": {"result": [], "reward": []}})"));
  raid.ChangeTarget();
  // Player 2 is only noted here and becomes the target at the next ChangeTarget.
  raid.Set(Json::parse(R"({"raid": {"result": [], "reward": []}, "raidTarget": {"user": {"uno": 2}}})"));
  EXPECT_EQ(raid.Target()->UserId(), 1);
  raid.ChangeTarget();
  EXPECT_EQ(raid.Target()->UserId(), 2);

  // A spin's reply that comes before the board has swapped names the target that the server robs next.
  raid.Set(Json::parse(R"({"raid": {"result": [], "reward": []}, "raidTarget": {"user": {"uno": 3}}})"));
  raid.SetTarget(Json::parse(R"({"raidTarget": {"user": {"uno": 4}}})"));
  raid.ChangeTarget();
  EXPECT_EQ(raid.Target()->UserId(), 4);
}

}  // namespace

}  // namespace orbit
