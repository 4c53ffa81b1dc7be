#include "slot/model/user_manager.h"
#include "social/model/news_manager.h"
#include "support/journey.h"

namespace orbit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Friends : public Journey {
 protected:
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
  Tap("SandboxDialog/Cancel");
  EXPECT_THAT(Sent(1106), IsEmpty());
  FailNext(1106, Fault::ErrorReply);
  for (const char* target : {"InviteFriendsPopup/Invite", "SandboxDialog/Confirm", "SystemPopup/Confirm"}) Tap(target);
  EXPECT_THAT(Windows(), ElementsAre("InviteFriendsPopup"));
  Tap("InviteFriendsPopup/Invite");
  Tap("SandboxDialog/Confirm");
  WaitForIdle();
  EXPECT_THAT(Sent(1106).back()["ids"], testing::Not(IsEmpty()));
}

TEST_F(Friends, EachAcceptedInvitationIsShownOnceAtEntry) {
  SignIn({.Facebook = true, .AcceptedInvites = 2});
  for (int shown = 0; shown < 2; ++shown) {
    if (Wait(0.8); Sees("NewsPopup")) Back();
    WaitFor("InviteRewardPopup");
    Wait(0.8);
    Shot("invite_reward");
    EXPECT_THAT(TextOf("InviteRewardPopup/Message"), HasSubstr("accepted your invitation"));
    Tap("InviteRewardPopup/Confirm");
  }
  WaitForIdle();
}

TEST_F(Friends, APushBecomesABannerThatWaitsWhileAWindowIsOpen) {
  Enter({.Level = 2, .Coins = 900'000, .Shields = 1});
  OpenFromMenu("NewsMenuItem");
  Wait(0.6);
  Shot("news_empty");
  Server().AttackPlayer(Player());
  Server().RaidPlayer(Player());
  Drive().WaitUntil([] { return NewsManager::Instance().BadgeCount() == 2; }, "both pushes");
  Wait(1);
  EXPECT_FALSE(Sees("NewsNotification"));
  Back();
  Wait(0.8);
  Shot("news_banner");
  EXPECT_THAT(TextOf("NewsNotification"), HasSubstr("Your shield blocked"));
  Wait(2.6);
  EXPECT_THAT(TextOf("NewsNotification"), HasSubstr("stole"));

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
