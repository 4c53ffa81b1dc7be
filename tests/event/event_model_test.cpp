/*
 * Runs the event and daily bonus managers on small tables and scripted server replies. A test
 * loads its tables first, then Initialize turns a list of schedules into event rows and starts the
 * manager, and after that time, level, shop updates or replies move the events on. The fixture
 * notes each begin in m_Begun, and Buttons gives the events on the left side in display order. The
 * managers are singletons reached through Instance, so the tests and the commands act on the same
 * state.
 */
#include "event/model/daily_bonus_command.h"
#include "event/model/daily_bonus_manager.h"
#include "event/model/event_command.h"
#include "event/model/event_manager.h"
#include "event/model/event_normal_package_model.h"
#include "event/model/event_planet_master_model.h"
#include "event/model/event_random_package_model.h"
#include "event/model/event_reward_calendar_model.h"
#include "event/model/event_symbol_model.h"
#include "platform/standin/standins.h"
#include "shop/model/iap_manager.h"
#include "shop/model/product_manager.h"
#include "support/model_test.h"

namespace orbit {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct EventModels : ModelTest {
  // Times count from the start of the test.
  struct Schedule {
    int Id;
    EventType Type;
    int Start = 0;
    int End = 100;
    RangeInt Levels = {1, 100};
    // The side that Buttons lists; 3 is a value that the manager refuses.
    int Side = 1;
  };

  EventModels() {
    SignIn(1);
    // Subscribed before Initialize, since events that are already due begin during that call.
    m_Events.OnEventBegin().Subscribe(m_Owner, [this](const auto& event) { m_Begun.push_back(event->Id()); });
  }

  void Initialize(const std::vector<Schedule>& events) {
    Json rows = Json::array();
    for (const Schedule& event : events) {
      rows.push_back({{"id", event.Id},
                      {"event_type", event.Type},
                      {"start", kStart + event.Start},
                      {"end", kStart + event.End},
                      {"min_level", event.Levels.Min},
                      {"max_level", event.Levels.Max},
                      {"icon_position", event.Side},
                      {"icon_order", -event.Id}});
    }
    AssetDataManager::LoadRows<EventData>(rows);
    m_Events.Initialize();
  }

  std::vector<int> Buttons() const {
    std::vector<int> ids;
    for (const auto& event : m_Events.GetItems(Alignment::LEFT)) ids.push_back(event->Id());
    return ids;
  }

  void OpenStore() {
    // The store is opened with the manager's products, so the tests load their package tables
    // before calling this.
    Standins::Install();
    Finish(IAPManager::Instance().Initialize(m_Events.GetProducts()));
  }
  static void SetShop(std::string_view shop) { ProductManager::Instance().Set(ShopInfoEntity(Json::parse(shop))); }

  EventManager& m_Events = EventManager::Instance();
  std::vector<int> m_Begun;
};

TEST_F(EventModels, AnEventBeginsOnceWhenBothItsLevelAndItsTimeHaveCome) {
  using enum EventType;
  // Event 1 is due at once, 2 waits for second 5 and 3 for level 2. Event 4 is over at second 3,
  // before the level reaches it, 5 ended as the test began, and 6 has a type that no model serves.
  Initialize({{1, SHOP_BONUS},
              {2, SHOP_BONUS, 5},
              {3, SHOP_BONUS, 0, 100, {2, 5}},
              {4, SHOP_BONUS, 0, 3, {2, 5}},
              {5, SHOP_BONUS, -9, 0},
              {6, EventType{42}}});
  Pass(4);
  EXPECT_THAT(m_Begun, ElementsAre(1));
  User().SetLevel(2);
  EXPECT_THAT(m_Begun, ElementsAre(1, 3));
  Pass(1);
  // The upper level is exclusive: at level 5, event 3 with levels 2 to 5 leaves the buttons. Its
  // begin stays in m_Begun, and it does not begin a second time.
  User().SetLevel(5);
  EXPECT_THAT(m_Begun, ElementsAre(1, 3, 2));
  EXPECT_THAT(Buttons(), ElementsAre(2, 1));
  // Several events share this type. GetItem gives 1, although the buttons show 2 first.
  EXPECT_EQ(m_Events.GetItem(SHOP_BONUS)->Id(), 1);
}

TEST_F(EventModels, AnEventCountsDownAndIsDroppedAtItsEnd) {
  Initialize({{1, EventType::SHOP_BONUS, 0, 3}});
  // Held weakly, so that the last check can tell whether the manager let the event go.
  const std::weak_ptr event = m_Events.GetItem(EventType::SHOP_BONUS);
  std::vector<int64_t> heard;
  event.lock()->OnTimer().OnTick().Subscribe(m_Owner, [&](int64_t left) { heard.push_back(left); });
  // The markers -1 and 0 go into the same list as the ticks, which also fixes the order: the event
  // ends before its timer reports completion.
  event.lock()->OnEnd().Subscribe(m_Owner, [&] { heard.push_back(-1); });
  event.lock()->OnTimer().OnCompleted().Subscribe(m_Owner, [&] { heard.push_back(0); });
  Frame();
  Pass(5);
  EXPECT_THAT(heard, ElementsAre(3, 2, 1, -1, 0));
  EXPECT_TRUE(event.expired());
}

TEST_F(EventModels, ABadRowCostsTheOtherEventsNothing) {
  // Event 1 has no package row and event 2 an unknown side. Each costs one logged error, and event
  // 3 still gets its button.
  Initialize({{1, EventType::PACKAGE}, {2, EventType::STAR_RACE, 0, 100, {1, 9}, 3}, {3, EventType::SHOP_GIFT}});
  EXPECT_THAT(Buttons(), ElementsAre(3));
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("EventPackageData not found: 1"), "Event Alignment Exception: 3"));
}

TEST_F(EventModels, SymbolProgressWaitsForApplyAndTheLastStepEndsTheEvent) {
  Load<EventSymbolData>(R"([{"id": 1, "order": 1, "goal": 10, "reward_count": 5}, {"id": 1, "order": 2, "goal": 20}])");
  Initialize({{1, EventType::SYMBOL}});
  const auto symbol = m_Events.GetItem<EventSymbolModel>(EventType::SYMBOL);
  std::vector<Progress> shown;
  symbol->OnValueChanged().Subscribe(m_Owner, [&](Progress progress) { shown.push_back(progress); });
  // The step is the last one finished, so the goal comes from the row after it: step 0 counts
  // towards 10, step 1 towards 20.
  const auto report = [&](int step, int count) {
    m_Events.Set({{"symbol", {{"eventId", 1}, {"orderId", step}, {"stepCnt", count}}}});
  };

  report(0, 3);
  // The first report shows at once. This one and the next are held back until Apply, which then
  // shows just the latest, 2 of 20.
  report(0, 7);
  report(1, 2);
  EXPECT_THAT(shown, ElementsAre(Progress{3, 10}));
  symbol->Apply();
  EXPECT_EQ(shown.back(), (Progress{2, 20}));

  // The second entry belongs to event 9, so one reward reaches this model.
  Reply(
      R"({"extra": {"symbol": [{"count": 5, "etc": {"eventid": 1, "order": 2}}, {"etc": {"eventid": 9, "order": 3}}]}})");
  Finish(NetworkManager::Instance().Request(1));
  EXPECT_EQ(symbol->RewardMap().size(), 1u);
  // Step 2 is the last row. The button goes right away, but the model stays available until Apply,
  // so that a view can still show the final step.
  report(2, 0);
  EXPECT_THAT(Buttons(), IsEmpty());
  EXPECT_EQ(m_Events.GetItem(EventType::SYMBOL), symbol);
  symbol->Apply();
  EXPECT_EQ(m_Events.GetItem(EventType::SYMBOL), nullptr);
}

TEST_F(EventModels, ASymbolStepBeyondEveryRowEndsTheEvent) {
  Load<EventSymbolData>(R"([{"id": 1, "order": 1, "goal": 10}])");
  Initialize({{1, EventType::SYMBOL}});
  // The next step would be one more than an int32_t holds. The search for it must find no row and
  // end the event, not wrap round to a negative step.
  m_Events.Set({{"symbol", {{"eventId", 1}, {"orderId", std::numeric_limits<int32_t>::max()}, {"stepCnt", 1}}}});
  m_Events.GetItem<EventSymbolModel>(EventType::SYMBOL)->Apply();
  EXPECT_EQ(m_Events.GetItem(EventType::SYMBOL), nullptr);
}

TEST_F(EventModels, APlanetMasterThatStartsLaterHasItsTargetAndKeepsItsLast) {
  Load<PlanetData>(R"([{"id": 1}, {"id": 2}])");
  Load<EventPlanetMasterData>(R"([{"id": 1, "planet_id": 2}, {"id": 1, "planet_id": 1}])");
  // The event begins 2 seconds after Initialize, and its rows name planet 2 first. At level 1 the
  // target is nevertheless planet 1, so the targets do not follow the table.
  Initialize({{1, EventType::PLANET_MASTER, 2}});
  Pass(2);
  const auto master = m_Events.GetItem<EventPlanetMasterModel>(EventType::PLANET_MASTER);
  EXPECT_EQ(master->PlanetName(), "1");
  User().SetLevel(2);
  // Level 3 is past both planets. No target is left, so the model is completed and goes on naming
  // planet 2.
  User().SetLevel(3);
  EXPECT_EQ(master->PlanetName(), "2");
  EXPECT_TRUE(master->IsCompleted());
}

TEST_F(EventModels, AStarRaceRankWithoutRowsGetsTheCommonRewardsAtItsPlayersLevel) {
  // Rank 0 holds the rewards for ranks that have no row of their own.
  Load<EventStarRaceRewardData>(R"([{"id": 1, "rank": 1, "reward_count": 50},
      {"id": 1, "rank": 0, "reward_type": "COIN_FORMULA", "reward_id": "1", "reward_count": 1}])");
  Initialize({{1, EventType::STAR_RACE}});
  Result(
      R"({"eventId": 1, "starRank": 4, "rank": {"list": [{"user": {}, "rank": 1}, {"user": {"level": 2}, "rank": 4}]}})");
  const StarRaceRanking ranking = Finish(EventCommand::GetStarRace());
  EXPECT_THAT(Amounts(ranking.at(0)->Reward()), ElementsAre(50));
  // Rank 4 falls back to the row of rank 0, and its formula is worked out for the listed player's
  // level 2, not for the signed-in player's level 1.
  EXPECT_THAT(Amounts(ranking.at(1)->Reward()), ElementsAre(2000));
  EXPECT_EQ(m_Events.GetItem<EventStarRaceModel>(EventType::STAR_RACE)->Rank(), 4);
}

TEST_F(EventModels, TheCalendarKeepsItsDaysInTheTablesOrder) {
  // Day 2 stands before day 1 and has two rows, so the first combo entry must be day 2 with the
  // amounts 1 and 2 together. Among the rows of day type 1, 15 stands before 5, and Max must still
  // be 15.
  Load<EventRewardCalendarData>(R"([{"id": 1, "day": 2, "reward_count": 1}, {"id": 1, "day": 1},
      {"id": 1, "day": 15, "day_type": 1}, {"id": 1, "day": 5, "day_type": 1},
      {"id": 1, "day": 2, "order": 1, "reward_count": 2}])");
  Initialize({{1, EventType::REWARD_CALENDAR}});
  Result(R"({"rcinfo": {"eventId": 1, "accCount": 10, "comboDay": 2, "receivable": 2}})");
  Finish(EventCommand::GetRewardCalendar());
  const auto calendar = m_Events.GetItem<EventRewardCalendarModel>(EventType::REWARD_CALENDAR);
  EXPECT_THAT(Amounts(calendar->ComboReward()[0].second), ElementsAre(1, 2));
  EXPECT_EQ(std::tuple(calendar->SaveDays(), calendar->Max(), calendar->IsReceived()), std::tuple(10, 15, true));
}

TEST_F(EventModels, AShopUpdateDisablesOnlyWhatIsSoldOutOrNotOnOffer) {
  // The plain package is on sale until it has been bought twice. The one with codition 1 is on
  // sale only while a shop update names it with an end time.
  Load<EventNormalPackageData>(R"([{"package_id": "plain", "event_id": 1, "buy_limit": 2, "aos_product_id": "p1"},
      {"package_id": "chosen", "event_id": 2, "buy_limit": 1, "aos_product_id": "p2", "codition": 1}])");
  OpenStore();
  Initialize({{1, EventType::PACKAGE}, {2, EventType::PACKAGE}});
  // Both models are listed before the second has begun. Higher ids come first, so packages[0] is
  // "chosen" and packages[1] is "plain".
  const auto packages = m_Events.GetItems<EventNormalPackageModel>(EventType::PACKAGE);
  int disabled = 0;
  packages[1]->OnDisabled().Subscribe(m_Owner, [&] { ++disabled; });

  // One of two purchases is used, so "plain" stays, while "chosen" is not offered and has no
  // button.
  SetShop(R"({"limit": {"1": 1}, "package": {}})");
  EXPECT_THAT(Buttons(), ElementsAre(1));
  SetShop(R"({"package": {"chosen": 1000030}})");
  // Repeating the same offer must not begin the event again. These updates carry no limits, and
  // that leaves "plain" as it was.
  SetShop(R"({"package": {"chosen": 1000030}})");
  EXPECT_THAT(Buttons(), ElementsAre(2, 1));
  EXPECT_THAT(m_Begun, ElementsAre(1, 2));
  EXPECT_EQ(packages[0]->OnTimer().Remaining(), 30);
  EXPECT_EQ(disabled, 0);

  // Two of two are bought, so "plain" is disabled, once; "chosen" goes because the update no
  // longer names it.
  SetShop(R"({"limit": {"1": 2}, "package": {}})");
  EXPECT_THAT(Buttons(), IsEmpty());
  EXPECT_EQ(disabled, 1);
  // An offer that comes back after it was withdrawn counts as a new begin.
  SetShop(R"({"package": {"chosen": 1000040}})");
  EXPECT_THAT(m_Begun, ElementsAre(1, 2, 2));
}

TEST_F(EventModels, RandomOffersAreKeptReplacedAndEndOnTheirOwn) {
  Load<EventRandomPackageData>(
      R"([{"package_id": "a", "aos_product_id": "p"}, {"package_id": "b", "aos_product_id": "p"},
                                   {"package_id": "c", "aos_product_id": "p"}])");
  OpenStore();
  Initialize({{1, EventType::RANDOM_PACKAGE}});
  const auto event = m_Events.GetItem<EventRandomPackageModel>(EventType::RANDOM_PACKAGE);
  // A reference to the live list, so the sizes below show what each update did to it.
  const auto& offers = event->Items();
  std::vector<std::string> added, ended;
  event->OnItemAdded().Subscribe(m_Owner, [&](auto item) { added.push_back(item->PackageId()); });
  SetShop(R"({"random": {"id": 1, "pkg": {"b": 1000002, "c": 1000001}}})");
  // The offers exist only once the first update has arrived, so their ends cannot be subscribed to
  // earlier.
  for (const auto& offer : offers)
    offer->OnEnd().Subscribe(m_Owner, [&](auto item) { ended.push_back(item->PackageId()); });

  // "c" is missing here and is dropped, and "unknown" has no row, which costs one error. "b" is
  // kept with its first end, 2 seconds after the start and not 50, so it is not added again and is
  // gone after Pass(3).
  SetShop(R"({"random": {"id": 1, "pkg": {"a": 1000050, "unknown": 1000050, "b": 1000050}}})");
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("unknown")));
  EXPECT_THAT(added, ElementsAre("b", "c", "a"));
  EXPECT_EQ(offers.size(), 2u);
  Pass(3);
  EXPECT_THAT(ended, ElementsAre("c", "b"));
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0]->PackageId(), "a");
}

// An offer's end may be any number: one before the calendar begins has passed, one after it ends is far off.
TEST_F(EventModels, OffersEndingBeyondAnyRealTimeCountDownWithinTheCalendar) {
  Load<EventNormalPackageData>(
      R"([{"package_id": "chosen", "event_id": 1, "buy_limit": 1, "aos_product_id": "p1", "codition": 1}])");
  Load<EventRandomPackageData>(R"([{"package_id": "a", "aos_product_id": "p"}, {"package_id": "b", "aos_product_id": "p"},
                                   {"package_id": "c", "aos_product_id": "p"}])");
  OpenStore();
  Initialize({{1, EventType::PACKAGE}, {2, EventType::RANDOM_PACKAGE}});
  const auto chosen = m_Events.GetItems<EventNormalPackageModel>(EventType::PACKAGE).at(0);
  const auto random = m_Events.GetItem<EventRandomPackageModel>(EventType::RANDOM_PACKAGE);
  // Each case names another random package, because an offer that is kept also keeps its first
  // end. Subtracting the present time from the smallest int64_t would overflow, so the end has to
  // be brought into range before the remaining time is taken.
  const struct {
    const char* Offer;
    int64_t End, Remaining;
  } cases[] = {{"a", std::numeric_limits<int64_t>::max(), kLastTimestamp - kStart},
               {"b", kStart + 30, 30},
               {"c", std::numeric_limits<int64_t>::min(), 0}};
  for (const auto& [offer, end, remaining] : cases) {
    SCOPED_TRACE(end);
    // Doubled braces are literal ones; {0} is the end, used for both kinds of offer, and {1} the
    // random package.
    SetShop(fmt::format(R"({{"package": {{"chosen": {0}}}, "random": {{"id": 2, "pkg": {{"{1}": {0}}}}}}})", end, offer));
    EXPECT_EQ(chosen->OnTimer().Remaining(), remaining);
    // The last case has ended before it arrives and is still listed at this point, ahead of the
    // next Frame.
    ASSERT_EQ(random->Items().size(), 1u);
    EXPECT_EQ(random->Items()[0]->OnTimer().Remaining(), remaining);
    Frame();
  }
}

using DailyBonusModel = ModelTest;

TEST_F(DailyBonusModel, ThePreviewIsThatOfThePlayersLevel) {
  // Both tables are out of order on purpose: the bonus is the one with the lowest sufficient
  // max_player_level, and Find(0) gives its lowest index.
  Load<DailyBonusLevelData>(R"([{"id": 2, "max_player_level": 20}, {"id": 1, "max_player_level": 10}])");
  Load<DailyBonusData>(
      R"([{"daily_bonus_id": 1, "index": 2, "coins": 12}, {"daily_bonus_id": 1, "index": 1, "coins": 11},
                           {"daily_bonus_id": 2, "index": 1, "coins": 21}])");
  // Level 10 still belongs to the first bonus and 11 to the second, and 99, above both limits,
  // stays with the second. Level 3 has no preview and hence no badge.
  for (const auto& [level, coins] : {std::pair(10, 11), {11, 21}, {99, 21}, {3, 0}}) {
    SignIn(level);
    Finish(DailyBonusCommand::GetValues());
    EXPECT_EQ(DailyBonusManager::Instance().Find(0), coins) << level;
    EXPECT_EQ(DailyBonusManager::Instance().BadgeCount(), coins ? 1 : 0) << level;
  }
  // The preview comes from the tables alone, without asking the server.
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(DailyBonusModel, TheChanceFollowsTheFirstPickAndSurvivesARefusal) {
  const DailyBonusManager& bonus = DailyBonusManager::Instance();
  Result(R"({"user": {"dailyBonusReceive": 1032400}, "adCoin": 5000, "coinset": [1, 2]})");
  Finish(DailyBonusCommand::Receive(1));
  Reply(R"({"error": {"code": 1}, "result": {}})");
  EXPECT_ANY_THROW(Finish(DailyBonusCommand::Chance(0)));
  // The refused pick changed nothing: the state is still CHANCE, and the coins are those of the
  // first reply, [1, 2].
  EXPECT_EQ(std::pair(bonus.Type(), bonus.Find(1)), std::pair(DailyBonusType::CHANCE, int64_t{2}));
  Result(R"({"adCoin": 5000, "coinset": [3, 4]})");
  Finish(DailyBonusCommand::Chance(0));
  EXPECT_EQ(bonus.Type(), DailyBonusType::COMPLETE);
}

}  // namespace

}  // namespace orbit
