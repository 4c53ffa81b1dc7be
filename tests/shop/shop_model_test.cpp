#include "data/card_data.h"
#include "data/event_data.h"
#include "event/model/event_manager.h"
#include "planet/model/planet_product_model.h"
#include "platform/standin/standins.h"
#include "shop/model/advert_manager.h"
#include "shop/model/iap_manager.h"
#include "shop/model/product_manager.h"
#include "shop/model/store_products.h"
#include "support/model_test.h"

namespace orbit {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

struct ShopModel : ModelTest {
  ShopModel() {
    Load<CardPackData>(R"([{"id": "cp1"}])");
    // Rows "c" and "p" share one store id, and "k" is paid for in coins.
    Load<ProductData>(R"([
      {"id": "s", "show_type": "SPIN", "reward_count": 50, "shop_sale_event": 120, "aos_product_id": "spins.199",
       "adjust": "token"},
      {"id": "c", "show_type": "COIN", "reward_type": "COIN_FORMULA", "reward_id": "3", "reward_count": 2,
       "shop_sale_event": 150, "aos_product_id": "coins"},
      {"id": "p", "show_type": "PLANET", "reward_id": "10002", "event_id": 4, "aos_product_id": "coins"},
      {"id": "k", "show_type": "CARDPACK", "reward_type": "CARDPACK", "reward_id": "cp1", "coin_price": 1000,
       "aos_product_id": "0"}])");
  }
  // The store has to start before the shop, which leaves out store products when it is not
  // available. GetProducts already works at this point because it needs only the table.
  void Open() {
    Finish(IAPManager::Instance().Initialize(m_Shop.GetProducts()));
    m_Shop.Initialize();
  }
  Standins& m_Outside = Standins::Install();
  ProductManager& m_Shop = ProductManager::Instance();
};

TEST_F(ShopModel, SalesAreWorkedOutInIntegers) {
  Open();
  // Four rows give two ids: the shared one is listed once and the "0" of the coin-priced row is
  // left out.
  EXPECT_THAT(m_Shop.GetProducts(), ElementsAre("spins.199", "coins"));
  const auto spins = m_Shop.Find<ConsumableProductModel>(ProductViewType::SPIN).at(0);
  // 50 spins with a sale of 120 make 50 * 120 / 100 = 60.
  EXPECT_EQ(spins->Name(), "60");
  EXPECT_EQ(spins->PriceString(), "$1.99");
  // 1,000,000,000 * 3 * 2 at 150 percent is 9,000,000,000, which would not fit in 32 bits.
  EXPECT_EQ(m_Shop.Find<CoinProductModel>(ProductViewType::COIN).at(0)->GetAmount(1'000'000'000), 9'000'000'000);
}

TEST_F(ShopModel, ARowThatCannotBeBuiltIsSkipped) {
  // Replaces the fixture's rows; with "s" still there, two spin products would be found below.
  Load<ProductData>(
      R"([{"id": "bad", "show_type": "SPIN", "reward_type": "SHIELD"}, {"id": "good", "show_type": "SPIN"}])");
  Open();
  EXPECT_THAT(m_Shop.Find(ProductViewType::SPIN), SizeIs(1));
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("bad")));
}

TEST_F(ShopModel, WithoutTheStoreOnlyCoinsBuy) {
  // Set before Open, since that is where the store is started.
  m_Outside.Store.IsFailing = true;
  Open();
  EXPECT_THAT(m_Shop.Find(ProductViewType::SPIN), IsEmpty());
  EXPECT_EQ(m_Shop.Find(ProductViewType::CARDPACK).at(0)->PriceString(), "1,000");
  EXPECT_THROW(Finish(m_Shop.Buy("coins")), PurchaseException);
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("cannot start"), "Purchase Failed: coins"));
}

// The same product is asked twice, so the answer must follow the clock and not be remembered from
// when it was built.
TEST_F(ShopModel, AProductIsOnSaleOnlyWhileItsEventRuns) {
  Load<EventData>(R"([{"id": 4, "event_type": 1, "max_level": 9, "end": 1000002}])");
  Open();
  EventManager::Instance().Initialize();
  const auto planet = m_Shop.Find<PlanetProductModel>(ProductViewType::PLANET).at(0);
  const auto sale = planet->Event();
  EXPECT_NE(sale, nullptr);
  // Brings the clock to the event's end, and the end itself no longer counts as running.
  Pass(2);
  EXPECT_EQ(planet->Event(), nullptr);
}

TEST_F(ShopModel, DeliveredGoodsAreFlattenedAndOutliveAFailedShopUpdate) {
  Open();
  // The shield has no model and drops out, while the entries nested one and two levels deep come
  // up into one flat list. Only the receipt gets a reply: the shop update that follows goes
  // unanswered, which is reported but does not undo the purchase.
  Result(R"({"reward": [{"count": 1}, {"type": "SPECIAL", "unpack": [{"type": "SHIELD"},
                                                                     {"type": "SPECIAL", "unpack": [{"count": 2}]}]}]})");
  EXPECT_THAT(Amounts(Finish(m_Shop.Buy("coins"))), ElementsAre(1, 2));
  EXPECT_THAT(TakeRequests(), ElementsAre(StartsWith(R"(1903 {"receipt":")"), "1901 null"));
  EXPECT_THAT(m_Outside.Store.Unfinished(), IsEmpty());
  // Nobody waited for the receipt, so its arrival reports it; the row gives no attribution token.
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("not up to date"), "BuyInApp Token Empty : "));
}

TEST_F(ShopModel, APaidPurchaseIsKeptUntilTheServerHasDeliveredIt) {
  Open();
  // An error reply fails the purchase for the caller, but the receipt stays pending.
  Reply(R"({"error": {"code": 1}})");
  EXPECT_THROW(Finish(m_Shop.Buy("spins.199")), NetworkException);
  // No reply is queued, so this attempt fails as well; it reports the failure instead of throwing.
  Finish(m_Shop.CompletePendingPurchases());
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("unfinished")));

  Result(R"({"user": {"level": 1, "spin": 60}})");
  Result(R"({"shop": {"limit": {"s": 1}}})");
  Finish(m_Shop.CompletePendingPurchases());
  const auto requests = TakeRequests();
  // The same receipt was sent three times, and the shop update followed only the delivery that
  // worked.
  EXPECT_THAT(requests, ElementsAre(requests[0], requests[0], requests[0], "1901 null"));
  EXPECT_EQ(User().Spin(), 60);
  EXPECT_EQ(m_Shop.Find(ProductViewType::SPIN).at(0)->Limit().Value, 1);
  EXPECT_THAT(m_Outside.Store.Unfinished(), IsEmpty());
  // Counted once, however often the receipt had to be sent.
  EXPECT_THAT(m_Outside.OfferWall.Purchases, SizeIs(1));
}

TEST_F(ShopModel, AnUnansweredReceiptGoesAheadOfTheNextCommandAndItsGoodsArriveOnce) {
  Open();
  const StorePurchase purchase = Finish(m_Shop.Pay("spins.199"));
  // Without an answer the client cannot tell whether the server handled the receipt, so it keeps
  // it to send again.
  EXPECT_THROW(Finish(m_Shop.Deliver(purchase)), TransportException);
  EXPECT_TRUE(m_Shop.IsPending(purchase.TransactionId));
  const Task<RewardList> arrival = m_Shop.Delivered(purchase);
  TakeRequests();

  // Replies are used in the order of the requests: the kept receipt, the shop update, then the
  // command itself.
  Result(R"({"user": {"level": 1, "spin": 60}, "reward": [{"count": 5}]})");
  Result(R"({"shop": {}})");
  Result(R"({})");
  const Task<Json> command = NetworkManager::Instance().Request(9001);
  // Joins the resend already under way, which is why only one 1903 appears below.
  const Task<RewardList> retry = m_Shop.Deliver(purchase);
  Finish(command);
  EXPECT_THAT(TakeRequests(), ElementsAre(StartsWith("1903 "), "1901 null", "9001 null"));
  EXPECT_THAT(Amounts(Finish(retry)), ElementsAre(5));
  EXPECT_THAT(Amounts(Finish(arrival)), ElementsAre(5));
  EXPECT_EQ(User().Spin(), 60);

  // A purchase already delivered gives its goods again from memory; the requests taken below show
  // that nothing was sent for it.
  EXPECT_THAT(Amounts(Finish(m_Shop.Deliver(purchase))), ElementsAre(5));
  Result(R"({})");
  Finish(NetworkManager::Instance().Request(9001));
  EXPECT_THAT(TakeRequests(), ElementsAre("9001 null"));
  EXPECT_FALSE(m_Shop.IsPending(purchase.TransactionId));
  EXPECT_THAT(m_Outside.Store.Unfinished(), IsEmpty());
}

TEST_F(ShopModel, AnUnansweredReceiptGoesAheadOfTheNextPurchase) {
  Open();
  const StorePurchase first = Finish(m_Shop.Pay("spins.199"));
  EXPECT_THROW(Finish(m_Shop.Deliver(first)), TransportException);
  const StorePurchase second = Finish(m_Shop.Pay("spins.199"));
  TakeRequests();

  // The first receipt is answered with 5 and the second with 6, each followed by its shop update,
  // so goods handed to the wrong purchase would show.
  for (int count : {5, 6}) {
    Result(fmt::format(R"({{"reward": [{{"count": {}}}]}})", count));
    Result(R"({"shop": {}})");
  }
  EXPECT_THAT(Amounts(Finish(m_Shop.Deliver(second))), ElementsAre(6));
  // Nobody asked for the first purchase again, yet delivering the second sent it along and its
  // goods can still be collected.
  EXPECT_THAT(Amounts(Finish(m_Shop.Delivered(first))), ElementsAre(5));
  const std::string sentFirst = R"(1903 {"receipt":)" + Json(first.Receipt).dump() + "}";
  const std::string sentSecond = R"(1903 {"receipt":)" + Json(second.Receipt).dump() + "}";
  EXPECT_THAT(TakeRequests(), ElementsAre(sentFirst, "1901 null", sentSecond, "1901 null"));
  EXPECT_THAT(m_Outside.Store.Unfinished(), IsEmpty());
}

struct AdvertModel : ModelTest {
  Standins& m_Outside = Standins::Install();
  AdvertManager& m_Adverts = AdvertManager::Instance();
};

TEST_F(AdvertModel, UnitsGiveUpAfterElevenLoadsUntilTheyAreRefreshed) {
  m_Outside.Adverts.IsFailing = true;
  m_Adverts.Initialize();
  Pass(30);
  // Nine units make eleven loads each, and the 30 seconds are long enough for all of them to stop.
  EXPECT_EQ(m_Outside.Adverts.LoadCount, 9 * 11);
  EXPECT_FALSE(m_Adverts.IsPreLoadedAds());

  m_Outside.Adverts.IsFailing = false;
  // Units that gave up do not start again just because loading would work now.
  m_Adverts.RefreshAd();
  Pass(2);
  EXPECT_TRUE(m_Adverts.IsPreloadedAd(eAdType::AdType2));
}

TEST_F(AdvertModel, AWatchedUnitIsReadyAgainOnceItsRewardIsConfirmedOrAbandoned) {
  m_Adverts.Initialize();
  Pass(3);
  CustomRewaredADUnit& unit = *m_Adverts.SearchAd(eAdType::AdType1);
  int closed = 0;
  m_Adverts.WatchAd(unit, {m_Owner, [&] { ++closed; }});
  Pass(10);
  EXPECT_EQ(closed, 1);
  // The advert has closed but its reward is not confirmed, so the unit is held back from the next
  // search.
  EXPECT_NE(m_Adverts.SearchAd(eAdType::AdType1), &unit);
  unit.ConfirmAd();
  EXPECT_EQ(m_Adverts.SearchAd(eAdType::AdType1), &unit);

  Scope window(m_Owner);
  m_Adverts.WatchAd(unit, {window, [&] { ++closed; }});
  // Drops the callback tied to the window. The count stays at 1, and the unit, with nobody left to
  // confirm it, becomes ready again by itself.
  window.Renew();
  Pass(10);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(unit.IsReady());
}

}  // namespace

}  // namespace orbit
