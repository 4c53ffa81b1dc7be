/*
 * Covers the news feed with its badge and banners, then spin gifts, invitations and rankings. A
 * fetched feed replaces the news list and pushes add to it; both give items an id from sender,
 * type and time, by which seen items are remembered for each player. CheckBadges marks what is
 * there as seen, and the badge counts the rest. Banners wait apart from the list until the news is
 * connected. The other models are filled by their commands' replies.
 */
#include "social/model/friend_command.h"
#include "social/model/friend_manager.h"
#include "social/model/gift_command.h"
#include "social/model/gift_manager.h"
#include "social/model/leaderboard_command.h"
#include "social/model/leaderboard_manager.h"
#include "social/model/news_command.h"
#include "social/model/news_manager.h"
#include "app/services/cache_manager.h"
#include "driver/sandbox_transport.h"
#include "support/model_test.h"

namespace orbit {

namespace {

using testing::ElementsAre;

struct NewsModels : ModelTest {
  // Seen items are stored for each player, so somebody has to be signed in.
  NewsModels() { SignIn(1); }
  void Fetch() {
    // Two of the five rows can be read. "Mi|ra|5" keeps "Mi" as its sender with a value of 0, and
    // the others are skipped.
    Result(R"({"news": [{"var": "Mira|25000", "type": 3, "time": 1000}, {"var": "Ba|r", "type": 1, "time": 3000},
                        {"type": 1}, {"var": "Odd", "type": "SHRUG"}, {"var": "Mi|ra|5", "type": 1, "time": 2000}]})");
    Finish(NewsCommand::GetNews());
  }
  // A push carries its type by name and its time as text, yet "RAID" at "1000" gives the same id
  // as type 3 at 1000 in the feed.
  static Json Push(const char* variable, const char* time = "1000") {
    return {{"var", variable}, {"thumbtyp", "I"}, {"thumb", "1"}, {"type", "RAID"}, {"time", time}};
  }
  // Raids by P{n} at second n, for n from `first` to before `end`.
  static std::vector<Json> Feed(int first, int end) {
    std::vector<Json> feed;
    for (int n = first; n < end; ++n) feed.push_back({{"var", fmt::format("P{}", n)}, {"type", 3}, {"time", n}});
    return feed;
  }
  static NewsManager& News() { return NewsManager::Instance(); }
};

TEST_F(NewsModels, TheFeedSkipsWhatCannotBeReadAndIsListedNewestFirst) {
  Fetch();
  std::vector<std::string> items;
  for (const auto& item : News().GetItems()) items.push_back(fmt::format("{} {}", item->Id(), item->Value()));
  EXPECT_THAT(items, ElementsAre("Mi_ATTACK_2000 0", "Mira_RAID_1000 25000"));
}

TEST_F(NewsModels, WhatHasBeenSeenIsEachPlayersOwn) {
  Fetch();
  News().CheckBadges();
  // This has the id of an item already seen, so the badge stays at 0.
  News().Receive(Push("Mira|25000"));
  EXPECT_EQ(News().BadgeCount(), 0);

  SignIn(1, 0, 8);
  Fetch();
  EXPECT_EQ(News().BadgeCount(), 2);
  // The banner of that push was meant for the first player and does not follow to the next.
  EXPECT_EQ(News().TakeBanner(), nullptr);
  SignIn(1);
  Fetch();
  EXPECT_EQ(News().BadgeCount(), 0);
}

TEST_F(NewsModels, PushesTakeTheirPlaceAmongTheNewestFirstAndAreStoredInFeedOrderOnceSeen) {
  News().Set(Feed(2, 4));
  // The pushes at 3 come after P3, which has the same time, since an item goes behind those of
  // equal time already there.
  for (const char* time : {"3", "9", "1", "3"}) News().Receive(Push("Mira", time));
  std::vector<std::string> items;
  for (const auto& item : News().GetItems()) items.push_back(item->Id());
  EXPECT_THAT(items,
              ElementsAre("Mira_RAID_9", "P3_RAID_3", "Mira_RAID_3", "Mira_RAID_3", "P2_RAID_2", "Mira_RAID_1"));
  News().CheckBadges();
  // Feed order is oldest first with pushes added as they came, and the id that was pushed twice is
  // stored once.
  EXPECT_EQ(CacheManager::Instance().GetString("News"),
            R"(["P2_RAID_2","P3_RAID_3","Mira_RAID_3","Mira_RAID_9","Mira_RAID_1"])");
}

// A server that never trims the feed sends tens of thousands of items.
TEST_F(NewsModels, TheBadgeOfALongFeedStaysRightThroughEachChange) {
  News().Set(Feed(0, 30'000));
  EXPECT_EQ(News().BadgeCount(), 30'000);
  News().Receive(Push("Mira"));
  News().Receive(Push("Mira"));
  // Unseen pushes count one by one, even with equal ids.
  EXPECT_EQ(News().BadgeCount(), 30'002);

  News().CheckBadges();
  EXPECT_EQ(News().BadgeCount(), 0);
  // Mira and P7 at 7 were both seen above, so of these three pushes only Ba counts.
  News().Receive(Push("Mira"));
  News().Receive(Push("P7", "7"));
  News().Receive(Push("Ba"));
  EXPECT_EQ(News().BadgeCount(), 1);

  News().Set(Feed(29'990, 30'010));
  // The feed holds 29,990 to 30,009; the first ten were seen in the long feed and the last ten are
  // new.
  EXPECT_EQ(News().BadgeCount(), 10);
  News().Set(Feed(0, 3));
  EXPECT_EQ(News().BadgeCount(), 0);
  News().Set(Feed(29'990, 30'010));
  // From here on player 1's seen items are the twenty of this feed.
  News().CheckBadges();
  SignIn(1, 0, 8);
  News().Set(Feed(29'995, 30'005));
  // The second player has seen none of the ten, whatever the first has seen.
  EXPECT_EQ(News().BadgeCount(), 10);

  // Only the items of the feed that was open when the popup last opened are kept as seen.
  SignIn(1);
  News().Set(Feed(0, 30'010));
  // 30,010 items less the twenty kept as seen.
  EXPECT_EQ(News().BadgeCount(), 29'990);
  News().Set({});
  EXPECT_EQ(News().BadgeCount(), 0);
}

// The menus read it in every frame.
TEST_F(NewsModels, ReadingTheBadgeOfALongFeedCostsNextToNothing) {
  News().Set(Feed(0, 30'000));
  const double start = CpuSeconds();
  int64_t total = 0;
  for (int frame = 0; frame < 1000; ++frame) total += News().BadgeCount();
  EXPECT_EQ(total, 30'000'000);
  // CPU time is not disturbed by other programs. A thousand reads in 0.05 seconds leave 50
  // microseconds each, too little to go through 30,000 ids every time.
  EXPECT_LT(CpuSeconds() - start, 0.05);
}

TEST_F(NewsModels, BannersWaitForTheGate) {
  std::vector<std::string> shown;
  // Taking the banner removes it, so the next announcement is for the one behind it.
  News().OnBannerDue().Subscribe(m_Owner, [&] { shown.push_back(News().TakeBanner()->Sender()); });
  // The incomplete push leaves no banner between A and B.
  for (const Json& push : {Push("A"), Json{{"var", "Incomplete"}}, Push("B")}) News().Receive(push);
  EXPECT_THAT(shown, ElementsAre());
  News().SetConnected(true);
  News().RequestBanner();
  News().RequestBanner();
  EXPECT_THAT(shown, ElementsAre("A", "B"));
}

using SocialModels = ModelTest;

TEST_F(SocialModels, SpinGiftsMirrorBothCountsAndKeepTheListOnAFailure) {
  // One reply updates the spins and both gift managers: 100 received is the limit, and 2 have been
  // sent.
  Result(R"({"user": {"level": 1, "spin": 4}, "ugift": {"sendCount": 2, "recvCount": 100}, "list": [{"uno": 5}]})");
  Finish(SpinReceivedCommand::Receive(6));
  EXPECT_EQ(User().Spin(), 4);
  EXPECT_TRUE(SpinReceivedManager::Instance().IsLimit());
  EXPECT_EQ(SpinSendManager::Instance().SentCount(), 2);

  // Without a "list" the reply is refused, and the list from the first reply stays.
  Result(R"({"ugift": {}})");
  EXPECT_ANY_THROW(Finish(SpinReceivedCommand::GetList()));
  EXPECT_EQ(SpinReceivedManager::Instance().Find(0)->UserId(), 5);
}

TEST_F(SocialModels, InvitationsFailWithTheirRequestAndTheirRewardsQueueUp) {
  const auto& rewards = FriendManager::Instance().InviteRewards();
  EXPECT_THROW(Finish(FriendCommand::Invite({"a"})), TransportException);
  // The type may be a name or a number, and the name is optional. There is no "result", yet the
  // command still finishes.
  Reply(R"({"extra": {"friend": [{"type": "MINION_SNCK", "count": 2, "etc": {"name": "Mira"}}, {"type": 4}]}})");
  Finish(FriendCommand::Invite({"a", "b"}));
  // The failed invitation was recorded as well, so only the last request is compared.
  EXPECT_EQ(TakeRequests().back(), R"(1106 {"ids":["a","b"]})");
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(std::tuple(rewards[0].Type, rewards[0].UserName), std::tuple(ItemType::MINION_SNACK, "Mira"));
  EXPECT_EQ(rewards[1].Type, ItemType::SPIN);
}

TEST_F(SocialModels, TheWorldRankIsTheOneBesideTheUser) {
  // The 9 inside the user must be passed over for the 1 beside it.
  Result(R"({"list": [{"user": {"uno": 5, "rank": 9}, "rank": 1}]})");
  Finish(LeaderboardCommand::GetWorldRank());
  EXPECT_EQ(LeaderboardManager::Instance().GetRank(LeaderboardType::WORLD)->at(0)->Rank(), 1);
}

}  // namespace

}  // namespace orbit
