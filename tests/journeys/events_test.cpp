/*
 * Plays the timed events through the game's own screens, with a sandbox server whose event
 * windows, spin results and replies each test arranges. A test first sets up the server, then
 * enters the game with a chosen player state, taps its way through windows, and compares texts,
 * buttons and spin counts with worked-out values. The order matters: what sign-in should deliver
 * has to be arranged before Enter, and a table swapped in later takes effect through
 * EventManager's Initialize. The fixture's helpers hide the waiting that a jump of the clock, a
 * purchase or a card pack needs, so checks may follow them directly.
 */
#include "app/services/locale_manager.h"
#include "data/asset_data_manager.h"
#include "data/event_data.h"
#include "data/shop_data.h"
#include "engine/ui/scroll_list.h"
#include "event/model/event_manager.h"
#include "event/view/event_reward_panel.h"
#include "event/view/ui_event.h"
#include "foundation/scene.h"
#include "slot/model/user_manager.h"
#include "slot/view/machine.h"
#include "support/journey.h"
#include "ui/transitions/layout_transition.h"

namespace orbit {
namespace {

using enum sandbox::EventKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class Events : public Journey {
 protected:
  // Seconds from the launch.
  void Schedule(sandbox::EventKind kind, int64_t start, int64_t end) {
    // Both times are offsets from m_Options.StartTime. Schedule(Symbol, 1000, 5000) followed by
    // Skip(1000) thus lands at the start of the event, and a further Skip(4000) at its end.
    EnableEvents({kind});
    Server().SetEventWindow(kind, m_Options.StartTime + start, m_Options.StartTime + end);
  }

  void Skip(double seconds) {
    Drive().Skip(seconds);
    // The jump alone draws no conclusions on screen. These 1.5 seconds let the game notice that
    // events have begun or ended, so callers can check buttons and windows straight away.
    Wait(1.5);
  }

  // Keeps the order in which the buttons are found, since the callers compare with ElementsAre and
  // so test the placing as well as the presence. Pass "LeftEvents" or "RightEvents" for one side
  // and "UIEvent" for the buttons of both.
  std::vector<std::string> ButtonsOf(const std::string& column) {
    std::vector<std::string> names;
    for (const Node* button : Sight::Find(column + "/EventButtonView")) names.push_back(button->Name());
    return names;
  }

  // Waits before the picture, so that a window has had time to open. A smaller `after` catches
  // something in motion, such as 0.3 for the flight of the daily reward.
  void Look(const std::string& name, double after = 1) {
    Wait(after);
    Shot(name);
  }

  void Spin(std::string result) {
    // The result has to be queued before the tap, because the tap is what asks the server for a
    // spin.
    Server().NextSpin(std::move(result));
    Tap("SpinButton");
  }

  void Rewrite(int method, std::function<void(Json& result)> change) {
    // Everything is captured by value, as the hook is still called long after this method has
    // returned. Assigning it replaces the hook set before, so just the latest Rewrite is in force,
    // and it stays so for each later reply of that method.
    Drive().Network().Rewrites = [=](const SandboxTransport::Exchange& exchange, Json& reply) {
      if (exchange.Method == method) change(reply["result"]);
    };
  }

  void Buy(std::string_view button) {
    // The taps build on each other: the game's button brings up the sandbox's dialog, and
    // confirming that leads to the popup which the last tap closes. A purchase that brings a card
    // pack still has it to open afterwards.
    Tap(button);
    Tap("SandboxDialog/Confirm");
    Tap("SystemPopup/Confirm");
  }

  void OpenThePack() {
    WaitFor("CardPackOpenPanel");
    // A pack takes an unknown number of taps, so this goes on until the panel is gone. The limit
    // of 100, about 30 seconds of game time, keeps a panel that will not close from holding the
    // test forever; the steps after it would then notice.
    for (int tap = 0; tap < 100 && Sees("CardPackOpenPanel"); ++tap) {
      // A drag that ends where it began is a tap on a spot of the screen, which needs no named
      // button.
      Drive().Drag({0, -300}, {0, -300});
      Wait(0.3);
    }
  }

  bool IsOnTheReels() {
    const Machine& machine = View<Machine>();
    // Looks at places 0 to 19 and is content with a single EVENT symbol among them.
    return std::ranges::any_of(std::views::iota(0, 20),
                               [&](int place) { return machine.GetSymbol(place) == SymbolType::EVENT; });
  }

  // This is the client's count. It can differ from the server's if a reward is shown wrongly,
  // which is why the planet test compares the two.
  static int Spins() { return UserManager::Instance().Spin(); }
};

struct Kind {
  sandbox::EventKind Event;
  const char* Button;
  const char* Window;
  // False for the two attendance events. Their button's timer text is empty, and their window
  // stays open when the event ends, whereas the windows of the others close.
  bool HasCountdown = true;
};

// GoogleTest finds this overload through the namespace of Kind and uses it in its messages, so a
// failing case is named by its button rather than by raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.Button; }

class EachEvent : public Events, public testing::WithParamInterface<Kind> {};

TEST_P(EachEvent, BeginsOnTimeShowsItsWindowAndEnds) {
  const auto [event, button, window, hasCountdown] = GetParam();
  Schedule(event, 1000, 5000);
  Enter({.Level = event == ShopGift ? 8 : 4});
  EXPECT_FALSE(Sees("EventButtonView"));

  Skip(1000);
  ASSERT_THAT(ButtonsOf("UIEvent"), ElementsAre(button));
  // At the start 5000 - 1000 = 4000 seconds are left, which is 01:06:40. Waiting and entering use
  // up some of them, so minutes 05 and 06 are both accepted.
  EXPECT_THAT(TextOf("EventButtonView/Timer"), MatchesRegex(hasCountdown ? "01:0[56]:[0-9]{2}" : ""));
  Tap(button);
  Look(button);
  EXPECT_THAT(Windows(), ElementsAre(window));
  EXPECT_FALSE(Drive().IsBusy());

  Skip(4000);
  EXPECT_FALSE(Sees("EventButtonView"));
  // One line covers both behaviours: with a countdown no window may be left, without one the
  // window must still be there.
  EXPECT_EQ(Windows().empty(), hasCountdown);
}

INSTANTIATE_TEST_SUITE_P(Events, EachEvent,
                         testing::Values(Kind{ShopBonus, "SHOP_BONUS", "EventShopBonusPopup"},
                                         Kind{ShopGift, "SHOP_GIFT", "EventShopBonusPopup"},
                                         Kind{Package, "PACKAGE", "EventNormalPackagePopup"},
                                         Kind{PlanetMaster, "PLANET_MASTER", "EventPlanetMasterPopup"},
                                         Kind{StarRace, "STAR_RACE", "EventStarRaceBannerPopup"},
                                         Kind{Symbol, "SYMBOL", "EventSymbolPopup"},
                                         Kind{DailyReward, "DAILY_REWARD", "EventDailyRewardPanel", false},
                                         Kind{RewardCalendar, "REWARD_CALENDAR", "EventRewardCalendarPanel", false}));

TEST_F(Events, AllAtOnceFitTheirColumnsAndTheirWindowsInSpanish) {
  EnableEvents(
      {ShopBonus, ShopGift, Package, PlanetMaster, StarRace, Symbol, DailyReward, RewardCalendar, RandomPackage});
  // The result is not used; the call is made for what it sets up before the language is chosen.
  // The language in turn comes before Enter, so that the screens are built in Spanish.
  Drive();
  LocaleManager::SetLanguage("ES");
  Enter({.Level = 8, .RaceStars = 12, .DailyRewardDays = 3, .CalendarDays = 16, .CalendarStreak = 6});
  Look("es_columns");
  EXPECT_THAT(ButtonsOf("LeftEvents"),
              ElementsAre("PLANET_MASTER", "STAR_RACE", "SYMBOL", "DAILY_REWARD", "REWARD_CALENDAR"));
  // At level 8 the package event shows two buttons of the same name, while the tests at level 4
  // meet one. The random offer is named after whichever package the server picked, so just its
  // prefix is fixed.
  EXPECT_THAT(ButtonsOf("RightEvents"),
              ElementsAre("SHOP_BONUS", "SHOP_GIFT", "PACKAGE", "PACKAGE", testing::StartsWith("rp_")));
  // The names are collected once, before the first tap, so buttons that are rebuilt while windows
  // open and close do not disturb the loop.
  for (const std::string& button : ButtonsOf("UIEvent")) {
    Tap(button);
    Look("es_" + button);
    Back();
    WaitForIdle();
  }
}

TEST_F(Events, AnEventHasOneButtonInItsPlaceAndABrokenOneCostsTheOthersNothing) {
  Enter({.Level = 5});
  Json table = Json::array();
  // Makes a row that differs from the others just in what the test is about. Levels 1 to 99 admit
  // the player, and the end at 9000 lies beyond the test, so neither can be the reason for a
  // missing button.
  const auto add = [&](int id, int type, int side, int order, int64_t start) {
    table.push_back({{"id", id},
                     {"event_type", type},
                     {"event_name", "EVENT501"},
                     {"min_level", 1},
                     {"max_level", 99},
                     {"icon_position", side},
                     {"icon_order", order},
                     {"start", m_Options.StartTime + start},
                     {"end", m_Options.StartTime + 9000}});
  };
  add(101, 1, 7, 1, 0);  // On no side.
  add(999, 5, 1, 1, 0);  // Without art.
  // Added ahead of the rows with orders 1 and 2 on purpose: the buttons must follow icon_order and
  // not the order of the table.
  add(701, 7, 1, 3, 0);
  add(401, 4, 1, 1, 1000);
  add(501, 5, 1, 2, 0);
  // The two faulty rows are expected to be logged, the first by its side 7 and the second by its
  // id 999. Errors are allowed here, but the remaining rows still have to get their buttons.
  AllowErrors("Event Alignment Exception: 7");
  AllowErrors("000999");
  AssetDataManager::LoadJson<EventData>(table.dump());
  // The manager has to be set up again after the table has been replaced, or the buttons would
  // still reflect the events from sign-in.
  EventManager::Instance().Initialize();
  Wait(1);
  // Row 401 begins at 1000 and is not due yet. Once it is, its order 1 puts it above the other
  // two.
  EXPECT_THAT(ButtonsOf("UIEvent"), ElementsAre("STAR_RACE", "DAILY_REWARD"));

  // This column starts in the very frame of the event's beginning: it finds it running, and then hears of it.
  Scene::RootCanvas().Add<UIEvent>("LateEvents", Stretched(), Alignment::LEFT);
  Skip(1000);
  // ElementsAre also rejects a second PLANET_MASTER, which a column would show if it added the
  // button both on finding the event running and on hearing of its start.
  for (const char* column : {"LeftEvents", "LateEvents"}) {
    EXPECT_THAT(ButtonsOf(column), ElementsAre("PLANET_MASTER", "STAR_RACE", "DAILY_REWARD")) << column;
  }
}

TEST_F(Events, AFailedClaimOrRankingTellsThePlayerAndCanBeTriedAgain) {
  EnableEvents({DailyReward, RewardCalendar, StarRace});
  Enter({.Level = 4, .RaceStars = 5});
  for (const auto& [method, button, window] : {std::tuple{5001, "DAILY_REWARD", "EventDailyRewardPanel"},
                                               std::tuple{5002, "REWARD_CALENDAR", "EventRewardCalendarPanel"},
                                               std::tuple{5003, "STAR_RACE", "EventStarRaceRankPopup"}}) {
    // Just the next request of this method fails. The first tap therefore ends in the error popup,
    // and the second tap on the same button gets a proper answer and opens the window.
    FailNext(method);
    Tap(button);
    Tap("SystemPopup/Confirm");
    WaitForIdle();
    Tap(button);
    WaitFor(window);
    Wait(0.5);
    Back();
    WaitForIdle();
  }
}

TEST_F(Events, TheDailyRewardWaitsForATapOnTodayAndPaysOnce) {
  EnableEvents({DailyReward});
  Enter({.Spins = 5, .DailyRewardDays = 2});
  Tap("DAILY_REWARD");
  Look("daily_waiting");
  // The 20 spins are credited as soon as the page opens: 5 + 20 = 25. The tap on today's reward
  // further down just plays its collection.
  EXPECT_EQ(Spins(), 25);
  EXPECT_EQ(Sight::Find("Views/Cover").size(), 2u);
  EXPECT_EQ(Sight::Find("Views/Button").size(), 1u);
  // A tap beside the reward must not close the page or collect anything, so the prompt stays as it
  // was.
  Tap("Touch");
  EXPECT_EQ(TextOf("Touch"), "Tap to collect");

  // The views count from 0, so after two received days today's is number 2.
  Tap("Views/2/Button");
  Look("daily_flight", 0.3);
  // Taps while the reward is still flying. The page has to survive this and then arrive at its
  // closing prompt.
  Tap("Touch");
  WaitForText("Touch", "Tap to close");
  EXPECT_EQ(Sight::Find("Views/Cover").size(), 3u);
  Tap("Touch");
  WaitForIdle();

  // The second visit shows three covers and no button, and the count stays at 25, so nothing is
  // paid twice.
  Tap("DAILY_REWARD");
  Look("daily_received");
  EXPECT_EQ(Sight::Find("Views/Cover").size(), 3u);
  EXPECT_FALSE(Sees("Views/Button"));
  Tap("Touch");
  WaitForIdle();
  EXPECT_EQ(Spins(), 25);
}

TEST_F(Events, TheCalendarOpensABoxOnlyOnAMilestone) {
  EnableEvents({RewardCalendar});
  Enter({.Level = 4, .Spins = 5, .CalendarDays = 14, .CalendarStreak = 1});
  Tap("REWARD_CALENDAR");
  // Tapping a milestone ahead of time lists what its box holds without opening it.
  Tap("SaveViews/1/Button");
  Look("calendar_waiting");
  EXPECT_EQ(TextOf("RewardListWindow"), "80");
  Tap("RewardListWindow/Blocker");
  // The day's claim is already in the count: 5 + 90 = 95, of which 80 are the box's content seen
  // above.
  EXPECT_EQ(Spins(), 95);
  // Although the spins are paid, the page still shows the state before today, 14 of 30 days, until
  // the player taps today's view.
  EXPECT_FLOAT_EQ(View<Image>("Gague").FillAmount(), 14 / 30.f);
  EXPECT_EQ(Sight::Find("SaveViews/Check").size(), 1u);

  Tap("ComboViews/1/Button");
  WaitForText("BoxResultLayout", "80");
  Look("calendar_box", 0.8);
  WaitForText("Touch", "Tap to close");
  // Today has become day 15, and 15 / 30 = 0.5. That day is a milestone, hence the box and the
  // second check mark.
  EXPECT_FLOAT_EQ(View<Image>("Gague").FillAmount(), 0.5f);
  EXPECT_EQ(Sight::Find("SaveViews/Check").size(), 2u);
  Tap("Touch");

  // One day on, day 16 is no milestone: the closing prompt must come within 1.3 seconds, with no
  // box in between.
  Skip(86400);
  Tap("REWARD_CALENDAR");
  Tap("ComboViews/2/Button");
  Wait(1.3);
  EXPECT_EQ(TextOf("Touch"), "Tap to close");
}

TEST_F(Events, AnAttendancePageCanBeLeftWhenTodayHasNoViewOrNoRewardToShow) {
  Schedule(DailyReward, 1000, 5000);
  Enter();
  // A shield has no picture among the rewards.
  AssetDataManager::LoadJson<EventDailyRewardData>(
      R"([{"id": 701, "day": 1, "order": 1, "reward_type": 3, "reward_id": "0", "reward_count": 1}])");
  // The table now holds day 1 alone. It has to be in place before the event starts at 1000.
  EventManager::Instance().Initialize();
  Skip(1000);

  // Order 12 has no view in a table of one day, so there is nothing to collect, yet the page must
  // let go of the player.
  Rewrite(5001, [](Json& result) { result["drinfo"]["dayOrder"] = 12; });
  Tap("DAILY_REWARD");
  Tap("EventDailyRewardPanel/Touch");
  WaitForIdle();

  // Replaces the first rewrite, so the day's order is the server's own again. The reply is made to
  // offer a reward whatever the first visit has used up, which leads to the reward without a
  // picture.
  Rewrite(5001, [](Json& result) { result["drinfo"]["receivable"] = 1; });
  Tap("DAILY_REWARD");
  Tap("Views/0/Button");
  Tap("Touch");
  WaitForIdle();
}

TEST_F(Events, TheSymbolJoinsTheReelsPaysItsStepsAndLeavesWithItsEvent) {
  Schedule(Symbol, 1000, 5000);
  Enter({.Level = 2, .Spins = 60});
  EXPECT_FALSE(IsOnTheReels());
  EXPECT_FALSE(Sees("ProgressView"));
  Skip(1000);
  EXPECT_TRUE(IsOnTheReels());
  EXPECT_THAT(TextsOf("ProgressView"), ElementsAre("0/10", "10"));

  Spin("event");
  WaitFor("EventRewardPanel");
  Look("symbol_reward", 0.8);
  EXPECT_THAT(TextsOf("EventRewardPanel"),
              ElementsAre("Gem Hunt", "Goal reached! Here is your reward.", "10", "Tap to collect"));
  Tap("EventRewardPanel/Touch");
  WaitForIdle();
  // 60 - 1 for the spin + 10 for the first step = 69.
  EXPECT_EQ(Spins(), 69);
  Spin("event");
  // Read straight after the tap, while the gauge still shows the new step's beginning. The ten
  // symbols of this spin are added later, which the next line waits for.
  EXPECT_EQ(TextOf("ProgressView"), "0/25");
  WaitForText("ProgressView", "10/25");
  Look("symbol_progress", 0.2);

  Skip(4000);
  EXPECT_FALSE(IsOnTheReels());
  EXPECT_FALSE(Sees("ProgressView"));
}

TEST_F(Events, TheLastStepEndsTheSymbolEventAfterItsReward) {
  EnableEvents({Symbol});
  Enter({.Level = 2, .Spins = 60, .SymbolStep = 7, .Symbols = 445});
  Spin("event");
  WaitFor("EventRewardPanel");
  // While the reward is on display the event still counts as running. Its symbol, gauge and button
  // go once the panel has been closed.
  EXPECT_TRUE(IsOnTheReels());
  Back();
  WaitForIdle();
  // 60 - 1 for the spin + 250 for the last step = 309.
  EXPECT_EQ(Spins(), 309);
  EXPECT_FALSE(IsOnTheReels());
  EXPECT_FALSE(Sees("ProgressView"));
  EXPECT_FALSE(Sees("EventButtonView"));
}

TEST_F(Events, TheSymbolPopupListsItsRulesAndLeadsToTheMachine) {
  EnableEvents({Symbol});
  Enter({.Level = 2, .SymbolStep = 1, .Symbols = 18});
  // Starts from the planet, since from the machine's own layer it could not be seen whether Play
  // leads there or closing the popup leaves the layer alone.
  LayoutTransition::Current().GoToLayout(MenuType::PLANET, false);
  Tap("SYMBOL");
  Tap("Guide");
  Look("symbol_rules");
  EXPECT_EQ(TextOf("EventSymbolPopup/Header"), "Collect 25 gems to win!");
  EXPECT_EQ(Sight::Find("EventSymbolRuleItemView").size(), 7u);
  EXPECT_THAT(TextsOf("EventSymbolRuleWindow/2"), ElementsAre("Match 3", "+10"));
  Back();
  WaitForIdle();
  EXPECT_FALSE(Sees("EventSymbolRuleWindow"));
  EXPECT_EQ(LayoutTransition::Current().Layer(), MenuType::PLANET);

  Tap("SYMBOL");
  Tap("\"Play\"");
  WaitForIdle();
  EXPECT_EQ(LayoutTransition::Current().Layer(), MenuType::MAIN);
}

TEST_F(Events, TheRankingPinsThePlayerOnlyWhileRankedAndOutOfSight) {
  EnableEvents({StarRace});
  Enter({.Level = 3, .RaceStars = 9});
  Tap("STAR_RACE");
  Tap("Scroller/0/Reward");
  Look("race_ranking");
  EXPECT_EQ(TextOf("RewardListWindow"), "200");
  Tap("RewardListWindow/Blocker");
  const int rank = ServerState()["starRank"];
  // The list opens at its top, where the player's row is out of sight, so the pinned row stands in
  // for it and must show the server's rank.
  EXPECT_EQ(TextOf("PlayerView/RankView"), std::to_string(rank));
  // Rows count from 0, so rank r is row r - 1. Jumping to r - 3 leaves two rows above the player's
  // own, which is then fully in sight and needs no pinned copy.
  View<ScrollList>("Scroller").JumpTo(rank - 3);
  Look("race_own_row");
  EXPECT_FALSE(Sees("PlayerView"));
  // Half of the own row at the lower edge is the last row in sight: the pinned row shows it whole.
  View<ScrollList>("Scroller").JumpTo(rank - 1, {.ScrollerOffset = 1, .CellOffset = 0.5f, .UseSpacing = false});
  Look("race_own_row_cut");
  EXPECT_TRUE(Sees("PlayerView"));
  // Row rank + 1 lies below the player's own, which has therefore left the view at the top. The
  // pinned row must move to that side, above the middle of the screen.
  View<ScrollList>("Scroller").JumpTo(rank + 1);
  Look("race_below");
  EXPECT_GT(View<CellView>("PlayerView").GetNode().WorldPosition().y, 0);
  Tap("PlayerView/Reward");
  WaitFor("RewardListWindow");
  Back();
  WaitUntilGone("RewardListWindow");

  Server().FinishStarRace(Player());
  Tap("STAR_RACE");
  WaitFor("Scroller/0");
  // An absence proves something just after a pause: right after the first row appears, a pinned
  // row might merely not have been shown yet.
  Wait(1);
  EXPECT_FALSE(Sees("PlayerView"));
}

TEST_F(Events, TheRankingsRowsStayClearOfThePinnedPlayerAtEitherEdge) {
  EnableEvents({StarRace});
  Enter({.Level = 3, .RaceStars = 9});
  Tap("STAR_RACE");
  ScrollList& list = View<ScrollList>("Scroller");
  const auto expectClear = [&](const std::string& shot) {
    Look(shot);
    const Rect pin = View<CellView>("PlayerView").GetNode().WorldBounds();
    const Rect rows = Sight::Find("Scroller/Content").front()->WorldBounds();
    // The pinned row has to lie wholly below or wholly above the rows' area. Half a unit of
    // overlap is tolerated for rounding.
    EXPECT_TRUE(pin.Max.y <= rows.Min.y + 0.5f || pin.Min.y >= rows.Max.y - 0.5f)
        << shot << ": rows from " << rows.Min.y << " to " << rows.Max.y << ", the pin from " << pin.Min.y << " to "
        << pin.Max.y;
  };
  expectClear("race_pinned_below");
  // Far beyond the player's row, so that the pinned row changes from the lower edge to the upper
  // one.
  list.JumpTo(1000);
  expectClear("race_pinned_above");
}

TEST_F(Events, ThePinnedRowLinesUpWithTheRowsOfTheList) {
  EnableEvents({StarRace});
  Enter({.Level = 3, .RaceStars = 9});
  Tap("STAR_RACE");
  WaitFor("PlayerView");
  Look("race_pinned_row");
  // The empty part stands for the row itself. Horizontal edges and heights are compared, but not
  // the vertical position, as the two rows sit at different heights.
  for (const char* part : {"", "/BackgroundView", "/RankView", "/ProfileView", "/UserName", "/Star", "/Reward"}) {
    const Rect pinned = Sight::Find(std::string("PlayerView") + part).front()->WorldBounds();
    const Rect listed = Sight::Find(std::string("Scroller/0") + part).front()->WorldBounds();
    EXPECT_NEAR(pinned.Min.x, listed.Min.x, 0.5f) << part;
    EXPECT_NEAR(pinned.Max.x, listed.Max.x, 0.5f) << part;
    EXPECT_NEAR(pinned.Size().y, listed.Size().y, 0.5f) << part;
  }
}

TEST_F(Events, TheRacesResultFollowsTheNextSpinOnceAndOpensItsPack) {
  EnableEvents({StarRace});
  Enter({.Level = 3, .Spins = 60, .RaceStars = 500});
  Server().FinishStarRace(Player());
  Spin("none");
  WaitFor("EventStarRaceRewardPanel");
  Look("race_result");
  EXPECT_THAT(TextsOf("EventStarRaceRewardPanel"), Contains("You finished in place 1!\nHere are your rewards."));
  Tap("EventStarRaceRewardPanel/Touch");
  OpenThePack();
  WaitForIdle();
  // 60 - 1 for the spin + 200 for the first place = 259.
  EXPECT_EQ(Spins(), 259);
  // Nothing here closes a panel, so this spin comes to rest only if the result is not shown again.
  Spin("none");
  WaitForIdle();
}

TEST_F(Events, ThePlanetMasterLeadsToThePlanetAndPaysForItAndTheNextLevelBringsAnOffer) {
  EnableEvents({PlanetMaster, RandomPackage});
  // Four parts are at 5 and the last at 4, so a single upgrade completes the planet. The coins are
  // plentiful so that its price plays no part.
  Enter({.Level = 3, .Coins = 900'000'000, .Spins = 60, .Parts = {{1, {5}}, {2, {5}}, {3, {5}}, {4, {5}}, {5, {4}}}});
  EXPECT_THAT(ButtonsOf("RightEvents"), IsEmpty());
  Tap("PLANET_MASTER");
  WaitForText("Guide", "Complete planet 3 to win!");
  Tap("EventPlanetMasterPopup/Button");
  WaitForIdle();
  EXPECT_EQ(LayoutTransition::Current().Layer(), MenuType::PLANET);

  for (const char* step : {"Slots/5/Button", "Cells/5/Button", "PlanetCompletePanel/Next", "PlanetRewardPanel/Touch"}) {
    Tap(step);
  }
  OpenThePack();
  WaitForText("EventRewardPanel/RewardViews", "15");
  Look("planet_master_reward");
  EXPECT_THAT(TextsOf("EventRewardPanel"), Contains("You completed planet 3!"));
  Tap("EventRewardPanel/Touch");
  // Several rewards have come together by now, so the client's total is checked against the
  // server's instead of a fixed number.
  EXPECT_EQ(Spins(), ServerState()["user"]["spin"].get<int>());
  // The reward has been shown, so asking for it once more has nothing to show and ends at once.
  EXPECT_TRUE(EventRewardPanel::ShowPlanetMaster(false).IsEnded());

  Tap("ContentUnlockPopup/Confirm");
  Tap("PLANET_MASTER");
  WaitForText("Guide", "Complete planet 4 to win!");
  EXPECT_THAT(ButtonsOf("RightEvents"), ElementsAre(testing::StartsWith("rp_")));
}

TEST_F(Events, TheShopBonusLeadsToASaleThatPaysAndHidesItsBandWithoutASale) {
  EnableEvents({ShopBonus});
  Enter({.Level = 3, .Spins = 60});
  Tap("SHOP_BONUS");
  WaitForText("Band", "Get 150% for the same price!");
  Tap("EventShopBonusPopup/Button");
  Wait(1);
  EXPECT_THAT(Windows(), ElementsAre("ShopPanel"));
  Buy("ConsumableShopCellView/ProductViews/2/Purchase");
  // 60 + 270 for the purchase = 330.
  EXPECT_EQ(Spins(), 330);
  // Without this wait the back key could meet the purchase's popup instead of the shop.
  WaitUntilGone("SystemPopup");
  Back();

  // With no products there is no sale to advertise. The popup must still open, just without its
  // band.
  AssetDataManager::LoadJson<ProductData>("[]");
  Tap("SHOP_BONUS");
  Look("shop_bonus_without_sale");
  EXPECT_THAT(Windows(), ElementsAre("EventShopBonusPopup"));
  EXPECT_FALSE(Sees("Band"));
}

TEST_F(Events, APackageCountsItsPurchasesAndGoesWhenSoldOut) {
  EnableEvents({Package});
  Enter({.Level = 4, .Spins = 60});
  Tap("PACKAGE");
  WaitForText("Limit", "0/2 bought");
  EXPECT_EQ(TextOf("EventNormalPackagePopup/Price"), "$1.99");
  Buy("EventNormalPackagePopup/Button");
  OpenThePack();
  EXPECT_EQ(TextOf("Limit"), "1/2 bought");
  Buy("EventNormalPackagePopup/Button");
  OpenThePack();
  WaitForIdle();
  // 60 + 2 x 120 = 300. The second purchase reaches the limit of two, which also removes the
  // button.
  EXPECT_EQ(Spins(), 300);
  EXPECT_FALSE(Sees("EventButtonView"));
}

TEST_F(Events, EachRandomOfferHasItsOwnButtonUntilItIsBoughtOrRunsOut) {
  Schedule(RandomPackage, 500, 20000);
  Rewrite(1001, [this](Json& result) {
    result["shop"]["random"]["id"] = 901;
    // Each offer carries its own end. After Skip(500) and Skip(1000) the time is past 1000 but
    // short of 9000, so one offer has run out and the other has not, though the event itself lasts
    // until 20000.
    result["shop"]["random"]["pkg"] = {{"rp_coins", m_Options.StartTime + 1000},
                                       {"rp_spins", m_Options.StartTime + 9000}};
  });
  Enter({.Level = 4, .Spins = 60});
  EXPECT_THAT(ButtonsOf("RightEvents"), IsEmpty());
  Skip(500);
  EXPECT_THAT(ButtonsOf("RightEvents"), ElementsAre("rp_coins", "rp_spins"));
  Tap("rp_coins");
  Look("random_offer");
  Skip(1000);
  // The popup of the expired offer was open during the jump and must have closed by itself.
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_THAT(ButtonsOf("RightEvents"), ElementsAre("rp_spins"));

  Tap("rp_spins");
  Buy("EventRandomPackagePopup/Button");
  WaitForIdle();
  EXPECT_EQ(Spins(), 360);
  EXPECT_THAT(ButtonsOf("RightEvents"), IsEmpty());
}

TEST_F(Events, AnOfferThatArrivesDuringTheSessionGetsItsButtonAtOnce) {
  EnableEvents({RandomPackage});
  Enter({.Level = 4, .Coins = 900'000'000, .Spins = 60, .Parts = {{1, {5}}, {2, {5}}, {3, {5}}, {4, {5}}, {5, {4}}}});
  ASSERT_THAT(ButtonsOf("RightEvents"), ElementsAre(testing::StartsWith("rp_")));
  // Tapped by its place, since the name depends on the package that the server chose.
  Tap("RightEvents/EventButtonView");
  Buy("EventRandomPackagePopup/Button");
  OpenThePack();
  WaitForIdle();
  // The column has to be empty here, or the button found after the planet's completion could be
  // the old one.
  EXPECT_THAT(ButtonsOf("RightEvents"), IsEmpty());

  // Completing the planet makes the server offer the next package.
  Tap("UIMainLeft/Planet");
  for (const char* step : {"Slots/5/Button", "Cells/5/Button", "PlanetCompletePanel/Next", "PlanetRewardPanel/Touch"}) {
    Tap(step);
  }
  OpenThePack();
  Tap("ContentUnlockPopup/Confirm");
  Tap("PlanetRewardPanel/Touch");  // The special planet that comes with level 5.
  WaitForIdle();
  ASSERT_THAT(ButtonsOf("RightEvents"), ElementsAre(testing::StartsWith("rp_")));
  Look("random_offer_later");
  Tap("RightEvents/EventButtonView");
  WaitFor("EventRandomPackagePopup");
}

}  // namespace
}  // namespace orbit
