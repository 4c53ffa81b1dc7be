/*
 * Plays the tour's errands against the sandbox server. Tour holds the table, Prepare brings the
 * server and the driver to an errand's starting point, and TakeSteps turns each step string into
 * one driver call. Prepare has to come before TakeSteps, because the steps assume the server state
 * and the screen that it leaves. The state lives in the driver and its server; the table itself is
 * constant, so an errand can be played again on a fresh driver.
 */
#include "driver/tour.h"

namespace orbit {
namespace {

using sandbox::Sandbox;

// Targets shared by several errands. If the scene's names change, these must follow, and so must
// steps that spell out the same prefix themselves, such as "UIMenu/Login".
constexpr char kMenu[] = "UIMenu/Button";
constexpr char kAgree[] = "SandboxDialog/Confirm";
constexpr char kOk[] = "SystemPopup/Confirm";
// Still fits a signed 32-bit integer, whose limit is 2,147,483,647, with about 147 million to
// spare.
constexpr int64_t kRich = 2'000'000'000;
// Parts 1 to 4 are at grade 5 and part 5 is at 4, so the one upgrade bought through
// "Slots/5/Button" and "Cells/5/Button" completes the planet. If another part is made to lag, the
// steps of Completion and SpecialPlanet must change with it.
const sandbox::Planet kOneGradeShort{{1, {5}}, {2, {5}}, {3, {5}}, {4, {5}}, {5, {4}}};
// The first collection, but for the kitten (102).
const std::map<int, int> kAllPetsButOne{{101, 3}, {103, 1}, {104, 2}, {105, 2}, {106, 2}, {107, 2}, {108, 2}, {109, 2}};

// The lambda keeps only the pointer and runs long after this call returns, so `result` must
// outlive the table. String literals do; the c_str() of a temporary string would not.
auto SpinsTo(const char* result) {
  return [result](Sandbox& server) { server.NextSpin(result); };
}

}  // namespace

// The table is built on the first call and the reference stays good until the program exits.
// Entries without designators depend on the field order of Errand: name, setup, steps, commands,
// arrange. Moving a field there means revisiting them. Don't call this from another file's static
// initializer, as the constants above may not be built yet.
const std::vector<Errand>& Tour() {
  static const std::vector<Errand> errands{
      {.Name = "StartUp",
       .Setup = {.Level = 5, .AcceptedInvites = 1, .ComebackGift = true},
       .Steps = {"wait", "PolicyPopup/Confirm", "GUEST", "GuestPopup/Guest", "FacebookLinkedPopup/Close",
                 "NewsPopup/Close", "InviteRewardPopup/Confirm", "ContentUnlockPopup/Confirm"},
       .Commands = {1000, 1000, 1001, 9005, 9002, 9003, 1301, 1302, 1204},
       .FromLaunch = true},
      {.Name = "Comeback",
       .Setup = {.Level = 1, .ComebackGift = true, .RepairKit = true},
       .Steps = {"PolicyPopup/Confirm", "GUEST", "GuestPopup/Guest", "FacebookLinkedPopup/Close", "RewardPopup/Confirm",
                 "RewardPopup/Confirm"},
       .FromLaunch = true},
      {"Account",
       {},
       {kMenu, "UIMenu/Login", kAgree, "FacebookLinkedPopup/Confirm", kMenu, "SettingMenuItem", "ProfileEdit",
        "ChangeProfileCellView/5", "ChangeProfilePopup/Confirm", "Language/Button", "LanguagePopup/Confirm", kOk},
       {1002, 1102, 1112}},
      {"Spin", {.Level = 2}, {"BetBoard/Button", "SpinButton"}, {9001}, SpinsTo("bCo3")},
      {"Attack",
       {.Level = 2, .Parts = {{1, {2}}}, .Facebook = true},
       {"SpinButton", "Info/Revenge", "AttackTargetPopup/1/Revenge", "Info/Friends", "back", "AttackPanel/RegionView",
        "AttackResult/Confirm"},
       {1701, 1704, 1702, 1103, 1703},
       [](Sandbox& server) {
         // Gives the player an attack to avenge, which the two Revenge steps depend on.
         server.AttackPlayer(server.LatestPlayer());
         server.NextSpin("attack");
       }},
      {"Raid",
       {.Level = 3},
       {"SpinButton", "RegionViews/0", "wait", "RegionViews/1", "wait", "RegionViews/2", "RaidResult/Confirm"},
       {1801},
       [](Sandbox& server) {
         server.NextSpin("raid");
         // One outcome for each of the three RegionViews taps, so an empty hole, a small find and
         // a large one all come up in a single raid.
         server.NextRaid({sandbox::Hole::Nothing, sandbox::Hole::SmallCoins, sandbox::Hole::LargeCoins});
       }},
      {"NoSpins", {.Spins = 0}, {"SpinButton", "back", "UIAdvertisement/Button", kAgree}, {1113}},
      {"Shop",
       {.Level = 3},
       {"UICoin", "TabView/0", "ConsumableShopCellView/ProductViews/0/Purchase", kAgree, kOk, "TabView/1", "TabView/2"},
       {1903, 1901}},
      {"DailyBonus",
       {.Level = 4},
       {"UIDailyBonus/Button", "DailyBonusPanel/Start", "wait", "ItemViews/0", "DailyBonusPanel/Watch", kAgree, "wait",
        "ItemViews/1", "wait", "DailyBonusPanel/Close"},
       {1601, 1602}},
      {.Name = "Attendance",
       .Setup = {.Level = 4, .DailyRewardDays = 2, .CalendarDays = 14, .CalendarStreak = 1},
       .Steps = {"DAILY_REWARD", "Views/2/Button", "back", "REWARD_CALENDAR", "ComboViews/1/Button"},
       .Commands = {5001, 5002},
       .WithEvents = true},
      {.Name = "Events",
       .Setup = {.Level = 8, .Coins = kRich, .RaceStars = 9},
       .Steps = {"SYMBOL", "back", "STAR_RACE", "back", "PLANET_MASTER", "back", "SHOP_BONUS", "back", "PACKAGE",
                 "back", "rp_cards"},
       .Commands = {5003},
       .WithEvents = true},
      {.Name = "Symbol",
       .Setup = {.Level = 2, .Spins = 60},
       .Steps = {"SYMBOL", "Guide", "back", "SpinButton", "wait", "EventRewardPanel/Touch"},
       .Commands = {9001},
       .Arrange = SpinsTo("event"),
       .WithEvents = true},
      {.Name = "StarRace",
       .Setup = {.Level = 3, .Spins = 60},
       .Steps = {"STAR_RACE", "back", "SpinButton", "wait", "EventStarRaceRewardPanel/Touch", "wait",
                 "CardPackOpenPanel/Touch", "wait", "CardPackOpenPanel/Touch"},
       .Commands = {9001},
       .Arrange =
           [](Sandbox& server) {
             // These stars are set after the game has been entered, unlike those in Setup, and
             // before the race is finished on the next line.
             server.Arrange(server.LatestPlayer(), {.RaceStars = 500});
             server.FinishStarRace(server.LatestPlayer());
             server.NextSpin("none");
           },
       .WithEvents = true},
      {"Invite",
       {},
       {kMenu, "InviteMenuItem", "FacebookLinkedPopup/Link", kAgree, "FacebookLinkedPopup/Confirm",
        "InviteFriendsPopup/Invite", kAgree, kMenu, "NewsMenuItem"},
       {1106}},
      {"Gifts",
       {.Level = 3, .Spins = 5, .Facebook = true, .SpinGifts = 4, .CardGifts = {101, 102, 103}},
       {kMenu, "GiftMenuItem", "Received/1/Receipt", "Received/All", "TabView/1", "Sent/1/Send", "Sent/All",
        "TabView/2", "Cards/2/Receipt", "CardReceiptPopup/Confirm", "Cards/ReceiveAll", "CardReceiptPopup/Confirm"},
       {1109, 1103, 1305, 1110, 1111, 1107, 1108, 1306, 1307}},
      {"Leaderboard",
       {.Level = 3, .Facebook = true},
       {kMenu, "LeaderboardMenuItem", "TabView/1", "LeaderboardPopup/Scroller/1", "back"},
       {9006, 9003, 1104}},
      {"Album",
       {.Level = 3, .Cards = {{101, 3}, {102, 2}, {103, 1}, {109, 1}}, .Facebook = true},
       {"UICardCollection/Button", "CardCollectionPanel/Guide", "back", "CardCollectionPanel/Scroller/0/0",
        "ItemViews/0", "CardDetailPanel/Send", "SelectFriendPopup/0/Select", "CardSendPopup/Content/0/1/CardView",
        "CardSendPopup/Send"},
       {1303, 1304}},
      {"CompleteSet",
       {.Level = 3, .Cards = kAllPetsButOne, .Facebook = true, .CardGifts = {102}},
       {kMenu, "GiftMenuItem", "TabView/2", "Cards/2/Receipt", "CardReceiptPopup/Confirm", "wait",
        "CardCollectionCompletePanel/Close"},
       {1306}},
      {"SwitchAccount",
       {},
       {kMenu, "SettingMenuItem", "SettingPopup/Google", kAgree, "AccountProgressPopup/Confirm", "wait"},
       {1002},
       [](Sandbox& server) { server.CreatePlayer(sandbox::Platform::Google, "sandbox-google-1", {.Level = 7}); }},
      {"Pack",
       {.Level = 8, .Coins = kRich},
       {"UICoin", "TabView/2", "CardPackShopCellView/ProductViews/3/Info", "CardPackInfoPopup/Purchase", "wait",
        "CardPackOpenPanel/Touch", "wait"},
       {1904}},
      {"Building",
       {.Level = 4, .Coins = kRich, .Parts = {{1, {5}}, {2, {2}}, {4, {2, true}}}},
       {"UIMainLeft/Planet", "Slots/2/Button", "Cells/2/Button", "PlanetUpgradePopup/Blocker", "UILaboratory/Button",
        "LaboratoryPopup/4/Repair", "UIGalaxy/Button", "back", kMenu, "MinionMenuItem"},
       {1201, 1202}},
      {"NoCoins", {.Level = 2, .Coins = 10}, {"UIMainLeft/Planet", "Slots/1/Button", "Cells/1/Button"}},
      {"Completion",
       {.Level = 1, .Coins = kRich, .Parts = kOneGradeShort},
       {"UIMainLeft/Planet", "Slots/5/Button", "Cells/5/Button", "wait", "PlanetCompletePanel/Next", "wait", "wait",
        "PlanetRewardPanel/Touch", "wait"},
       {1203}},
      {"SpecialPlanet",
       {.Level = 5, .Coins = kRich, .SpecialPlanets = {{10001, kOneGradeShort}}},
       {kMenu, "SpecialPlanetMenuItem", "UISpecialGalaxy/Button", "back", "Slots/5/Button", "Cells/5/Button", "wait",
        "PlanetCompletePanel/Next", "wait"},
       {1201, 1203}},
      {.Name = "Developer",
       .Setup = {.Level = 4, .DailyRewardDays = 2, .CalendarDays = 14, .CalendarStreak = 1},
       .Steps = {"Cheat/Canvas/Button", "Cheat/Coin", "Cheat/Spin", "Cheat/DailyBonus", "Cheat/DailyReward",
                 "Cheat/RewardCalendar", "Cheat/Input", "type 6", "Cheat/Change", "Cheat/bCo3", "Cheat/Share", kAgree,
                 kAgree, "Cheat/Close", "SpinButton", "wait"},
       .Commands = {9992, 9991, 9994, 10000, 10001, 10003, 9001},
       .WithEvents = true,
       .WithCheats = true},
  };
  return errands;
}

// Writes every switch either way, so nothing carries over from an errand that was arranged earlier
// on the same server.
void ArrangeServer(Sandbox& server, const Errand& errand) {
  server.SetRivalsActive(false);
  // Counts from 1 up to and including RandomPackage, which relies on the kinds being numbered
  // without gaps and on that one being last. A kind added after it would not be switched here.
  for (int kind = 1; kind <= static_cast<int>(sandbox::EventKind::RandomPackage); ++kind) {
    server.SetEventEnabled(static_cast<sandbox::EventKind>(kind), errand.WithEvents);
  }
}

void Prepare(Driver& driver, const Errand& errand) {
  Sandbox& server = driver.Server();
  ArrangeServer(server, errand);
  // Must precede Enter, since the setup applies to players made from then on.
  server.ArrangeNewPlayers(errand.Setup);
  // Errands from launch do their entering in their own steps, so an Arrange given to one of them
  // would not run.
  if (errand.FromLaunch) return;
  driver.Enter();
  // Many errands have no Arrange, and calling an empty std::function throws.
  if (errand.Arrange) errand.Arrange(server);
}

// An errand without steps returns at once and never calls `goOn`, which must otherwise hold a
// function.
void TakeSteps(Driver& driver, const Errand& errand, const std::function<bool(int)>& goOn) {
  for (int step = 0; step < std::ssize(errand.Steps); ++step) {
    // The special words are matched before anything is taken as a target, so a node named "back"
    // or "wait" can't be tapped by its bare name.
    if (const std::string& action = errand.Steps[step]; action == "back") {
      driver.Back();
    } else if (action == "wait") {
      // The common pause below is added to this one, so a "wait" step takes 3.7 in all.
      driver.Wait(2.5);
    } else if (action.starts_with("type ")) {
      // Skips the five characters of "type ", so "type 6" types "6".
      driver.Type(action.substr(5));
    } else {
      driver.Tap(action);
    }
    driver.Wait(1.2);
    // The last step is reported too, though its answer then changes nothing.
    if (!goOn(step)) return;
  }
}

}  // namespace orbit
