// The shop and its purchases, the spin advert and the daily bonus.
#include "app/services/locale_manager.h"
#include "app/services/scene_manager.h"
#include "foundation/format.h"
#include "network/network_manager.h"
#include "platform/standin/standins.h"
#include "support/journey.h"
#include "ui/widgets/tab_view.h"

namespace orbit {
namespace {

using namespace testing;

// Follows a purchase through the places where it leaves a trace: the spins on the server, the
// spins on screen, the store's list of unfinished payments and the report to the offer wall. The
// receipt goes to the server as method 1903, and the helpers bring about one that gets no answer.
class Shop : public Journey {
 protected:
  // Takes the path of a product's cell, not its store id. It returns once the store's dialog is
  // confirmed, so callers still have to wait for the box that tells the outcome.
  void Pay(std::string_view product) {
    Tap(std::string(product) + "/Purchase");
    Tap("SandboxDialog/Confirm");
  }
  // With 50 spins, 30 more paid for; the player closes the box and the shop.
  // The purchase's box of the lost connection is up.
  void PayWhileTheReceiptGoesUnanswered() {
    Enter({.Spins = 50});
    OpenFromMenu("ShopMenuItem");
    // Armed before the payment, so that it meets the receipt. The server does not credit this one
    // and stays at 50 spins.
    FailNext(1903, Fault::Timeout);
    Pay("ConsumableShopCellView/ProductViews/0");
    WaitFor("SystemPopup/Close");
  }
  void BuyWhileTheReceiptGoesUnanswered() {
    PayWhileTheReceiptGoesUnanswered();
    // Closing the box leaves the receipt unsent, whereas confirming it would send it again.
    Tap("SystemPopup/Close");
    Tap("ShopPanel/Close");
  }
  // The thanks go with the title; the purchase is reported all the same.
  void SignInAgainAndSeeTheGoodsReportedOnce() {
    // Loading the title directly takes the game's scene away together with the purchase that was
    // waiting in it.
    SceneManager::Load("TitleScene");
    WaitFor("TitleScene");
    Drive().SignIn();
    // The 50 spins and the 30 paid for make 80.
    WaitForText("SpinGauge/Label", "80/50");
    // With no thanks to wait for, the report itself is awaited. The second after it leaves time
    // for a duplicate, which ElementsAre would refuse.
    Drive().WaitUntil([] { return !Standins::Get().OfferWall.Purchases.empty(); }, "the report");
    Wait(1);
    EXPECT_THAT(Standins::Get().OfferWall.Purchases, ElementsAre(Key("orbit.spins_1.199")));
    EXPECT_THAT(Standins::Get().Store.Unfinished(), IsEmpty());
  }
  // As a timer's command would, while the player reads the box.
  void SendACommandWhileTheBoxIsUp() {
    NetworkManager::Instance().Request(9005);
    // Waits for the network alone, as the box is meant to stay up.
    Drive().WaitUntil([&] { return Drive().Network().IsIdle(); }, "the command");
  }
  int Tab() { return View<TabView>("ShopPanel/TabView").Value(); }
  // What the server holds at this moment, which differs from the label while a reply is
  // outstanding or lost.
  int ServerSpins() { return ServerState()["user"]["spin"]; }
};

TEST_F(Shop, TabsAndSectionsFollowEachOtherAndShowSalesBonusesAndLocks) {
  Enter({.Level = 2});
  Tap("UICoin");
  WaitFor("ShopPanel");
  Wait(0.5);
  Shot("shop_coins");
  EXPECT_EQ(Tab(), 1);
  EXPECT_FALSE(Sees("ConsumableShopCellView/ProductViews"));
  EXPECT_THAT(TextsOf("CoinShopCellView/ProductViews/0"), ElementsAre("780K", "$1.99"));

  Tap("TabView/2");
  // The list is still moving to its section, and the tab must not jump back to the ones it passes
  // on the way. It is checked on each frame, and ASSERT stops at the first wrong one.
  for (int frame = 0; frame < 40; ++frame) {
    ASSERT_EQ(Tab(), 2);
    Drive().Frame();
  }
  Shot("shop_locked");
  EXPECT_THAT(TextsOf("LockedShopCellView"), ElementsAre("Card Packs", "Unlocks at level 3"));

  // Now the other way round: dragging the list by hand has to move the tab to the section that
  // comes into view.
  Drive().Drag({0, -600}, {0, -800});
  Wait(2);
  EXPECT_LT(Tab(), 2);

  Tap("TabView/0");
  Wait(0.6);
  Shot("shop_spins");
  EXPECT_THAT(TextsOf("ConsumableShopCellView/ProductViews/1"), ElementsAre("80", "10% more", "$4.99"));
  EXPECT_FALSE(Sees("ConsumableShopCellView/ProductViews/1/Label/Image"));
  // The three numbers have to agree: 270 spins are 150% of the 180 offered before. Only this
  // product has a picture on its label.
  EXPECT_THAT(TextsOf("ConsumableShopCellView/ProductViews/2"), ElementsAre("270", "180", "$9.99", "HOT", "150%"));
  EXPECT_TRUE(Sees("ConsumableShopCellView/ProductViews/2/Label/Image"));
  Tap("ShopPanel/Close");
  WaitForIdle();
}

TEST_F(Shop, APurchaseIsDeliveredAndReportedOnceItsBoxHasClosed) {
  Enter({.Spins = 50});
  OpenFromMenu("ShopMenuItem");
  Pay("ConsumableShopCellView/ProductViews/1");
  WaitForText("SystemPopup/Message", "Thank you for your purchase!");
  // 50 spins and the 80 bought make 130. They are on the server and on screen while the box is
  // still open, but the report waits until it closes.
  EXPECT_EQ(ServerSpins(), 130);
  EXPECT_EQ(TextOf("ShopPanel/UISpin"), "130");
  EXPECT_THAT(Standins::Get().OfferWall.Purchases, IsEmpty());

  Tap("SystemPopup/Confirm");
  EXPECT_THAT(Standins::Get().OfferWall.Purchases, ElementsAre(Key("orbit.spins_2.499")));
  EXPECT_THAT(Standins::Get().Store.Unfinished(), IsEmpty());
}

TEST_F(Shop, ACancelledPurchaseSendsNothingAndOffersSupport) {
  Enter();
  OpenFromMenu("ShopMenuItem");
  Tap("ConsumableShopCellView/ProductViews/0/Purchase");
  Tap("SandboxDialog/Cancel");
  WaitFor("\"Support\"");
  Wait(0.5);
  Shot("shop_cancelled");
  Tap("SystemPopup/Confirm");
  // Confirming this box asks for support, which opens a mail link. The driver records the address.
  EXPECT_THAT(Drive().TakeOpenedUrls(), ElementsAre(StartsWith("mailto:")));
  EXPECT_THAT(Sent(1903), IsEmpty());
  Tap("ShopPanel/Close");
}

TEST_F(Shop, APaymentThatWasNeverDeliveredArrivesAtTheNextStart) {
  // The payment succeeds but its receipt does not arrive, so the first run ends with 50 spins on
  // the server and the purchase unfinished in the store.
  EarlierRun([&] {
    Enter({.Spins = 50});
    OpenFromMenu("ShopMenuItem");
    FailNext(1903);
    Pay("ConsumableShopCellView/ProductViews/0");
    WaitFor("SystemPopup/Confirm");
    EXPECT_EQ(ServerSpins(), 50);
  });
  Enter();
  // The next start delivers it without the player doing anything: 50 and 30 make 80.
  EXPECT_EQ(ServerSpins(), 80);
  EXPECT_THAT(Standins::Get().Store.Unfinished(), IsEmpty());
  OpenFromMenu("ShopMenuItem");
  WaitForText("ShopPanel/UISpin", "80");
}

// Its price is the store's, which holds only what the shop lists: the purchase cannot be reported.
TEST_F(Shop, AReceiptOfAProductThatTheShopNoLongerListsArrivesAtTheNextStart) {
  EarlierRun([&] { BuyWhileTheReceiptGoesUnanswered(); });
  // The product is taken off the list between the two runs, so the second start finds a receipt
  // for something that the shop does not know.
  Server().LeaveOutProducts({"orbit.spins_1.199"});
  AllowErrors("orbit.spins_1.199 is not reported: Product is null");
  Enter();
  EXPECT_EQ(ServerSpins(), 80);
  EXPECT_EQ(TextOf("SpinGauge/Label"), "80/50");
  EXPECT_THAT(Standins::Get().Store.Unfinished(), IsEmpty());
  // The goods are delivered and the payment is finished, but without a listed product there is no
  // report.
  EXPECT_THAT(Standins::Get().OfferWall.Purchases, IsEmpty());
}

TEST_F(Shop, AReceiptWhoseReplyWasLostIsSentAgainWhenThePlayerAsksAndCreditedOnce) {
  Enter({.Spins = 50});
  OpenFromMenu("ShopMenuItem");
  FailNext(1903, Fault::ReplyLost);
  Pay("ConsumableShopCellView/ProductViews/0");
  WaitForText("SystemPopup/Message", "The connection was lost.\nPlease check your network and try again.");
  // The server has credited the receipt, 50 to 80, but the screen still shows 50 because the reply
  // was lost.
  EXPECT_EQ(ServerSpins(), 80);
  EXPECT_EQ(TextOf("ShopPanel/UISpin"), "50");

  Tap("SystemPopup/Confirm");
  WaitForText("SystemPopup/Message", "Thank you for your purchase!");
  Wait(0.5);
  Shot("shop_receipt_sent_again");
  EXPECT_EQ(ServerSpins(), 80);
  EXPECT_EQ(TextOf("ShopPanel/UISpin"), "80");
  const std::vector<Json> receipts = Sent(1903);
  ASSERT_THAT(receipts, SizeIs(2));
  // The second receipt has to be identical for the server to recognise it. That is why the spins
  // stay at 80 and do not become 110.
  EXPECT_EQ(receipts[0], receipts[1]);
  Tap("SystemPopup/Confirm");
  EXPECT_THAT(Standins::Get().OfferWall.Purchases, ElementsAre(Key("orbit.spins_1.199")));
  EXPECT_THAT(Standins::Get().Store.Unfinished(), IsEmpty());

  Tap("ShopPanel/Close");
  // An ordinary command afterwards must not bring the receipt along again: there are still two of
  // them, and the spin takes the count from 80 to 79.
  Server().NextSpin("none");
  Tap("SpinButton");
  WaitForIdle();
  EXPECT_THAT(Sent(1903), SizeIs(2));
  EXPECT_EQ(ServerSpins(), 79);
}

TEST_F(Shop, AReceiptThatThePlayerDidNotSendAgainGoesAheadOfTheNextCommand) {
  BuyWhileTheReceiptGoesUnanswered();
  EXPECT_EQ(ServerSpins(), 50);

  // Clears what came before, so that the order checked below starts with this spin.
  Drive().Network().ClearHistory();
  Server().NextSpin("none");
  Tap("SpinButton");
  WaitForText("SystemPopup/Message", "Thank you for your purchase!");
  // 50 spins and 30 delivered, less the one just used, make 79.
  WaitForText("SpinGauge/Label", "79/50");
  Wait(0.5);
  Shot("shop_receipt_before_spin");
  EXPECT_EQ(ServerSpins(), 79);
  std::vector<int> methods;
  for (const auto& exchange : Drive().Network().History()) methods.push_back(exchange.Method);
  // The receipt goes out before the spin that prompted it, so the goods are there when the spin is
  // handled.
  EXPECT_THAT(methods, ElementsAre(1903, 1901, 9001));
  Tap("SystemPopup/Confirm");
  EXPECT_THAT(Standins::Get().OfferWall.Purchases, ElementsAre(Key("orbit.spins_1.199")));
  EXPECT_THAT(Standins::Get().Store.Unfinished(), IsEmpty());
}

TEST_F(Shop, AReceiptThatGoesAheadOfTheNextCommandAndIsRefusedIsToldAsARefusalAndKeptForTheNextStart) {
  BuyWhileTheReceiptGoesUnanswered();
  FailNext(1903, Fault::ErrorReply);
  Server().NextSpin("none");
  Tap("SpinButton");
  WaitForText("SystemPopup/Message", "That could not be done.\nPlease try again later.");
  Tap("SystemPopup/Confirm");
  WaitForIdle();
  // The refusal does not stop the spin, which takes one of the 50. The payment stays unfinished in
  // the store, so a later start can try again.
  EXPECT_EQ(ServerSpins(), 49);
  EXPECT_THAT(Standins::Get().Store.Unfinished(), SizeIs(1));
  EXPECT_THAT(Standins::Get().OfferWall.Purchases, IsEmpty());
}

TEST_F(Shop, AReceiptRefusedAheadOfAnotherCommandWhileItsBoxWasUpIsToldWhenTheBoxCloses) {
  PayWhileTheReceiptGoesUnanswered();
  FailNext(1903, Fault::ErrorReply);
  // The receipt goes ahead of this command and is refused while the first box is up. The refusal
  // has to wait until that box is closed.
  SendACommandWhileTheBoxIsUp();

  Tap("SystemPopup/Close");
  WaitForText("SystemPopup/Message", "That could not be done.\nPlease try again later.");
  Tap("SystemPopup/Confirm");
  EXPECT_EQ(ServerSpins(), 50);
  EXPECT_THAT(Standins::Get().Store.Unfinished(), SizeIs(1));
}

TEST_F(Shop, AReceiptThatWentAheadOfAnotherCommandWhileItsBoxWasUpEndsThePurchaseWhenTheBoxCloses) {
  PayWhileTheReceiptGoesUnanswered();
  SendACommandWhileTheBoxIsUp();
  EXPECT_EQ(ServerSpins(), 80);
  // The goods show behind the box before the player has closed it.
  EXPECT_EQ(TextOf("ShopPanel/UISpin"), "80");

  Tap("SystemPopup/Close");
  WaitForText("SystemPopup/Message", "Thank you for your purchase!");
  Tap("SystemPopup/Confirm");
  EXPECT_THAT(Standins::Get().OfferWall.Purchases, ElementsAre(Key("orbit.spins_1.199")));
  // One receipt timed out and one went ahead of the command. Closing the box must not send a
  // third.
  EXPECT_THAT(Sent(1903), SizeIs(2));
}

// A sign-in brings the state of the player as it was before the receipt: the receipt goes at its end.
TEST_F(Shop, AReceiptStillUnansweredWhenThePlayerSignsInAgainShowsItsGoodsInTheGame) {
  BuyWhileTheReceiptGoesUnanswered();
  SignInAgainAndSeeTheGoodsReportedOnce();
  EXPECT_EQ(ServerSpins(), 80);
  // The first receipt timed out and the second goes at the end of the sign-in.
  EXPECT_THAT(Sent(1903), SizeIs(2));
}

TEST_F(Shop, AReceiptWhosePurchaseWentWithItsSceneIsReportedOnceWhenItArrives) {
  // The box is still up when the title loads, so the purchase cannot report itself and the report
  // has to come by another way.
  PayWhileTheReceiptGoesUnanswered();
  SignInAgainAndSeeTheGoodsReportedOnce();
}

// The sign-in holds the receipts back until its end; one that fails holds nothing back after it.
TEST_F(Shop, AReceiptGoesAheadOfTheNextCommandAfterASignInThatFailed) {
  BuyWhileTheReceiptGoesUnanswered();
  SceneManager::Load("TitleScene");
  WaitFor("TitleScene");
  // This command is part of the sign-in, so its failure leaves the player at the title.
  FailNext(9005);
  Tap("TitleScene/GUEST");
  Tap("GuestPopup/Guest");
  Tap("SystemPopup/Close");
  WaitFor("TitleScene/GUEST");
  // The failed sign-in has not sent the receipt, so the server is still at 50 spins.
  EXPECT_EQ(ServerSpins(), 50);

  Drive().Network().ClearHistory();
  NetworkManager::Instance().Request(9005);
  WaitForText("SystemPopup/Message", "Thank you for your purchase!");
  EXPECT_EQ(ServerSpins(), 80);
  std::vector<int> methods;
  for (const auto& exchange : Drive().Network().History()) methods.push_back(exchange.Method);
  // The receipt is no longer held back and goes ahead of the next command, even though the player
  // has not signed in.
  EXPECT_THAT(methods, ElementsAre(1903, 1901, 9005));
  Tap("SystemPopup/Confirm");
  EXPECT_THAT(Standins::Get().OfferWall.Purchases, ElementsAre(Key("orbit.spins_1.199")));
}

TEST_F(Shop, WithoutAStoreOnlyWhatCoinsBuyIsOnSale) {
  Drive();
  // Set after the driver is up and before Enter, so that the store is already failing when the
  // game needs it.
  Standins::Get().Store.IsFailing = true;
  AllowErrors("The store cannot start");
  // Card packs unlock at level 3. At a lower level their section would be locked and there would
  // be no price to tap.
  Enter({.Level = 3});
  OpenFromMenu("ShopMenuItem");
  Wait(0.5);
  Shot("shop_without_store");
  EXPECT_THAT(TextsOf("ConsumableShopCellView"), ElementsAre("Spins", "Nothing is on sale right now."));
  Tap("TabView/2");
  Wait(0.6);
  Shot("shop_packs");
  EXPECT_TRUE(CanTap("CardPackShopCellView/ProductViews/3/Purchase"));
}

using Advert = Shop;

TEST_F(Advert, PaysSpinsWhileTheyAreLowAndThenGivesWayToTheDailyBonus) {
  Enter({.Spins = 1});
  Shot("advert_button");
  EXPECT_FALSE(Sees("UIDailyBonus/Button"));

  // The advert is watched but its reward fails, so the player still has 1 spin and can use the
  // button again.
  FailNext(1113);
  Tap("UIAdvertisement/Button");
  Tap("SandboxDialog/Confirm");
  Tap("SystemPopup/Confirm");
  EXPECT_EQ(ServerSpins(), 1);

  // Both ways of leaving the advert are tried. Together they take the spins from 1 to 7, after
  // which the advert's button gives way to the daily bonus.
  for (const char* answer : {"SandboxDialog/Confirm", "SandboxDialog/Cancel"}) {
    Tap("UIAdvertisement/Button");
    Tap(answer);
    WaitForIdle();
  }
  EXPECT_EQ(ServerSpins(), 7);
  EXPECT_FALSE(Sees("UIAdvertisement/Button"));

  Tap("UIDailyBonus/Button");
  WaitForText("SpeechBubble", "Unlocks at level 4");
  Wait(0.5);
  Shot("daily_locked");
}

TEST_F(Advert, WaitsForTheSpinToEnd) {
  Enter({.Spins = 2});
  Server().NextSpin("spin");
  Tap("SpinButton");
  Tap("UIAdvertisement/Button");
  // Long enough for the dialog to open if the tap had been accepted during the spin.
  Wait(0.3);
  EXPECT_FALSE(Sees("SandboxDialog"));
}

TEST_F(Advert, IsNotOfferedOnceTheDaysAreUsedUp) {
  // With no spins left the advert would normally be offered, so the 8 already watched must be what
  // hides it.
  Enter({.Spins = 0, .AdvertsWatched = 8});
  EXPECT_FALSE(Sees("UIAdvertisement/Button"));
  EXPECT_TRUE(CanTap("UIDailyBonus/Button"));
}

TEST_F(Advert, TheLaunchersTestersReachTheirServices) {
  // The start scene has to be set before the first tap, as the game starts with it.
  m_Options.Game.StartScene = "TempScene";
  for (const char* button : {"AttributionTester/Init", "AttributionTester/Splash", "AdvertTester/Init"}) Tap(button);
  Wait(0.5);
  Shot("testers");
  EXPECT_THAT(Standins::Get().Attribution.Events, SizeIs(1));
  Tap("AdvertTester/Watch Test");
  Tap("SandboxDialog/Confirm");
  Wait(0.5);
}

class DailyBonus : public Journey {
 protected:
  int64_t ServerCoins() { return ServerState()["user"]["coin"]; }
  // Taps during the shuffle are ignored, so the prompt is awaited before the cube is tapped.
  void Pick(int cube) {
    WaitFor("\"Pick a cube!\"");
    Tap(fmt::format("ItemViews/{}", cube));
  }
};

TEST_F(DailyBonus, TwoPicksPayWhatTheirCubesShowAndThenTheCountdownRuns) {
  Enter({.Level = 6, .Coins = 0});
  EXPECT_EQ(TextOf("UIDailyBonus/Badge"), "1");
  Tap("UIDailyBonus/Button");
  WaitForText("ItemViews/0", "240K");
  Wait(0.6);
  Shot("daily_start");
  Tap("DailyBonusPanel/Start");
  Wait(0.85);
  Shot("daily_shuffle");
  // The cubes are still being shuffled, so this tap must not count as a pick or send one.
  Tap("ItemViews/0");
  EXPECT_THAT(Sent(1601), IsEmpty());

  WaitFor("\"Pick a cube!\"");
  Shot("daily_select");
  Pick(4);
  Wait(1.4);
  Shot("daily_burst");
  // The player started with no coins, so the balance is exactly what the first pick paid. The
  // second pick is the rise since then: if 100 became 150, its cube would have to show 50.
  const int64_t first = ServerCoins();
  EXPECT_THAT(Sent(1601), ElementsAre(Json{{"pos", 4}}));
  EXPECT_EQ(TextOf("ItemViews/4"), LocaleManager::GetNumberString(first));

  WaitFor("DailyBonusPanel/Watch");
  Wait(0.5);
  Shot("daily_chance");
  Tap("DailyBonusPanel/Watch");
  // Cancelling the advert still leads to the second pick, which goes out as 1602 and not as 1601.
  Tap("SandboxDialog/Cancel");
  Pick(1);
  WaitFor("DailyBonusPanel/Timer");
  EXPECT_THAT(Sent(1602), ElementsAre(Json{{"pos", 1}}));
  EXPECT_EQ(TextOf("ItemViews/1"), LocaleManager::GetNumberString(ServerCoins() - first));
  EXPECT_THAT(TextOf("DailyBonusPanel/Timer"), StartsWith("Next bonus in 23:59:"));
  // The wait is 24 hours, shown as 23:59 a moment later. Skipping 3600 seconds takes an hour off,
  // and the short wait lets the label tick.
  Drive().Skip(3600);
  Wait(1.1);
  Shot("daily_done");
  EXPECT_THAT(TextOf("DailyBonusPanel/Timer"), StartsWith("Next bonus in 22:59:"));

  Tap("DailyBonusPanel/Close");
  WaitForText("UICoin", FormatNumber(ServerCoins()));
  EXPECT_FALSE(Sees("UIDailyBonus/Badge"));
}

TEST_F(DailyBonus, TheRetryOfALostPickShowsItsCoinsAndTheWait) {
  Enter({.Level = 4, .Coins = 0});
  OpenFromMenu("DailyBonusMenuItem");
  Tap("DailyBonusPanel/Start");
  FailNext(1601, Fault::ReplyLost);
  AllowErrors("10004");
  // The first pick is paid by the server but its reply is lost. The second is refused as already
  // made, and the panel then has to show the countdown instead of asking for another pick.
  for (const int cube : {0, 2}) {
    Pick(cube);
    Tap("SystemPopup/Confirm");
  }
  WaitFor("DailyBonusPanel/Timer");
  Back();
  WaitForText("UICoin", FormatNumber(ServerCoins()));
}

TEST_F(DailyBonus, AFailedPickCanBeRepeatedAndLeavingEarlyLosesNoCoins) {
  Enter({.Level = 4, .Coins = 0});
  OpenFromMenu("DailyBonusMenuItem");
  Tap("DailyBonusPanel/Start");
  FailNext(1601);
  Pick(0);
  Tap("SystemPopup/Confirm");
  Pick(2);
  // Leaves while the cube is still opening, before its coins have been shown in full.
  Wait(0.3);
  Back();
  EXPECT_THAT(Windows(), IsEmpty());
  // Without this the last check could compare zero with zero and pass although nothing was paid.
  ASSERT_GT(ServerCoins(), 0);
  WaitForText("UICoin", FormatNumber(ServerCoins()));
}

}  // namespace
}  // namespace orbit
