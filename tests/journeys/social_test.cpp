/*
 * Plays the social features through the sandboxed game: invitations, gifts of spins, the ranking
 * and pushed news. Each test signs a player in, taps its way through windows by path, and then
 * compares the screen with the requests that went out or with the server's state. Faults are armed
 * before the tap that sends the request, so repeating that tap shows that the window recovered.
 */
#include "slot/model/user_manager.h"
#include "social/model/news_manager.h"
#include "support/journey.h"

namespace orbit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Friends : public Journey {
 protected:
  // Expects FacebookLinkedPopup to be on its way or open. The sandbox's own dialog comes up
  // between the two taps on that popup, so the order of the three is fixed.
  void LinkFacebook() {
    for (const char* target : {"FacebookLinkedPopup/Link", "SandboxDialog/Confirm", "FacebookLinkedPopup/Confirm"}) {
      Tap(target);
    }
  }
};

TEST_F(Friends, InvitingOffersTheLinkFirstAndCountsOnlyWhatTheServerTook) {
  Enter();
  OpenFromMenu("InviteMenuItem");
  LinkFacebook();
  Wait(0.8);
  Shot("invite");
  Tap("InviteFriendsPopup/Invite");
  // Backing out of the dialog must send nothing, and this can only be checked before the first
  // 1106 goes out.
  Tap("SandboxDialog/Cancel");
  EXPECT_THAT(Sent(1106), IsEmpty());
  // The refused attempt ends in a SystemPopup. Once that is confirmed, the invite window must be
  // the only one left, ready for a second try.
  FailNext(1106, Fault::ErrorReply);
  for (const char* target : {"InviteFriendsPopup/Invite", "SandboxDialog/Confirm", "SystemPopup/Confirm"}) Tap(target);
  EXPECT_THAT(Windows(), ElementsAre("InviteFriendsPopup"));
  Tap("InviteFriendsPopup/Invite");
  Tap("SandboxDialog/Confirm");
  WaitForIdle();
  // Looks at the last 1106, which belongs to the second attempt.
  EXPECT_THAT(Sent(1106).back()["ids"], testing::Not(IsEmpty()));
}

TEST_F(Friends, EachAcceptedInvitationIsShownOnceAtEntry) {
  SignIn({.Facebook = true, .AcceptedInvites = 2});
  for (int shown = 0; shown < 2; ++shown) {
    // News may or may not come up ahead of a reward, so it is closed only if it is there.
    if (Wait(0.8); Sees("NewsPopup")) Back();
    WaitFor("InviteRewardPopup");
    Wait(0.8);
    Shot("invite_reward");
    EXPECT_THAT(TextOf("InviteRewardPopup/Message"), HasSubstr("accepted your invitation"));
    Tap("InviteRewardPopup/Confirm");
  }
  WaitForIdle();
}

TEST_F(Friends, TheGiftBoxOffersTheLinkAndThenSpinsAreSentAndCollected) {
  Enter({.Spins = 5});
  OpenFromMenu("GiftMenuItem");
  Wait(0.8);
  Shot("gifts_unlinked");
  EXPECT_FALSE(CanTap("Received/All"));
  Tap("GiftPopup/Login");
  // Declining the offer must leave the login button working, which the next tap relies on.
  Tap("FacebookLinkedPopup/Close");
  Tap("GiftPopup/Login");
  // The gifts are placed before the link is confirmed, so they are already on the server when the
  // linked gift box asks for them.
  Server().Arrange(Player(), {.SpinGifts = 3});
  LinkFacebook();

  Tap("TabView/1");
  // Kept to show that the first row changes hands once its spin has been sent.
  const std::string first = TextOf("Sent/1/Label");
  FailNext(1107);
  // The first send fails, the message is confirmed and the second send goes through. The count of
  // 1 afterwards shows that the failure did not use up any of the day's 100.
  for (const char* target : {"Sent/1/Send", "SystemPopup/Confirm", "Sent/1/Send"}) Tap(target);
  WaitForText("Sent/Count", "Sent today: 1/100");
  EXPECT_NE(TextOf("Sent/1/Label"), first);
  Tap("Sent/All");
  WaitUntilGone("Sent/SendItemCellView");

  Tap("TabView/0");
  const int before = UserManager::Instance().Spin();
  Tap("Received/1/Receipt");
  WaitForText("Received/Count", "Collected today: 1/100");
  Tap("Received/All");
  WaitUntilGone("Received/ReceivedItemCellView");
  // Three gifts were arranged, so at least three spins must arrive; the next line holds the exact
  // total against the server's.
  EXPECT_GE(UserManager::Instance().Spin(), before + 3);
  EXPECT_EQ(UserManager::Instance().Spin(), ServerState()["user"]["spin"]);

  Tap("TabView/2");
  EXPECT_EQ(TextOf("GiftPopup/Message"), "Unlocks at level 3");
}

TEST_F(Friends, TheLimitsStopGiftsBeforeAnythingIsSent) {
  // Spins are full and both daily counts stand at 100, so collecting breaks two limits at once.
  // The message expected first is the one about full spins.
  Enter({.Spins = 50, .Facebook = true, .SpinGifts = 2, .SpinGiftsSent = 100, .SpinGiftsCollected = 100});
  OpenFromMenu("GiftMenuItem");
  Tap("Received/All");
  WaitForText("SpeechBubble", "Your spins are full.");
  // The bubble's blocker covers the window, so it has to go before the tab can be tapped.
  Tap("SpeechBubble/Blocker");
  Tap("TabView/1");
  Tap("Sent/1/Send");
  WaitForText("SpeechBubble", "You cannot send more spins today.");
  EXPECT_THAT(Sent(1111), IsEmpty());
  EXPECT_THAT(Sent(1107), IsEmpty());
}

TEST_F(Friends, ARankingRowOpensThatPlayersPlanetAndTheBoardComesBack) {
  Enter({.Level = 3});
  // Alters the ranking reply before the client reads it, and so must be set before the board
  // opens. Row 0 gets a name with markup, which must show as plain text; rows 2 and 3 get ranks
  // below 1, which must show as a dash.
  Drive().Network().Rewrites = [](const auto& exchange, Json& reply) {
    if (exchange.Method != 9003) return;
    reply["result"]["list"][0]["user"]["name"] = "<color=#FF0000>Eve";
    reply["result"]["list"][2]["rank"] = std::numeric_limits<int32_t>::min();
    reply["result"]["list"][3]["rank"] = 0;
  };
  OpenFromMenu("LeaderboardMenuItem");
  WaitFor("LeaderboardPopup");
  FailNext(9006);
  for (const char* target : {"LeaderboardPopup/Login", "FacebookLinkedPopup/Close", "SystemPopup/Confirm"}) Tap(target);
  Tap("TabView/1");
  EXPECT_EQ(TextOf("Scroller/0/UserName"), "<color=#FF0000>Eve");
  EXPECT_EQ(TextOf("Scroller/2/RankView"), "-");
  EXPECT_EQ(TextOf("Scroller/3/RankView"), "-");

  const std::string name = TextOf("Scroller/1/UserName");
  FailNext(1104);
  // The first tap meets the failed 1104, and the same row must open the planet on the second.
  for (const char* target : {"Scroller/1", "SystemPopup/Confirm", "Scroller/1"}) Tap(target);
  WaitFor("UserPlanetPanel");
  Wait(0.5);
  Shot("user_planet");
  EXPECT_THAT(TextsOf("UserPlanetPanel"), testing::Contains(HasSubstr(name)));
  Back();
  EXPECT_EQ(TextOf("Scroller/1/UserName"), name);
}

TEST_F(Friends, APushBecomesABannerThatWaitsWhileAWindowIsOpen) {
  Enter({.Level = 2, .Coins = 900'000, .Shields = 1});
  OpenFromMenu("NewsMenuItem");
  Wait(0.6);
  Shot("news_empty");
  Server().AttackPlayer(Player());
  Server().RaidPlayer(Player());
  // Both pushes must have been counted first; otherwise the missing banner below would prove
  // nothing.
  Drive().WaitUntil([] { return NewsManager::Instance().BadgeCount() == 2; }, "both pushes");
  Wait(1);
  EXPECT_FALSE(Sees("NewsNotification"));
  Back();
  Wait(0.8);
  Shot("news_banner");
  EXPECT_THAT(TextOf("NewsNotification"), HasSubstr("Your shield blocked"));
  // Banners take turns: the blocked attack comes first, and the raid has replaced it 2.6 seconds
  // later.
  Wait(2.6);
  EXPECT_THAT(TextOf("NewsNotification"), HasSubstr("stole"));

  // Ninety minutes must read as "1 h ago", so hours are rounded down.
  Drive().Skip(90 * 60);
  OpenFromMenu("NewsMenuItem");
  EXPECT_FALSE(Sees("NewsNotification"));
  Wait(0.6);
  Shot("news");
  EXPECT_THAT(TextsOf("NewsCellView/Time"), ElementsAre("1 h ago", "1 h ago"));
  EXPECT_EQ(NewsManager::Instance().BadgeCount(), 0);
}

}  // namespace
}  // namespace orbit
