/*
 * Plays the card features through the real screens against the sandbox server: the album, the pack
 * shop, opening packs, and sending, asking for and receiving cards. Each test enters with a chosen
 * level, balance and set of cards, taps its way through, then compares the screen with the
 * client's models, the server's state or the requests sent. Several tests alter replies, delay
 * pictures or make requests fail, and these settings go in before the step they affect. Two tests
 * skip the shop and the server and hand the opening panel packs they built themselves.
 */
#include "card/model/card_collection_manager.h"
#include "card/model/card_manager.h"
#include "card/view/card_pack_open_panel.h"
#include "card/view/card_view.h"
#include "foundation/scene.h"
#include "shop/view/shop_panel.h"
#include "slot/model/user_manager.h"
#include "support/journey.h"

namespace orbit {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The first collection, but for its second card.
const std::map<int, int> kAllButTheKitten{{101, 3}, {103, 1}, {104, 2}, {105, 2},
                                          {106, 2}, {107, 2}, {108, 2}, {109, 2}};

// Picks the pictures of the first collection by their web address, so that tests can delay or
// break just those while other cards, such as 601, load normally.
bool IsPetPictures(const SandboxTransport::Exchange& exchange) {
  return exchange.Url.find("cards_1") != std::string::npos;
}

class Cards : public Journey {
 protected:
  // Waits before the shot so that animations can settle. A shorter time catches a moment within
  // one, as in the dealing and flipping shots.
  void Look(const std::string& name, double after = 1) {
    Wait(after);
    Shot(name);
  }

  void OpenPets() {
    Tap("UICardCollection/Button");
    Tap("CardCollectionPanel/Scroller/0/0");
  }

  // Places count from 0 in the open collection: in the first one, place 0 is card 101 and place 8
  // is card 109.
  void OpenCard(int place) { Tap("ItemViews/" + std::to_string(place)); }

  // The list has two cards to a row and numbers them straight through, so place 5 lies in row 5 /
  // 2 = 2, at "Content/2/5". Tapping a chosen card again takes it out.
  void Choose(std::initializer_list<int> places) {
    for (const int place : places) Tap(fmt::format("CardSendPopup/Content/{}/{}/CardView", place / 2, place));
  }

  // Waits until the bubble has gone as well, so the next check cannot be met by an old message.
  void DismissBubble(const std::string& text) {
    WaitForText("SpeechBubble", text);
    WaitUntilGone("SpeechBubble");
  }

  size_t FacesUp() { return Sight::Find("CardPackOpenPanel/Front").size(); }

  // Cards turn one after another, so the wait grows with their number: 1.6 seconds for 2 cards, 4
  // for 10. The second tap works only once every face is up, which is checked first.
  void FlipAndPutAway(size_t cards) {
    Tap("CardPackOpenPanel/Touch");
    Wait(0.3 * cards + 1);
    EXPECT_EQ(FacesUp(), cards);
    Tap("CardPackOpenPanel/Touch");
  }

  // Builds a pack from a single entry, card 109 with a count, so the panel has to turn the count
  // into that many separate cards.
  std::shared_ptr<IReward> PackOf(int cards) {
    RewardEntity pack, card;
    pack.RewardId = "cp4";
    card.RewardId = "109";
    card.RewardCount = cards;
    return std::make_shared<CardPackItemModel>(pack, std::vector{card});
  }
};

TEST_F(Cards, TheAlbumWaitsForItsLevel) {
  Enter({.Level = 2});
  Tap("UICardCollection/Button");
  Look("cards_locked");
  DismissBubble("Unlocks at level 3");
  OpenFromMenu("CardCollectionMenuItem");
  DismissBubble("Unlocks at level 3");
  EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(Cards, TheAlbumShowsProgressMarksCardsSeenAndLeadsToTheShop) {
  Enter({.Level = 4, .Cards = kAllButTheKitten});
  OpenFromMenu("CardCollectionMenuItem");
  Look("album");
  EXPECT_THAT(TextsOf("CardCollectionPanel/Scroller"),
              testing::IsSupersetOf({"Pets", "8/9", "Safari", "0/9", "Unlocks at level 6"}));
  // Safari opens at level 6 and the player is at level 4, so tapping one of its cards must open no
  // further window.
  Tap("CardCollectionPanel/Scroller/1/4");
  Wait(1);
  EXPECT_THAT(Windows(), ElementsAre("CardCollectionPanel"));

  Tap("CardCollectionPanel/Scroller/0/0");
  Look("collection");
  // One badge for each of the eight cards owned. Leaving for Safari and coming back counts them as
  // seen, so none is left below.
  EXPECT_EQ(Sight::Find("ItemViews/Badge").size(), 8);
  EXPECT_THAT(TextsOf("ItemViews/0"), ElementsAre("Puppy", "3"));
  EXPECT_TRUE(Sees("ItemViews/1/Gap"));
  Tap("ArrowLeft");
  WaitForText("CardCollectionDetailPopup/Title", "Safari");
  Tap("ArrowRight");
  WaitForText("CardCollectionDetailPopup/Title", "Pets");
  EXPECT_FALSE(Sees("ItemViews/Badge"));
  Back();

  Tap("CardCollectionPanel/Guide");
  Look("guide");
  Tap("CardCollectionGuidePopup/Purchase");
  WaitFor("CardPackShopCellView");
  EXPECT_THAT(Windows(), ElementsAre("ShopPanel"));
}

TEST_F(Cards, APackIsBoughtFlippedAndPutAwayOnlyWhenEveryCardShows) {
  Enter({.Level = 8, .Coins = 900'000'000});
  ShopPanel::Show(ProductViewType::CARDPACK);
  Look("pack_shop");
  Tap("CardPackShopCellView/ProductViews/3/Info");
  Look("pack_info");
  FailNext(1904);
  Tap("CardPackInfoPopup/Purchase");
  Tap("SystemPopup/Confirm");
  // The failed purchase must not have cost anything, so the balance is still the exact starting
  // sum.
  EXPECT_EQ(UserManager::Instance().Coin(), 900'000'000);

  Tap("CardPackInfoPopup/Purchase");
  WaitFor("CardPackOpenPanel");
  Look("pack_dealing", 0.35);
  Look("pack_face_down");
  EXPECT_EQ(FacesUp(), 0);
  Tap("CardPackOpenPanel/Touch");
  Look("pack_flipping", 1.45);
  // A tap while cards are still turning must neither speed them up nor close the pack. Between 3
  // and 5 of the 10 are up now, and the rest follow by themselves.
  Tap("CardPackOpenPanel/Touch");
  EXPECT_THAT(FacesUp(), testing::AllOf(testing::Ge(3), testing::Le(5)));
  Look("pack_open", 3);
  EXPECT_EQ(FacesUp(), 10);
  Tap("CardPackOpenPanel/Touch");
  WaitUntilGone("CardPackOpenPanel");
  EXPECT_LT(UserManager::Instance().Coin(), 900'000'000);
  // Adds up copies rather than entries, because a pack may hold the same card twice. The player
  // began without cards, so the sum is the size of the pack.
  int64_t copies = 0;
  for (const auto& card : CardManager::Instance().Items()) copies += card->Amount();
  EXPECT_EQ(copies, 10);
}

TEST_F(Cards, APackThatCostsTooMuchOffersCoinsInstead) {
  Enter({.Level = 3, .Coins = 1});
  ShopPanel::Show(ProductViewType::CARDPACK);
  Tap("CardPackShopCellView/ProductViews/0/Purchase");
  WaitFor("CoinShortagePopup");
  EXPECT_THAT(Sent(1904), IsEmpty());
}

TEST_F(Cards, ABalanceBelowAnyRealOneBuysNoPack) {
  // With the smallest 64-bit balance, taking off a price would overflow and could come out as a
  // huge sum. The shop has to turn the purchase down without sending a request.
  Drive().Network().Rewrites = [](const SandboxTransport::Exchange& exchange, Json& reply) {
    if (exchange.Method == 1001) reply["result"]["user"]["coin"] = std::numeric_limits<int64_t>::min();
  };
  Enter({.Level = 3, .Coins = 1});
  ShopPanel::Show(ProductViewType::CARDPACK);
  Tap("CardPackShopCellView/ProductViews/0/Purchase");
  Wait(1);
  EXPECT_TRUE(Sees("ShopPanel"));
  EXPECT_THAT(Sent(1904), IsEmpty());
}

TEST_F(Cards, ThePackThatCompletesACollectionShowsItsReward) {
  Enter({.Level = 3, .Coins = 900'000'000, .Spins = 100, .Cards = kAllButTheKitten});
  Tap("UICardCollection/Button");
  Tap("CardCollectionPanel/Shop");
  // Which cards a pack holds is left to chance, so packs of 2 are bought until the kitten turns
  // up, 60 at most.
  for (int packs = 0; packs < 60 && !Sees("CardCollectionCompletePanel"); ++packs) {
    Tap("CardPackShopCellView/ProductViews/0/Purchase");
    FlipAndPutAway(2);
    Wait(0.2);
  }
  Look("collection_complete", 1.6);
  EXPECT_THAT(TextsOf("CardCollectionCompletePanel"), Contains("Pets"));
  // Kept for the end of the test, where the album must list the same reward as the one paid out
  // here.
  const auto paid = TextsOf("CardCollectionCompletePanel/RewardViews");
  EXPECT_THAT(paid, Not(IsEmpty()));
  Tap("CardCollectionCompletePanel/Close");
  Wait(1.5);
  Tap("CardCollectionCompletePanel/Close");
  Tap("ShopPanel/Close");
  // The reward includes spins, so the count must exceed the starting 100 and agree with the
  // server.
  EXPECT_GT(UserManager::Instance().Spin(), 100);
  EXPECT_EQ(UserManager::Instance().Spin(), ServerState()["user"]["spin"]);

  Tap("UICardCollection/Button");
  Look("album_complete");
  EXPECT_THAT(TextsOf("CardCollectionPanel/Scroller"), Contains("Completed!"));
  Tap("CardCollectionPanel/Scroller/0/0");
  Look("collection_ticked");
  EXPECT_EQ(TextsOf("CardCollectionDetailPopup/RewardViews"), paid);
}

TEST_F(Cards, PacksOfAnySizeAreShownWholeAndInTurn) {
  Enter({.Level = 3});
  bool isDone = false;
  // A page holds at most 10 cards, so the 18 are shown as 10 and then 8. The single card between
  // the packs gets no page, and the callback runs only after the last page is put away.
  CardPackOpenPanel::Open({PackOf(3), std::make_shared<CardModel>("101"), PackOf(18)},
                          {Forever(), [&] { isDone = true; }});
  Look("pack_of_3");
  FlipAndPutAway(3);
  FlipAndPutAway(10);
  Look("pack_of_8");
  EXPECT_FALSE(isDone);
  FlipAndPutAway(8);
  EXPECT_TRUE(isDone);
}

TEST_F(Cards, CardsWithoutTheirPicturesStillFlip) {
  AllowErrors("cards_1");
  Drive().Network().Breaks = [](const auto& exchange) {
    // Returning nothing lets a request through, so only the pet pictures fail. The cards must
    // still turn, just without a photo.
    return IsPetPictures(exchange) ? std::optional(Fault::NoConnection) : std::nullopt;
  };
  Enter({.Level = 3});
  CardPackOpenPanel::Open(PackOf(2));
  Tap("CardPackOpenPanel/Touch");
  Wait(2);
  EXPECT_EQ(FacesUp(), 2);
  EXPECT_FALSE(Sees("CardPackOpenPanel/Photo"));
  Tap("CardPackOpenPanel/Touch");
  WaitForIdle();
}

TEST_F(Cards, TheNewerOfTwoPictureLoadsWins) {
  // Card 102 takes 8 seconds and card 601 almost none, so the older picture arrives last. After 10
  // seconds both are in, and the late one must not replace the newer.
  Drive().Network().Latency = [](const auto& exchange) { return IsPetPictures(exchange) ? 8 : 0.05; };
  Enter({.Level = 3});
  CardView& view = *Scene::RootCanvas().Add<CardView>("Probe", Sized(kCardSize));
  view.ShowFront(CardModel("102"));
  // Confirms that the first picture is still loading; otherwise the two loads would not overlap.
  ASSERT_FALSE(Sees("Probe/Photo"));
  view.ShowFront(CardModel("601"));
  Wait(10);
  EXPECT_EQ(View<Image>("Probe/Photo").GetSprite().Address(), "card/601");
}

TEST_F(Cards, OnlySpareNormalCardsAreSentAndOnlyNormalOnesAskedFor) {
  Enter({.Level = 3, .Cards = {{101, 2}, {103, 1}, {109, 2}}, .Facebook = true, .CardSends = 5});
  OpenPets();
  // Place 8 is card 109, refused as gold although there are two copies; place 2 is card 103,
  // refused because it is the only copy.
  for (const auto& [place, refusal] :
       {std::pair{8, "Gold cards cannot be sent."}, {2, "You can only send spare copies."}}) {
    OpenCard(place);
    Tap("CardDetailPanel/Send");
    Look("card_refused");
    DismissBubble(refusal);
    Tap("CardDetailPanel/Close");
  }

  OpenCard(0);
  Tap("CardDetailPanel/Send");
  Tap("SelectFriendPopup/0/Select");
  // Card 101 has a spare and may be chosen, but CardSends = 5 has already used up the limit. The
  // refusal must come without a 1304 request.
  Choose({0});
  Tap("CardSendPopup/Send");
  DismissBubble("You have reached the sending limit.");
  EXPECT_THAT(Sent(1304), IsEmpty());
  Tap("CardSendPopup/Close");
  Tap("SelectFriendPopup/Close");

  Tap("ArrowRight");
  OpenCard(8);
  Tap("CardDetailPanel/Ask");
  DismissBubble("You cannot ask for gold cards.");
  Tap("CardDetailPanel/Close");
  OpenCard(0);
  Look("card_missing");
  Tap("CardDetailPanel/Ask");
  // Asking may bring up one or two dialogs, so they are confirmed until the card's panel closes.
  for (int dialogs = 0; dialogs < 2 && Sees("CardDetailPanel"); ++dialogs) {
    Tap("SandboxDialog/Confirm");
    Wait(1);
  }
  EXPECT_FALSE(Sees("CardDetailPanel"));
}

TEST_F(Cards, UpToFiveSpareCardsReachAFriendAndEveryFailureLeavesAWayOn) {
  Enter({.Level = 3, .Cards = kAllButTheKitten, .Facebook = true});
  OpenPets();
  OpenCard(0);
  Look("card_detail");
  FailNext(1303);
  Tap("CardDetailPanel/Send");
  Tap("SystemPopup/Confirm");
  Tap("CardDetailPanel/Send");
  Look("friend_picker");

  Tap("InputField");
  Drive().Type("nobody at all");
  FailNext(1303);
  Tap("SelectFriendPopup/Search");
  Tap("SystemPopup/Confirm");
  Wait(0.5);
  Tap("SelectFriendPopup/Search");
  WaitForText("SystemPopup/Message", "None of your friends has that name.");
  Tap("SystemPopup/Confirm");

  Tap("SelectFriendPopup/1/Select");
  Look("send_empty");
  EXPECT_FALSE(CanTap("CardSendPopup/Send"));
  // The six spare normal cards are 101, 104, 105, 106, 107 and 108, at places 0 to 5. Taps choose
  // 108, 101, 104, 105 and 106; the sixth, 107, is refused.
  Choose({5, 0, 1, 2, 3, 4});
  Look("send_full");
  DismissBubble("You have reached the sending limit.");
  // Tapping place 1 again takes out 104, leaving 108, 101, 105, 106. SelectedViews/2 then removes
  // 105, so 108, 101 and 106 are sent in the order they were chosen.
  Choose({1});
  Tap("SelectedViews/2");
  FailNext(1304);
  Tap("CardSendPopup/Send");
  EXPECT_NE(TextOf("SystemPopup/Message"), "Your cards are on their way!");
  Tap("SystemPopup/Confirm");
  Tap("CardSendPopup/Send");
  WaitForText("SystemPopup/Message", "Your cards are on their way!");
  Tap("SystemPopup/Confirm");
  Wait(1);
  // The list survived the failed first attempt unchanged, as the second one was sent without
  // choosing again.
  EXPECT_EQ(Sent(1304).back()["cards"], Json({108, 101, 106}));
  EXPECT_THAT(Windows(), ElementsAre("CardCollectionPanel", "CardCollectionDetailPopup"));
  EXPECT_THAT(TextsOf("ItemViews/0"), ElementsAre("Puppy", "2"));
}

TEST_F(Cards, GiftsAreCollectedOneByOneOrAllAtOnceAndMayCompleteACollection) {
  Enter({.Level = 3, .Cards = kAllButTheKitten, .Facebook = true, .CardGifts = {201, 102, 202, 202, 601, 301}});
  OpenFromMenu("GiftMenuItem");
  Tap("GiftPopup/TabView/2");
  Look("card_gifts");
  // Of the six gifts, one is locked until level 8 and offers no button. One is collected alone,
  // and ReceiveAll takes the other four, leaving the locked one out.
  EXPECT_EQ(TextOf("GiftPopup/Cards/6/Lock"), "Lv.8");
  EXPECT_FALSE(Sees("GiftPopup/Cards/6/Receipt"));

  FailNext(1303);
  Tap("GiftPopup/Cards/0/Send");
  Tap("SystemPopup/Confirm");
  FailNext(1306);
  Tap("GiftPopup/Cards/2/Receipt");
  Tap("SystemPopup/Confirm");
  Tap("GiftPopup/Cards/2/Receipt");
  Look("card_receipt");
  EXPECT_THAT(TextsOf("CardReceiptPopup/Scroller"), ElementsAre("Cookie"));
  Tap("CardReceiptPopup/Confirm");

  Tap("GiftPopup/Cards/ReceiveAll");
  Look("card_receipt_all");
  EXPECT_THAT(TextsOf("CardReceiptPopup/Scroller"), ElementsAre("Kitten", "Doughnut", "Doughnut", "Fish"));
  Tap("CardReceiptPopup/Confirm");
  // Card 102, the kitten, was the last one needed, so closing the receipt must lead on to the
  // completed collection.
  WaitFor("CardCollectionCompletePanel");
  EXPECT_TRUE(CardCollectionManager::Instance().FindById(1)->IsCompleted());
}

}  // namespace
}  // namespace orbit
