/*
 * Plays the planet screens through their controls and then compares three things: what is on
 * screen, what the client's models hold, and what the sandbox server has stored or been sent.
 * Enter puts the player's starting state on the server and goes into the game, after which the
 * fixture's helpers open a planet, raise its parts and collect what it pays. Faults and rewritten
 * replies are armed before the tap or entry that sends their command, since they act on replies
 * still to come. Methods 1201, 1202 and 1203 are the upgrade, the repair and the completion of a
 * planet.
 */
#include "app/services/locale_manager.h"
#include "foundation/format.h"
#include "planet/model/planet_manager.h"
#include "planet/model/special_planet_manager.h"
#include "planet/view/planet_object.h"
#include "slot/model/user_manager.h"
#include "support/journey.h"
#include "ui/transitions/layout_transition.h"

namespace orbit {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Nine billion is beyond a 32-bit int, whose top is 2,147,483,647, so coins have to stay 64 bits
// wide all the way to the label.
constexpr int64_t kRich = 9'000'000'000;
// Grade 5 is the top one, so a single upgrade of part 5 completes this planet. FinishThePlanet
// depends on that.
const sandbox::Planet kOneGradeShort{{1, {5}}, {2, {5}}, {3, {5}}, {4, {5}}, {5, {4}}};
// Part 4 is broken at grade 2, so the next tap on its cell repairs it instead of raising it. Part
// 3 can be upgraded at once, and part 5 is not built at all.
const sandbox::Planet kHalfBuilt{{1, {5}}, {2, {5}}, {3, {3}}, {4, {2, true}}, {5, {0}}};

class Planets : public Journey {
 protected:
  // The wait lets animations settle before the picture. Tests pass a shorter one to catch a
  // transition while it is still running.
  void Look(const std::string& name, double after = 1) {
    Wait(after);
    Shot("planet_" + name);
  }

  void GoTo(std::string_view menuEntry) {
    OpenFromMenu(menuEntry);
    WaitForIdle();
  }

  // Raises a part by one grade for each tap on its cell in the picker. A broken part spends the
  // first tap on its repair, and with zero grades the picker is merely opened.
  void Upgrade(int part, int grades = 1) {
    // The picker has a cell for each part, so one left open by an earlier call serves the next
    // part too, and its slot is not tapped again.
    if (!Sees("PlanetUpgradePopup")) Tap(fmt::format("Slots/{}/Button", part));
    for (int i = 0; i < grades; ++i) Tap(fmt::format("Cells/{}/Button", part));
  }

  // Needs a planet that is one upgrade of part 5 away from complete. With more to build, the
  // completion panel would not open and the second tap would have nothing to press.
  void FinishThePlanet() {
    Upgrade(5);
    Tap("PlanetCompletePanel/Next");
  }

  // Taps a panel until it has gone, and any card pack that it opens.
  void Collect(const std::string& panel) {
    Tap(panel + "/Touch");
    Drive().WaitUntil(
        [&] {
          // The condition acts as well as checks. A card pack may open late or not at all, so each
          // poll taps it when it can, and the wait ends on a poll that sees neither panel.
          if (CanTap("CardPackOpenPanel/Touch")) Tap("CardPackOpenPanel/Touch");
          return !Sees(panel) && !Sees("CardPackOpenPanel");
        },
        panel + " to go");
  }

  // The coin label is waited for, as it may still be catching up, while spins and level are
  // compared at once. Call this when the replies have been handled.
  void ExpectCountersToMatchTheServer() {
    const auto user = ServerState()["user"];
    WaitForText("UICoin", FormatNumber(user["coin"].get<int64_t>()));
    EXPECT_EQ(UserManager::Instance().Spin(), user["spin"].get<int>());
    EXPECT_EQ(UserManager::Instance().Level(), user["level"].get<int>());
  }

  // Looks the part up on each call, so it follows whichever planet the manager holds now. The
  // result is dereferenced unchecked: the number must be that of an existing part, 1 to 5 here.
  static PlanetPartModel& Part(int number) { return *PlanetManager::Instance().Planet()->Item(number); }
};

TEST_F(Planets, TheFirstPlanetIsBuiltAndCompletedAndTheSecondAnnouncesWhatItUnlocks) {
  // The coins have to cover 25 upgrades of the first planet and one of the second, or the shortage
  // offer would interrupt the taps.
  Enter({.Coins = 2'000'000});
  Tap("UIMainLeft/Planet");
  Look("unbuilt", 1.5);
  for (int part = 1; part <= 5; ++part) {
    Upgrade(part, 5);
    if (part == 3) Look("building", 0.4);
  }
  Look("last_part", 0.4);
  WaitFor("PlanetCompletePanel");
  Look("complete");
  EXPECT_FALSE(Sees("UICoin") || Sees("Brag"));
  Tap("PlanetCompletePanel/Next");
  Look("curtain", 0.6);

  WaitFor("GalaxyPanel");
  Look("flight", 1.5);
  // The back key has to be ignored during the flight. The galaxy stays the one open window, and
  // the completion has not been sent yet.
  Back();
  EXPECT_THAT(Windows(), ElementsAre("GalaxyPanel"));
  EXPECT_THAT(Sent(1203), IsEmpty());

  WaitFor("PlanetRewardPanel");
  Look("rewards", 1.5);
  // The client keeps the old level while the rewards are up. It is compared with the server after
  // they have been collected and the unlock message confirmed.
  EXPECT_EQ(UserManager::Instance().Level(), 1);
  Collect("PlanetRewardPanel");
  WaitFor("ContentUnlockPopup/Message");
  EXPECT_THAT(TextOf("ContentUnlockPopup/Message"), StartsWith("Bet Multiplier"));
  Tap("ContentUnlockPopup/Confirm");
  WaitForIdle();
  Look("arrived");
  ExpectCountersToMatchTheServer();
  EXPECT_THAT(TextOf("PlanetPanel/Name"), StartsWith("2. "));
  EXPECT_THAT(TextsOf("Slots"), ElementsAre("0", "0", "0", "0", "0"));
  // Five parts of five grades make 25 upgrades, one command for each tap, followed by a single
  // completion of planet 1.
  EXPECT_THAT(Sent(1201), SizeIs(25));
  EXPECT_THAT(Sent(1203), ElementsAre(Json{{"pid", 1}}));

  Upgrade(2);
  WaitForText("Slots/2", "1");
  // The command names planet 2, so the picker has moved on with the player and no longer works on
  // the finished planet.
  EXPECT_EQ(Sent(1201).back(), (Json{{"pid", 2}, {"ppid", 2}}));
}

TEST_F(Planets, ThePlanetMasterPaysOnTheRoadAndTheFifthLevelBringsASpecialPlanet) {
  EnableEvents({sandbox::EventKind::PlanetMaster});
  Enter({.Level = 4, .Coins = kRich, .Parts = kOneGradeShort});
  GoTo("PlanetMenuItem");
  FinishThePlanet();
  Collect("PlanetRewardPanel");
  WaitFor("EventRewardPanel");
  Look("master");
  EXPECT_THAT(TextsOf("EventRewardPanel"), Contains("You completed planet 4!"));
  // The level waits for the event's panel as well: the planet's own rewards are already collected
  // here, yet it is still 4.
  EXPECT_EQ(UserManager::Instance().Level(), 4);
  Collect("EventRewardPanel");

  WaitFor("ContentUnlockPopup/Message");
  EXPECT_THAT(TextOf("ContentUnlockPopup/Message"), StartsWith("Special Planet"));
  Tap("ContentUnlockPopup/Confirm");
  // A second reward panel follows this unlock message, unlike the one on the way to level 2. It
  // has to go before the game can become idle.
  Collect("PlanetRewardPanel");
  WaitForIdle();
  ExpectCountersToMatchTheServer();
  EXPECT_TRUE(CanTap("PLANET_MASTER"));
  GoTo("SpecialPlanetMenuItem");
  EXPECT_TRUE(CanTap("SpecialPlanetPanel/Slots/1/Button"));
}

TEST_F(Planets, ABrokenPartIsRepairedAtHalfPriceAndAFailedCommandChangesNothing) {
  Enter({.Level = 4, .Coins = 1'284'500, .Parts = kHalfBuilt});
  GoTo("PlanetMenuItem");
  Look("layer");
  EXPECT_TRUE(Sees("Slots/4/Repair"));
  // This is the full price, read from the model before a command has been sent. A repair costs
  // half of it, rounded down by the integer division.
  const int64_t price = Part(4).UpgradePrice();

  // Part 4 is broken, so its tap sends 1202. Part 3 is whole and sends 1201, which is why the two
  // faults are armed for different methods.
  FailNext(1202);
  Upgrade(4);
  Tap("SystemPopup/Confirm");
  FailNext(1201, Fault::ErrorReply);
  Upgrade(3);
  Tap("SystemPopup/Confirm");
  Look("prices");
  EXPECT_EQ(Part(3).Grade(), 3);
  EXPECT_EQ(TextOf("Cells/4"), FormatNumber(price / 2));

  Upgrade(4);
  // The cell returns to the full price when the repair is done, so waiting for this text also
  // waits for the reply.
  WaitForText("Cells/4", FormatNumber(price));
  WaitUntilGone("Slots/4/Repair");
  EXPECT_EQ(Part(4).Grade(), 2);
  // Exactly one half price is gone, so neither of the failed commands has cost anything. The
  // repair has also left part 4 at grade 2.
  EXPECT_EQ(UserManager::Instance().Coin(), 1'284'500 - price / 2);
}

TEST_F(Planets, TheRetryOfALostRepairOrLastUpgradeCatchesUpWithTheServer) {
  Enter({.Level = 4, .Coins = kRich, .Parts = {{1, {5}}, {2, {5}}, {3, {5}}, {4, {5}}, {5, {4, true}}}});
  GoTo("PlanetMenuItem");
  // The second attempt asks for what the server has already done, so its refusal is expected and
  // must not fail the test.
  AllowErrors("10004");
  // The repair has to come first, because the part starts broken. The same taps then send 1201,
  // which lifts it from grade 4 to 5 and completes the planet.
  for (const int method : {1202, 1201}) {
    FailNext(method, Fault::ReplyLost);
    // On the first attempt the server acts but its reply is lost, so the client still shows the
    // old state. The second one lets it catch up.
    for (int attempt = 0; attempt < 2; ++attempt) {
      Upgrade(5);
      Tap("SystemPopup/Confirm");
    }
    EXPECT_FALSE(Part(5).IsRepaired());
    ExpectCountersToMatchTheServer();
  }
  // A client still at grade 4 would not open this panel, so it proves that the last upgrade was
  // taken over.
  WaitFor("PlanetCompletePanel");
}

TEST_F(Planets, ASlotStopsLookingReadyWhenItsNextGradeIsTooDear) {
  Enter({.Level = 4, .Coins = kRich, .Parts = kHalfBuilt});
  // The price can be read from the model only after Enter. With a price of P the player has 2P,
  // pays P and keeps P, which falls short of the dearer next grade.
  Server().Arrange(Player(), {.Coins = 2 * Part(3).UpgradePrice()});
  GoTo("PlanetMenuItem");
  EXPECT_TRUE(Sees("Slots/3/Ready"));
  Upgrade(3);
  WaitForText("Slots/3", "4");
  EXPECT_FALSE(Sees("Slots/3/Ready"));
}

TEST_F(Planets, TooFewCoinsOpenTheOfferAndSendNothing) {
  Enter({.Level = 4, .Coins = 10, .Parts = kHalfBuilt});
  GoTo("PlanetMenuItem");
  Upgrade(3);
  WaitFor("CoinShortagePopup");
  Back();
  Look("too_dear");
  Tap("PlanetUpgradePopup/Blocker");

  Tap("UILaboratory/Button");
  Tap("LaboratoryPopup/4/Repair");
  Wait(1);
  EXPECT_THAT(Windows(), ElementsAre("LaboratoryPopup", "CoinShortagePopup"));
  Back();
  Tap("LaboratoryPopup/3/Upgrade");
  Wait(1);
  // The offer takes the laboratory's place when an upgrade is too dear, whereas after a repair it
  // opened on top of it.
  EXPECT_THAT(Windows(), ElementsAre("CoinShortagePopup"));
  EXPECT_EQ(Sent(1201).size() + Sent(1202).size(), 0);
}

TEST_F(Planets, TheBackKeyClosesThePickerAndOnlyThenAsksToQuit) {
  Enter({.Level = 4, .Coins = kRich, .Parts = kHalfBuilt});
  GoTo("PlanetMenuItem");
  // Zero grades opens the picker without buying, so the back key has just the picker to close.
  Upgrade(3, 0);
  WaitFor("PlanetUpgradePopup/Blocker");
  Back();
  Wait(1);
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_FALSE(Sees("PlanetUpgradePopup"));

  Back();
  WaitForText("SystemPopup/Message", LocaleManager::Get("UI_MSG_14032"));
  Tap("SystemPopup/Cancel");
  WaitForIdle();
  // Cancelling the question about quitting must not bring the picker back.
  EXPECT_FALSE(Sees("PlanetUpgradePopup"));
}

// The side menu opens over the picker, so the back key closes it first, on either planet's layer.
TEST_F(Planets, TheBackKeyClosesTheSideMenuOverThePickerBeforeThePicker) {
  Enter({.Level = 13, .Coins = kRich, .Parts = kHalfBuilt, .SpecialPlanets = {{10001, kOneGradeShort}}});
  for (const std::string layer : {"PlanetPanel", "SpecialPlanetPanel"}) {
    GoTo(layer == "PlanetPanel" ? "PlanetMenuItem" : "SpecialPlanetMenuItem");
    // Part 5 is below the top grade on both planets, at 0 and at 4, so its slot opens the picker
    // on either. The layer in each path keeps the other planet's picker from matching.
    Tap(layer + "/Slots/5/Button");
    WaitFor(layer + "/PlanetUpgradePopup/Blocker");
    Tap("UIMenu/Button");
    Wait(0.6);
    Back();
    WaitUntilGone("MenuWindowView");
    EXPECT_TRUE(Sees(layer + "/PlanetUpgradePopup")) << layer;

    Back();
    Wait(1);
    EXPECT_FALSE(Sees(layer + "/PlanetUpgradePopup")) << layer;
    EXPECT_THAT(Windows(), IsEmpty()) << layer;
  }
}

// No offer covers what a balance at the bottom of its range lacks, so each price opens the shop.
TEST_F(Planets, ABalanceBelowAnyRealOneOpensTheShopAndSendsNothing) {
  // This is set before Enter because the balance arrives with the 1001 reply during entry. Only
  // the client is misled: the server still holds 10 coins.
  Drive().Network().Rewrites = [](const SandboxTransport::Exchange& exchange, Json& reply) {
    // With this balance a shortage worked out as price minus coins does not fit in an int64_t:
    // even a price of 0 would give 2^63, one more than its maximum.
    if (exchange.Method == 1001) reply["result"]["user"]["coin"] = std::numeric_limits<int64_t>::min();
  };
  Enter({.Level = 4, .Coins = 10, .Parts = kHalfBuilt});
  GoTo("PlanetMenuItem");
  Upgrade(3);
  WaitFor("ShopPanel");
  Back();
  Tap("PlanetUpgradePopup/Blocker");
  Tap("UILaboratory/Button");
  // The laboratory must still be there when the shop closes, as the second price is tapped in it.
  for (const char* price : {"LaboratoryPopup/4/Repair", "LaboratoryPopup/3/Upgrade"}) {
    SCOPED_TRACE(price);
    Tap(price);
    WaitFor("ShopPanel");
    Back();
  }
  EXPECT_EQ(Sent(1201).size() + Sent(1202).size(), 0);
}

TEST_F(Planets, TheLaboratoryCanFinishAPlanetAndTheLastOneEndsTheChain) {
  Enter({.Level = 14, .Coins = kRich, .Parts = kOneGradeShort});
  GoTo("PlanetMenuItem");
  Tap("Slots/5/Button");
  // The laboratory is opened while the picker is up, so finishing the planet from there has to put
  // the picker away too.
  Tap("Slots/Laboratory");
  Tap("LaboratoryPopup/5/Upgrade");
  Tap("PlanetCompletePanel/Next");
  WaitFor("GalaxyPanel");
  Look("edge", 2.5);
  EXPECT_TRUE(Sees("GalaxyTopCellView"));
  WaitForText("SystemPopup/Title", "Edge of the Galaxy");
  Tap("SystemPopup/Confirm");
  WaitForIdle();
  // There is no planet after this one, so no completion is sent and the player stays at level 14
  // on both sides.
  EXPECT_THAT(Sent(1203), IsEmpty());
  EXPECT_FALSE(Sees("PlanetUpgradePopup"));
  ExpectCountersToMatchTheServer();
  Tap("PlanetPanel/UIPlanetLeft/Button");
  WaitForIdle();
  EXPECT_TRUE(CanTap("SpinButton"));
}

TEST_F(Planets, ACompletionCutOffByARestartResumesAndTheRestOfTheEntryFollows) {
  // The first run stops during the flight, when the planet is fully built but its completion has
  // not been sent. The gift is arranged then so that the next entry has more to show after the
  // rewards.
  EarlierRun([&] {
    Enter({.Level = 2, .Coins = kRich, .Parts = kOneGradeShort});
    GoTo("PlanetMenuItem");
    FinishThePlanet();
    WaitFor("GalaxyPanel");
    Server().Arrange(Player(), {.ComebackGift = true});
  });
  Drive().SignIn();
  Tap("FacebookLinkedPopup/Close");
  // News may come before the rewards, so it is closed whenever it can be until they appear.
  Drive().WaitUntil(
      [&] {
        if (CanTap("NewsPopup/Close")) Tap("NewsPopup/Close");
        return Sees("PlanetRewardPanel");
      },
      "the rewards");
  Collect("PlanetRewardPanel");
  Tap("ContentUnlockPopup/Confirm");
  Tap("RewardPopup/Confirm");
  WaitForIdle();
  ExpectCountersToMatchTheServer();
  EXPECT_EQ(UserManager::Instance().Level(), 3);
  Tap("BetBoard/Button");
  WaitFor("BetToast");
  Tap("SpinButton");
  WaitForIdle();
  // One tap on the bet board raises the bet to 2, which shows that the resumed completion unlocked
  // the multiplier for real spins.
  EXPECT_EQ(Sent(9001).at(0)["bet"], 2);
}

TEST_F(Planets, ASpecialPlanetIsBoughtSelectedBuiltAndCompleted) {
  Enter({.Level = 5, .Coins = kRich});
  GoTo("SpecialPlanetMenuItem");
  Tap("UISpecialGalaxy/Button");
  Tap("SpecialGalaxyPanel/0/Card");
  Look("card_tip");
  Tap("PlanetRewardWindow/Blocker");
  Tap("SpecialGalaxyPanel/1/Purchase");
  Tap("SandboxDialog/Confirm");
  Tap("SystemPopup/Confirm");
  Collect("PlanetRewardPanel");
  WaitFor("SpecialGalaxyProgressCellView");
  Look("bought");
  Tap("SpecialGalaxyPanel/1/Layout");
  WaitForIdle();
  ExpectCountersToMatchTheServer();

  for (int part = 1; part <= 5; ++part) Upgrade(part, 5);
  Tap("PlanetCompletePanel/Next");
  WaitFor("SpecialPlanetRewardPanel");
  Look("card");
  Collect("SpecialPlanetRewardPanel");
  WaitForIdle();
  Look("special_built");
  ExpectCountersToMatchTheServer();
  // The completion carries the special planet's own number, and the ordinary planet is not
  // completed along with it.
  EXPECT_THAT(Sent(1203), ElementsAre(Json{{"pid", 10003}}));
  EXPECT_FALSE(Sees("SpecialPlanetPanel/Complete"));
  Tap("UISpecialGalaxy/Button");
  WaitFor("SpecialGalaxyCompleteCellView");
  Look("special_complete");
}

TEST_F(Planets, ASpecialPlanetFoundBuiltWithoutItsCardCanBeCompleted) {
  sandbox::Planet built = kOneGradeShort;
  // The planet is keyed by part number, so this raises part 5 of the copy to the top. Nothing is
  // left to upgrade, and the completion has to be offered by a button.
  built[5].Grade = 5;
  Enter({.Level = 5, .SpecialPlanets = {{10001, built}}});
  GoTo("SpecialPlanetMenuItem");
  Tap("SpecialPlanetPanel/Complete");
  Collect("SpecialPlanetRewardPanel");
  EXPECT_THAT(ServerState()["card"], SizeIs(1));
}

TEST_F(Planets, ASpecialPlanetThatPaysNoCardSkipsTheCardPanel) {
  Enter({.Level = 5, .Coins = kRich, .SpecialPlanets = {{10001, kOneGradeShort}}});
  // The server still pays as usual and just the client's copy of the reply changes. That is why
  // the counters are compared with 777 and 333 here and not with the server.
  Drive().Network().Rewrites = [](const SandboxTransport::Exchange& exchange, Json& reply) {
    if (exchange.Method != 1203) return;
    reply["result"]["reward"] = Json::array();
    reply["result"]["user"]["coin"] = 777;
    reply["result"]["user"]["spin"] = 333;
  };
  GoTo("SpecialPlanetMenuItem");
  FinishThePlanet();
  WaitForIdle();
  WaitForText("UICoin", "777");
  EXPECT_EQ(UserManager::Instance().Spin(), 333);
}

TEST_F(Planets, ASaleCountsDownInTotalHoursAndThenBecomesALockedPlanet) {
  constexpr int64_t kThreeDays = 3 * 24 * 3600;
  EnableEvents({sandbox::EventKind::Package});
  // The window opens a second before the start, so the sale is already running when the player
  // enters.
  Server().SetEventWindow(sandbox::EventKind::Package, m_Options.StartTime - 1, m_Options.StartTime + kThreeDays);
  Enter({.Level = 5});
  GoTo("SpecialPlanetMenuItem");
  Tap("UISpecialGalaxy/Button");
  Look("sale");
  const std::string before = TextOf("SpecialGalaxyPanel/0/Timer");
  // Three days are 72 hours, less the few seconds spent getting here. The hours are not split into
  // days, and this holds while the panel is reached within a minute.
  EXPECT_THAT(before, testing::HasSubstr("71:59:"));
  Wait(1);
  EXPECT_NE(TextOf("SpecialGalaxyPanel/0/Timer"), before);
  Drive().Skip(kThreeDays);
  Wait(2);
  EXPECT_FALSE(Sees("SpecialGalaxyEventCellView"));
  EXPECT_TRUE(CanTap("SpecialGalaxyPanel/0/Purchase"));
}

TEST_F(Planets, TheLaterOfTwoLoadsIsTheOneShown) {
  Enter({.Level = 5, .Parts = kOneGradeShort});
  GoTo("PlanetMenuItem");
  PlanetObject& globe = View<PlanetObject>("PlanetPanel/PlanetObject");
  // Nothing waits between the three loads, so they can overlap. The ordinary planet has to win
  // over the special one before it, and the null after it must not clear it.
  globe.Load(SpecialPlanetManager::Instance().Planet(), true);
  globe.Load(PlanetManager::Instance().Planet(), true);
  globe.Load(nullptr, true);
  Wait(1);
  EXPECT_THAT(Sight::Find("PlanetPanel/PlanetObject/Globe"), SizeIs(1));
  EXPECT_TRUE(Sees("PlanetPanel/PlanetPartBuildingView/Picture"));
  EXPECT_FALSE(Sees("PlanetPanel/PlanetPartCharacterView/Picture"));
}

TEST_F(Planets, LockedMenuEntriesNameTheirLevelAndOpenNothing) {
  Enter({.Level = 3});
  OpenFromMenu("MinionMenuItem");
  WaitForText("SpeechBubble", LocaleManager::Get("UI_DESC_12000", 4));
  // The first bubble has to go before the second entry is tapped, so that the next text checked
  // belongs to the new one. The menu stays open meanwhile.
  WaitUntilGone("SpeechBubble");
  Tap("SpecialPlanetMenuItem");
  WaitForText("SpeechBubble", LocaleManager::Get("UI_DESC_12000", 5));
  Look("locked");
  EXPECT_FALSE(Sees("MinionPanel"));
  EXPECT_EQ(LayoutTransition::Current().Layer(), MenuType::MAIN);
}

class PlanetScreens : public Planets, public testing::WithParamInterface<const char*> {};

TEST_P(PlanetScreens, OpenAndCloseWithEveryTextInItsPlace) {
  const std::string language = GetParam();
  EnableEvents({sandbox::EventKind::Package, sandbox::EventKind::PlanetMaster, sandbox::EventKind::StarRace});
  // Called for its effect alone: the driver has to be up before the language is set, and the
  // language before the player enters.
  Drive();
  LocaleManager::SetLanguage(language);
  Enter({.Level = 13, .Coins = kRich, .Parts = kHalfBuilt, .SpecialPlanets = {{10001, kOneGradeShort}}});
  const auto visit = [&](std::string_view button, const std::string& window) {
    Tap(button);
    WaitFor(window);
    // The picture is named after the button up to its slash, so "UILaboratory/Button" gives
    // "US_UILaboratory". Without a slash find returns npos and the whole name is kept, as with
    // "MinionMenuItem".
    Look(language + "_" + std::string(button.substr(0, button.find('/'))), 1.2);
    Back();
    WaitForIdle();
  };
  GoTo("PlanetMenuItem");
  visit("UILaboratory/Button", "LaboratoryPopup");
  visit("UIGalaxy/Button", "GalaxyPanel");
  Tap("Slots/3/Button");
  Look(language + "_prices");
  Tap("UIMenu/Button");
  visit("MinionMenuItem", "MinionPanel");

  GoTo("SpecialPlanetMenuItem");
  Look(language + "_special");
  visit("UISpecialLaboratory/Button", "LaboratoryPopup");
  visit("UISpecialGalaxy/Button", "SpecialGalaxyPanel");
  Upgrade(5);
  WaitFor("PlanetCompletePanel");
  Look(language + "_complete");
}

INSTANTIATE_TEST_SUITE_P(Planets, PlanetScreens, testing::Values("US", "ES"));

// The parameter is how the completion fails. With NoConnection the server has not completed the
// planet, and with ReplyLost it has but the client was not told.
class LostCompletion : public Planets, public testing::WithParamInterface<Fault> {};

TEST_P(LostCompletion, GoesThroughTheTitleAndEndsOnTheNextPlanet) {
  Enter({.Level = 2, .Coins = kRich, .Parts = kOneGradeShort});
  GoTo("PlanetMenuItem");
  FailNext(1203, GetParam());
  FinishThePlanet();
  Tap("SystemPopup/Confirm");
  WaitFor("TitleScene");
  // Entering again replaces the client's state with the server's. The level has to be 3 either
  // way, whether the server had already moved on or the completion is resumed on entry.
  Drive().Enter();
  ExpectCountersToMatchTheServer();
  EXPECT_EQ(UserManager::Instance().Level(), 3);
  EXPECT_TRUE(CanTap("SpinButton"));
}

TEST_P(LostCompletion, OfASpecialPlanetCanBeTriedAgainAndPaysItsCardOnce) {
  Enter({.Level = 5, .Coins = kRich, .SpecialPlanets = {{10001, kOneGradeShort}}});
  GoTo("SpecialPlanetMenuItem");
  FailNext(1203, GetParam());
  FinishThePlanet();
  Tap("SystemPopup/Confirm");
  WaitFor("TitleScene");
  Drive().Enter();
  GoTo("SpecialPlanetMenuItem");
  // After a lost reply the server has already given the card, so there is nothing to claim.
  // Otherwise the planet is found built without its card, and the button claims it.
  if (GetParam() != Fault::ReplyLost) {
    Look("claim");
    Tap("SpecialPlanetPanel/Complete");
    Collect("SpecialPlanetRewardPanel");
    WaitForIdle();
  }
  EXPECT_FALSE(Sees("SpecialPlanetPanel/Complete"));
  EXPECT_THAT(ServerState()["card"], SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Planets, LostCompletion, testing::Values(Fault::NoConnection, Fault::ReplyLost));

}  // namespace
}  // namespace orbit
