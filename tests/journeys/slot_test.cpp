/*
 * Plays the slot machine through its buttons and compares the drawn reels, result line, counters,
 * sounds and windows with what the sandbox server sent or holds. A typical test arranges a player,
 * enters the game, queues a result by its key, spins, waits for the effects to end and then reads
 * the screen. Some tests rewrite the replies to spins on their way to the client, or make a method
 * fail, to see that the machine always comes free again. Requests sent under method 9001 are
 * counted to prove that a spin happened once, or not at all.
 */
#include "account/model/facebook_manager.h"
#include "card/model/card_manager.h"
#include "cheat/view/temp_scene.h"
#include "engine/io/system.h"
#include "foundation/format.h"
#include "slot/model/item_model.h"
#include "slot/model/machine_manager.h"
#include "slot/view/reel.h"
#include "slot/view/reward_list_window.h"
#include "slot/view/shortage_popups.h"
#include "slot/view/spin_button.h"
#include "support/journey.h"

namespace orbit {
namespace {

using sandbox::EventKind;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The helpers read what is on the screen, not the game's models. Most of them take the first match
// of a search without testing for an empty result, so they may be called only while the main
// screen exists, after Enter.
class SlotMachine : public Journey {
 protected:
  // Spins, and waits until the reels have stopped on that result.
  void SpinTo(const char* key) {
    // The result is queued before the tap because the server picks it when the request arrives.
    // The wait ends at the first text on the result line, so it relies on the tap having cleared
    // the line of the previous spin.
    Server().NextSpin(key);
    Tap("SpinButton");
    Drive().WaitUntil([this] { return !ResultLine().empty(); }, "the result line");
  }

  std::string ResultLine() { return Sight::Find("Cabinet/Display").front()->GetAll<Label>().front()->Text(); }

  // The pictures on the pay line, found by where they are drawn.
  std::vector<std::string> PayLine() {
    std::vector<std::string> pictures;
    for (Reel* reel : Sight::Find("MainPanel/Machine").front()->GetAll<Reel>()) {
      for (Slot* slot : reel->GetNode().GetAll<Slot>()) {
        // The distance of a picture from the middle of its reel. Less than one unit counts as on
        // the line; a reel that stops between two pictures adds none, so the list comes out
        // shorter than three and the comparison fails.
        const float offset = slot->GetNode().WorldPosition().y - reel->GetNode().WorldPosition().y;
        if (std::abs(offset) < 1) pictures.emplace_back(slot->Symbol().Address());
      }
    }
    return pictures;
  }

  // Waits for the machine and then three seconds more, so that rewards still in flight have landed
  // before the counters are read. The spin label shows the count before the gauge's 50 even when
  // it is higher, as in 97/50.
  void ExpectTheServersCounters() {
    WaitForIdle();
    Wait(3);
    const nlohmann::json user = ServerState()["user"];
    EXPECT_EQ(TextOf("UICoin"), FormatNumber(user["coin"].get<int64_t>()));
    EXPECT_EQ(TextOf("SpinGauge/Label"), user["spin"].dump() + "/50");
    EXPECT_EQ(Sight::Find("UIShield/Icons/Image").size(), user["shield"].get<size_t>());
  }

  // Changes the replies to spins only. There is one place for a rewrite, so a new call replaces
  // the previous one, and variables captured by reference must live as long as the test still
  // spins.
  void RewriteSpins(std::function<void(Json& result)> rewrite) {
    Drive().Network().Rewrites = [rewrite](const SandboxTransport::Exchange& exchange, Json& reply) {
      if (exchange.Method == 9001) rewrite(reply["result"]);
    };
  }

  void StartAutoSpin() {
    // Fills the server's queue with small coin wins, which open no panel, so auto spin is not
    // interrupted. Results that a test queued earlier come first.
    for (int spin = 0; spin < 20; ++spin) Server().NextSpin("sCo1");
    Hold(1.2, "SpinButton");
  }
  // The picture on the button tells the mode: img_stop_en while auto spin runs and img_auto_en
  // otherwise.
  std::string_view SpinPicture() { return View<Image>("SpinButton/Face/Image").GetSprite().Address(); }
};

TEST_F(SlotMachine, EveryResultShowsTheServersReelsAndPaysItsCounters) {
  // The amounts hold for level 5: bCo3 pays 290,000 here, but 130,000 at level 2. Panel is null
  // for results that stay on the main screen.
  const struct {
    const char* Key;
    const char* Line;
    const char* Sound;
    const char* Panel = nullptr;
  } results[] = {{"sCo1", "5,800", "sfx_matching_coin1"},
                 {"sCo2", "14,500", "sfx_matching_coin2"},
                 {"sCo3", "87,000", "sfx_matching_coin3"},
                 {"bCo1", "14,500", "sfx_matching_coin1"},
                 {"bCo2", "34,800", "sfx_matching_coin2"},
                 {"bCo3", "290,000", "sfx_matching_coin4"},
                 {"shield", "Shield!", "sfx_matching_shield"},
                 {"spin", "+10 Spins", "sfx_matching_spin"},
                 {"none", "No luck!", "sfx_reel_move1"},
                 {"event", "+10 Gems", "sfx_reel_move1"},
                 {"attack", "ATTACK!", "sfx_matching_attack", "AttackPanel"},
                 {"raid", "RAID!", "sfx_matching_raid", "RaidPanel"}};
  // Indexed by the symbol number in the reply. Number 0 has no picture, and 7 is the symbol of the
  // running event.
  const std::vector<std::string> pictures{"",
                                          "symbol/small_coin",
                                          "symbol/big_coin",
                                          "symbol/shield",
                                          "symbol/attack",
                                          "symbol/raid",
                                          "symbol/spin",
                                          "event/000601/symbol"};
  EnableEvents({EventKind::Symbol});
  Enter({.Level = 5, .Spins = 30, .Shields = 0, .SymbolStep = 5});
  std::vector<std::string> sent;
  RewriteSpins([&](Json& result) {
    // Keeps just the latest reply, which PayLine is compared with below.
    sent.clear();
    for (const int symbol : result["slot"]["reel"]) sent.push_back(pictures.at(symbol));
  });

  for (const auto& result : results) {
    SCOPED_TRACE(result.Key);
    // Discards the sounds made so far, so that those read after the spin belong to this result
    // alone.
    Sounds();
    SpinTo(result.Key);
    EXPECT_EQ(PayLine(), sent);
    EXPECT_EQ(ResultLine(), result.Line);
    Wait(0.45);
    Shot(std::string("slot_") + result.Key);
    std::vector<std::string> sounds = Sounds();
    EXPECT_THAT(sounds, Contains(result.Sound));
    // With all but the stop sounds removed, the check proves that each of the three reels stopped
    // once and in order.
    std::erase_if(sounds, [](const std::string& sound) { return !sound.starts_with("sfx_reel_stop"); });
    EXPECT_THAT(sounds, ElementsAre("sfx_reel_stop1", "sfx_reel_stop2", "sfx_reel_stop3"));
    if (result.Panel) {
      WaitFor(result.Panel);
      // Leaves the attack or raid, because the machine is not idle until its panel has closed.
      Back();
    }
    ExpectTheServersCounters();
  }
  // The whole body is compared: without the developer overlay a spin sends its bet and nothing
  // else.
  EXPECT_EQ(Sent(9001).back(), Json({{"bet", 1}}));
}

TEST_F(SlotMachine, ReelsLandRightWhenFramesAreLong) {
  Enter({.Level = 2});
  // The frames last 0.1, 0.2, 0.3 and 0.4 seconds in turn. A reel that ran past its stop in a long
  // step would have no picture on the line.
  for (int spin = 0; spin < 4; ++spin) {
    Server().NextSpin("bCo3");
    Tap("SpinButton");
    while (MachineManager::Instance().IsPlaying()) Drive().Frame(0.1 + 0.1 * spin);
    EXPECT_THAT(PayLine(), ElementsAre("symbol/big_coin", "symbol/big_coin", "symbol/big_coin"));
  }
}

TEST_F(SlotMachine, WinningsReachTheCountersOnlyWithTheirEffect) {
  Enter({.Level = 2, .Coins = 1000, .Spins = 21});
  Server().NextSpin("bCo3");
  Tap("SpinButton");
  Wait(0.7);
  // A tap while the reels turn must not start another spin; the single request counted below shows
  // it. The bet is taken at once, 21 to 20, while the coins stay at 1,000 until their effect
  // arrives.
  Tap("SpinButton");
  EXPECT_EQ(TextOf("SpinGauge/Label"), "20/50");
  EXPECT_EQ(TextOf("UICoin"), "1,000");
  WaitForIdle();
  EXPECT_EQ(Sent(9001).size(), 1);

  SpinTo("spin");
  // The result line already shows the win, but the gauge still reads 19, which is 20 less the bet.
  // The 10 spins then arrive in steps, passing 24 on the way to 29.
  Wait(1.5);
  EXPECT_EQ(TextOf("SpinGauge/Label"), "19/50");
  WaitForText("SpinGauge/Label", "24/50");
  EXPECT_EQ(TextOf("SpinGauge/Gain"), "+10");
  Shot("slot_gain");
  WaitForText("SpinGauge/Label", "29/50");
}

TEST_F(SlotMachine, ShieldsBeyondTheMaximumComeBackAsSpins) {
  Enter({.Level = 2, .Spins = 100, .Shields = 0});
  // Each tap moves the bet one step on, from x1 through x2 and x3 to x5.
  for (const char* bet : {"BET x2", "BET x3", "BET x5"}) {
    Tap("BetBoard/Button");
    EXPECT_EQ(TextOf("BetBoard/Button"), bet);
  }
  EXPECT_EQ(TextOf("BetToast"), "All wins x5");
  Shot("slot_bet");
  SpinTo("shield");
  EXPECT_EQ(ResultLine(), "3 Shields!");
  Wait(1.65);
  Shot("slot_shields");
  ExpectTheServersCounters();
  // Five shields come from the bet of five. Three fill the empty places and two turn into spins:
  // 100 - 5 + 2 = 97.
  EXPECT_EQ(TextOf("SpinGauge/Label"), "97/50");
  const std::vector<std::string> sounds = Sounds();
  EXPECT_THAT(sounds, Contains("sfx_shield_fill").Times(2));
  EXPECT_THAT(sounds, Contains("sfx_shield_full").Times(2));
}

TEST_F(SlotMachine, ANewPlayerIsToldWhenBetsUnlockAndIsRefilledOnTheHour) {
  Enter({.Spins = 42});
  // Bets are still locked for this player: the tap brings a bubble that names level 2, and the bet
  // stays at x1.
  Tap("BetBoard/Button");
  EXPECT_THAT(TextOf("SpeechBubble"), testing::HasSubstr("2"));
  EXPECT_EQ(TextOf("BetBoard/Button"), "BET x1");
  WaitForText("SpinGauge/Timer", "+5 spins in 59:55");
  // Each hour adds 5 spins up to 50, so 42 becomes 47 and then 50, not 52. After that the timer
  // stops counting down.
  for (const char* spins : {"47/50", "50/50"}) {
    Drive().Skip(3600);
    WaitForText("SpinGauge/Label", spins);
  }
  EXPECT_EQ(TextOf("SpinGauge/Timer"), "Spins are full");
  EXPECT_THAT(Sounds(), Contains("sfx_spin_charge").Times(2));
}

TEST_F(SlotMachine, AutoSpinRunsUntilATapOnItOrOnAnotherButton) {
  Enter({.Level = 2, .Spins = 40});
  for (const char* stop : {"SpinButton", "UIMenu/Button", "UICoin", "BetBoard/Button"}) {
    SCOPED_TRACE(stop);
    // Counted from the requests already sent, because the four rounds share one game. The tap
    // comes right after the third request, and a fourth would break the check below.
    const size_t spins = Sent(9001).size() + 3;
    StartAutoSpin();
    EXPECT_EQ(SpinPicture(), "img_stop_en");
    Drive().WaitUntil([&] { return Sent(9001).size() == spins; }, "three spins");
    Tap(stop);
    ExpectTheServersCounters();
    EXPECT_EQ(Sent(9001).size(), spins);
    EXPECT_EQ(SpinPicture(), "img_auto_en");
    // The tap on the bet button only ended the auto spin and did not also change the bet.
    EXPECT_EQ(TextOf("BetBoard/Button"), "BET x1");
  }
}

TEST_F(SlotMachine, TheBackKeyAsksAtOnceEndsAutoSpinAndTheResultWaitsForTheAnswer) {
  Enter({.Level = 2, .Spins = 40});
  const size_t spins = Sent(9001).size() + 2;
  // Queued ahead of the results from StartAutoSpin, so the second automatic spin is the raid.
  Server().NextSpin("sCo1");
  Server().NextSpin("raid");
  StartAutoSpin();
  Drive().WaitUntil([&] { return Sent(9001).size() == spins; }, "the raid's spin");
  Back();
  EXPECT_EQ(TextOf("SystemPopup/Message"), "Do you want to quit the game?");
  // Long enough for the raid result to be ready. Its panel must still wait behind the question, so
  // the popup is the only window, and the panel opens once the player has cancelled.
  Wait(6);
  Shot("slot_quit_question");
  EXPECT_THAT(Windows(), ElementsAre("SystemPopup"));
  EXPECT_EQ(SpinPicture(), "img_auto_en");

  Tap("SystemPopup/Cancel");
  WaitFor("RaidPanel");
  Back();
  ExpectTheServersCounters();
  EXPECT_EQ(Sent(9001).size(), spins);

  Back();
  Tap("SystemPopup/Confirm");
  EXPECT_TRUE(System::IsQuitting());
}

TEST_F(SlotMachine, AHoldThatTheQuitQuestionCoversStartsNoAutoSpin) {
  Enter({.Level = 2, .Spins = 40});
  for (int spin = 0; spin < 5; ++spin) Server().NextSpin("sCo1");
  const size_t spins = Sent(9001).size();
  // The position is taken while the button can still be reached, since the popup will cover it
  // before the pointer is released.
  const Vec2 spin = Sight::Reach("SpinButton")->Position;
  Input::PressPointer(spin);
  Wait(0.3);
  Back();
  // With the 0.3 seconds before it, the pointer is down for 1.8 seconds, longer than the 1.2 that
  // StartAutoSpin holds. Neither the hold nor the release may spin, and after cancelling, one tap
  // gives exactly one spin.
  Wait(1.5);
  Input::ReleasePointer(spin);
  Wait(3);
  EXPECT_THAT(Windows(), ElementsAre("SystemPopup"));
  EXPECT_EQ(Sent(9001).size(), spins);

  Tap("SystemPopup/Cancel");
  Tap("SpinButton");
  WaitForIdle();
  EXPECT_EQ(Sent(9001).size(), spins + 1);
  EXPECT_EQ(SpinPicture(), "img_auto_en");
}

TEST_F(SlotMachine, AutoSpinEndsInAnOfferWhenTheSpinsRunOut) {
  Enter({.Level = 2, .Spins = 2});
  // Both spins are used up automatically, and the offer appears when the third cannot be paid.
  StartAutoSpin();
  WaitForText("SpinShortagePopup/RewardView", "+40");
  EXPECT_EQ(TextOf("SpinShortagePopup/Purchase"), "$1.99");
  Wait(0.6);
  Shot("slot_no_spins");
  for (const char* target : {"SpinShortagePopup/Purchase", "SandboxDialog/Confirm", "SystemPopup/Confirm"}) Tap(target);
  EXPECT_EQ(TextOf("SpinShortagePopup/UISpin"), "40");
  Tap("SpinShortagePopup/Close");
  ExpectTheServersCounters();
  // Auto spin stays off after the purchase, although there are 40 spins again.
  EXPECT_EQ(Sent(9001).size(), 2);
}

TEST_F(SlotMachine, OnlyASpinOfferThatWasTriedLeadsOnToInvitingFriends) {
  Enter({.Level = 2, .Spins = 0, .Facebook = true});
  FacebookManager::SignIn();
  // The first dialog belongs to the Facebook sign-in. The offer is then closed without a purchase,
  // so nothing may follow it; the second time it is bought from before closing, and the invitation
  // appears.
  for (const char* target : {"SandboxDialog/Confirm", "SpinButton", "SpinShortagePopup/Close"}) Tap(target);
  Wait(1);
  EXPECT_THAT(Windows(), testing::IsEmpty());

  for (const char* target : {"SpinButton", "SpinShortagePopup/Purchase", "SandboxDialog/Confirm", "SystemPopup/Confirm",
                             "SpinShortagePopup/Close"}) {
    Tap(target);
  }
  WaitFor("InviteFriendsPopup");
}

TEST_F(SlotMachine, MissingCoinsBringTheSmallestOfferThatCoversThemOrElseTheShop) {
  Enter();
  // An offer may match the missing amount exactly: 250,000 is covered by +250,000, but one coin
  // more needs +1,000,000. Beyond the largest offer, at 1,000,001, the shop opens instead. The
  // first entry is written out as a pair because the type of the list is deduced from it.
  for (const auto& [missing, offer] : {std::pair(250'000, "+250,000"), {250'001, "+1,000,000"}}) {
    CoinShortagePopup::Show(missing);
    WaitForText("CoinShortagePopup/RewardView", offer);
    Wait(0.6);
    Shot("slot_no_coins");
    Tap("CoinShortagePopup/Close");
    WaitForIdle();
  }
  CoinShortagePopup::Show(1'000'001);
  WaitFor("ShopPanel");
  EXPECT_THAT(Windows(), ElementsAre("ShopPanel"));
}

TEST_F(SlotMachine, AFailedSpinStopsOnALosingRowEndsAutoSpinAndFreesTheButton) {
  Enter({.Level = 2, .Spins = 10});
  // Expects the popup once, a row of three different symbols that pays nothing, an empty result
  // line and counters that agree with the server.
  const auto expectRecovery = [this] {
    StartAutoSpin();
    Tap("SystemPopup/Confirm");
    ExpectTheServersCounters();
    EXPECT_THAT(PayLine(), ElementsAre("symbol/attack", "symbol/shield", "symbol/raid"));
    EXPECT_EQ(ResultLine(), "");
  };
  // In both cases the spin was not carried out, so after two failures the label still shows all 10
  // spins.
  for (const Fault fault : {Fault::NoConnection, Fault::ErrorReply}) {
    FailNext(9001, fault);
    expectRecovery();
  }
  EXPECT_EQ(TextOf("SpinGauge/Label"), "10/50");
  for (const char* key : {"slot", "raidTarget"}) {
    AllowErrors(key);
    // Here the server did carry out the spin, but the reply lacks a part that the client needs.
    // Auto spin must end all the same, which makes one request for each of the four attempts.
    RewriteSpins([key](Json& result) { result.erase(key); });
    expectRecovery();
  }
  EXPECT_EQ(Sent(9001).size(), 4);
}

TEST_F(SlotMachine, ARefusedSpinSaysItCouldNotBeDoneAndShowsTheSpinsThatTheServerSent) {
  Enter({.Level = 2, .Spins = 10});
  // Takes the spins away on the server alone. The client still believes in 10 and sends the spin,
  // is refused, and has to take over the server's 0 from that refusal.
  Server().Arrange(Player(), {.Spins = 0});
  AllowErrors("10005");
  Tap("SpinButton");
  WaitFor("SystemPopup");
  Wait(0.6);
  Shot("refused");
  EXPECT_THAT(TextsOf("SystemPopup"), ElementsAre("That could not be done.\nPlease try again later.", "OK"));
  Tap("SystemPopup/Confirm");
  ExpectTheServersCounters();
  EXPECT_EQ(TextOf("SpinGauge/Label"), "0/50");
}

TEST_F(SlotMachine, AResultThatCannotBePlayedSaysItCouldNotBeDone) {
  Enter({.Level = 2, .Spins = 10});
  AllowErrors("reel");
  // Two symbols for three reels. The spin was paid for on the server, so the counters must follow
  // it even though the result cannot be shown.
  RewriteSpins([](Json& result) { result["slot"]["reel"] = {7, 7}; });
  Tap("SpinButton");
  WaitFor("SystemPopup");
  Wait(0.6);
  EXPECT_THAT(TextsOf("SystemPopup"), ElementsAre("That could not be done.\nPlease try again later.", "OK"));
  Tap("SystemPopup/Confirm");
  ExpectTheServersCounters();
}

TEST_F(SlotMachine, APayingResultWithoutRewardsPlaysWithNothingPaid) {
  EnableEvents({EventKind::Symbol});
  Enter({.Level = 5, .Spins = 30, .Shields = 0, .SymbolStep = 5});
  // Removes the reward but leaves the reels as they are, so a matching row plays its effects with
  // an amount of zero and without an error popup.
  RewriteSpins([](Json& result) { result["slot"].erase("reward"); });
  for (const auto& [key, line] :
       {std::pair("bCo3", "0"), {"shield", "Shield!"}, {"spin", "+0 Spins"}, {"event", "+0 Gems"}}) {
    SCOPED_TRACE(key);
    SpinTo(key);
    EXPECT_EQ(ResultLine(), line);
    WaitForIdle();
    Wait(3);
    EXPECT_THAT(Windows(), Not(Contains("SystemPopup")));
  }
  EXPECT_EQ(Sent(9001).size(), 4);
}

// A reply may hold any count. A reward takes nothing away, and no sum goes beyond what its counter holds; the counters
// come back to the server's with the next spin that it pays in earnest.
TEST_F(SlotMachine, RewardCountsBeyondAnyRealOnePayNothingOrTheMostACounterHolds) {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kHuge = std::numeric_limits<int64_t>::max(), kLeast = std::numeric_limits<int64_t>::min();
  EnableEvents({EventKind::Symbol});
  Enter({.Level = 5, .Spins = 30, .Shields = 0, .SymbolStep = 5});
  std::vector<int64_t> counts;
  RewriteSpins([&](Json& result) {
    // With no counts set, the reply passes unchanged. The last spin of the test uses this to get
    // an honest result.
    if (counts.empty()) return;
    Json& rewards = result["slot"]["reward"];
    // Copied before the array is replaced, because the assignment destroys the element it was read
    // from.
    const Json first = rewards.at(0);
    rewards = Json::array();
    // Empties the list while reading it, so the counts apply to one spin only.
    for (const int64_t count : std::exchange(counts, {})) {
      rewards.push_back(first);
      rewards.back()["count"] = count;
    }
  });
  // Negative counts take part in the sum, and only the total is held at zero: the largest value
  // plus the smallest is -1, and adding the largest again gives the line that ends in 806. Coins
  // and gems stop at the 64-bit maximum, spins at the 32-bit one.
  const struct {
    const char* Key;
    std::vector<int64_t> Counts;
    const char* Line;
  } cases[] = {{"spin", {kMin}, "+0 Spins"},
               {"spin", {kMin, kMin, kMin}, "+0 Spins"},
               {"spin", {kLeast, kLeast}, "+0 Spins"},
               {"shield", {kMin}, "Shield!"},
               {"bCo3", {kMin}, "0"},
               {"bCo3", {kHuge, kHuge, kHuge}, "9,223,372,036,854,775,807"},
               {"event", {kLeast}, "+0 Gems"},
               {"event", {kHuge, kHuge}, "+9,223,372,036,854,775,807 Gems"},
               {"event", {kHuge, kLeast, kHuge}, "+9,223,372,036,854,775,806 Gems"},
               {"spin", {kMax}, "+2,147,483,647 Spins"},
               {"spin", {kHuge, kHuge}, "+2,147,483,647 Spins"}};
  for (const auto& [key, rewardCounts, line] : cases) {
    SCOPED_TRACE(testing::PrintToString(rewardCounts));
    counts = rewardCounts;
    SpinTo(key);
    EXPECT_EQ(ResultLine(), line);
    Wait(0.45);
    Shot(fmt::format("slot_reward_count_{}", key));
    WaitForIdle();
    const std::string spins = TextOf("SpinGauge/Label");
    // A sum that wrapped around would show as a negative number in front of the slash.
    EXPECT_GE(std::stoll(spins.substr(0, spins.find('/'))), 0) << spins;
  }
  SpinTo("spin");
  EXPECT_EQ(ResultLine(), "+10 Spins");
  ExpectTheServersCounters();
}

// However many shields a result claims, a handful fly in and the machine is free again within seconds; the line shows
// the whole amount.
TEST_F(SlotMachine, AShieldResultOfAnySizeFliesAHandfulAndFreesTheMachine) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max(), kHuge = std::numeric_limits<int64_t>::max();
  Enter({.Level = 5, .Spins = 30, .Shields = 0});
  // A result claims an amount of shields and an amount of spins for the surplus. Filled and Full
  // are the expected numbers of the two sounds, which together never exceed 100, however large the
  // claim.
  const struct {
    int64_t Shields, Spins;
    const char* Line;
    int Filled, Full;
  } cases[] = {{kMax, 0, "2,147,483,647 Shields!", 100, 0},
               {1, kHuge, "Shield!", 0, 99},
               {kHuge, kHuge, "2,147,483,647 Shields!", 99, 1},
               {3, 2, "3 Shields!", 2, 2}};
  for (const auto& [shields, spins, line, filled, full] : cases) {
    SCOPED_TRACE(line);
    RewriteSpins([&](Json& result) {
      // Replaces the server's rewards as a whole, so the amounts are exactly those of the case.
      result["slot"]["reward"] = {{{"type", RewardType::SHIELD}, {"id", ""}, {"count", shields}},
                                  {{"type", RewardType::SPIN}, {"id", ""}, {"count", spins}}};
    });
    Sounds();
    SpinTo("shield");
    EXPECT_EQ(ResultLine(), line);
    WaitForIdle();
    const std::vector<std::string> sounds = Sounds();
    EXPECT_THAT(sounds, Contains("sfx_shield_fill").Times(filled));
    EXPECT_THAT(sounds, Contains("sfx_shield_full").Times(full));
  }
}

TEST_F(SlotMachine, TheCoinCounterCountsToABalanceAtEitherEndOfItsRange) {
  Enter({.Level = 5, .Spins = 30});
  // The second step counts from the largest value to the smallest, a distance that does not fit in
  // 64 signed bits. Only the reply is changed, so the label is compared with the number itself and
  // not with the server's state.
  for (const int64_t coins : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), int64_t{0}}) {
    SCOPED_TRACE(coins);
    RewriteSpins([coins](Json& result) { result["user"]["coin"] = coins; });
    SpinTo("sCo1");
    WaitForIdle();
    EXPECT_EQ(TextOf("UICoin"), FormatNumber(coins));
  }
}

TEST_F(SlotMachine, TheBetOfALostReplyLeavesTheCounterWithTheNextSpinOrRefusal) {
  Enter({.Level = 2, .Spins = 3});
  // The server carries out this spin and takes the bet, but the client never sees the reply.
  const auto loseASpin = [this] {
    Server().NextSpin("none");
    FailNext(9001, Fault::ReplyLost);
    Tap("SpinButton");
    Tap("SystemPopup/Confirm");
    WaitForIdle();
  };
  loseASpin();
  SpinTo("sCo1");
  ExpectTheServersCounters();

  // The server has gone from 3 spins to 2, 1 and now 0. The client has not heard of the last one,
  // so it sends another spin, and the refusal brings its counter into line.
  loseASpin();
  AllowErrors("10005");
  Tap("SpinButton");
  Tap("SystemPopup/Confirm");
  ExpectTheServersCounters();
}

TEST_F(SlotMachine, AFailedAttackEntryOrRaidEndsAutoSpinAndFreesTheButton) {
  Enter({.Level = 2});
  // An attack can fail at either of two methods and a raid at one, each after the spin itself has
  // succeeded. One request per round shows that the held button did not keep spinning.
  for (const auto& [key, method] : {std::pair("attack", 1701), {"attack", 1702}, {"raid", 1801}}) {
    Server().NextSpin(key);
    FailNext(method);
    Hold(1.2, "SpinButton");
    Tap("SystemPopup/Confirm");
    ExpectTheServersCounters();
  }
  EXPECT_EQ(Sent(9001).size(), 3);
}

TEST_F(SlotMachine, AResultIsPlayedEvenWhenTheStripLacksItsSymbols) {
  Enter({.Level = 2});
  // No event is running, so the strip has no symbol 7. The reels cannot show the row, but the
  // reward is still paid as the reply states.
  RewriteSpins([](Json& result) { result["slot"]["reel"] = {7, 7, 7}; });
  SpinTo("bCo3");
  EXPECT_EQ(ResultLine(), "130,000");
  ExpectTheServersCounters();
}

TEST_F(SlotMachine, AnEventThatEndsDuringASpinLeavesTheStripOnlyAfterIt) {
  EnableEvents({EventKind::Symbol});
  // The window opened a minute before the start and closes ten minutes after it.
  Server().SetEventWindow(EventKind::Symbol, m_Options.StartTime - 60, m_Options.StartTime + 600);
  Enter({.Level = 5, .SymbolStep = 5});
  Server().NextSpin("event");
  Tap("SpinButton");
  Wait(0.4);
  // Moves the clock past the end of the event while the reels turn. The symbols must stay until
  // this result is shown and be gone once the machine is idle.
  Drive().Skip(600);
  WaitForText("Cabinet/Result", "+10 Gems");
  EXPECT_THAT(PayLine(), Contains("event/000601/symbol").Times(3));
  WaitForIdle();
  EXPECT_THAT(PayLine(), Not(Contains("event/000601/symbol")));
}

TEST_F(SlotMachine, WhatAnEventStepPaysReachesTheCountersAndTheAlbum) {
  EnableEvents({EventKind::Symbol});
  Enter({.Level = 5, .Spins = 10, .SymbolStep = 2, .Symbols = 39});
  const auto finishStep = [this] {
    SpinTo("event");
    WaitFor("EventRewardPanel");
    // Each press closes or skips one more part of the reward sequence. The limit of 40 keeps the
    // test from running forever if the machine never comes free.
    for (int tries = 0; tries < 40 && MachineManager::Instance().IsPlaying(); ++tries) {
      Back();
      Wait(1);
    }
    ExpectTheServersCounters();
  };
  finishStep();
  // One spin is paid and the finished step adds 25: 10 - 1 + 25 = 34.
  EXPECT_EQ(TextOf("SpinGauge/Label"), "34/50");

  // Puts the player just short of finishing the next step, which pays cards instead of spins.
  Server().Arrange(Player(), {.Symbols = 69});
  finishStep();
  int cards = 0;
  // Adds up the amounts, because a second copy of a card raises its amount instead of adding an
  // entry.
  for (const auto& card : CardManager::Instance().Items()) cards += card->Amount();
  EXPECT_EQ(cards, 4);
}

TEST_F(SlotMachine, TheCardsOfARaidedPackReachTheAlbum) {
  Enter({.Level = 5});
  Server().NextRaid({sandbox::Hole::BronzePack, sandbox::Hole::Nothing, sandbox::Hole::SmallCoins});
  SpinTo("raid");
  WaitFor("RaidPanel");
  int cards = 0;
  for (const auto& card : CardManager::Instance().Items()) cards += card->Amount();
  // Both cards are in the album as soon as the panel is open, before any hole has been dug.
  EXPECT_EQ(cards, 2);
}

TEST_F(SlotMachine, TheMainScreenStaysWithinItsDrawCalls) {
  // Turns on eight kinds of event so that their parts of the main screen are drawn too.
  EnableEvents({EventKind::Symbol, EventKind::StarRace, EventKind::PlanetMaster, EventKind::Package,
                EventKind::RandomPackage, EventKind::ShopBonus, EventKind::DailyReward, EventKind::RewardCalendar});
  Enter({.Level = 5, .Spins = 100, .Shields = 2});
  Shot("slot_main");
  StartAutoSpin();
  int most = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Drive().Frame();
    // Keeps the worst of 300 frames, since the number of draw calls changes while the reels turn
    // and rewards fly.
    most = std::max(most, Drive().GetEngine().BuildDrawList().DrawCalls);
  }
  EXPECT_LE(most, 25);
}

TEST_F(SlotMachine, TheWidestBetFitsInSpanish) {
  Drive();
  // Set before Enter, so that the main screen is built in Spanish from the start.
  LocaleManager::SetLanguage("ES");
  Enter({.Level = 2, .Spins = 2000});
  // Six steps lead from x1 to the highest bet, x50, whose label is the widest.
  for (int step = 0; step < 6; ++step) Tap("BetBoard/Button");
  EXPECT_EQ(TextOf("BetBoard/Button"), "APUESTA x50");
  Wait(0.4);
  Shot("slot_spanish");
}

TEST_F(SlotMachine, PushedRewardsAreShownOneAfterAnother) {
  SignIn({.Facebook = true, .ComebackGift = true, .RepairKit = true});
  std::set<std::string> titles;
  for (int notice = 0; notice < 2; ++notice) {
    WaitFor("RewardPopup/Confirm");
    Wait(0.8);
    Shot("slot_notice");
    EXPECT_THAT(TextOf("RewardPopup/RewardView"), testing::StartsWith("+"));
    // A set, so two popups with the same title would count as one and fail the check at the end.
    titles.insert(TextOf("RewardPopup/Title"));
    Tap("RewardPopup/Confirm");
    Wait(0.5);
  }
  WaitForIdle();
  EXPECT_EQ(titles.size(), 2);
}

TEST_F(SlotMachine, ARewardListThatIsBeingCreatedCountsAsOnScreen) {
  Enter();
  const auto spins = [](std::initializer_list<int> amounts) {
    RewardList list;
    for (const int amount : amounts) list.push_back(std::make_shared<ItemModel>(ItemType::SPIN, amount));
    return list;
  };
  RewardListWindow::Show(spins({1, 2, 3, 4, 5, 6}), View<SpinButton>());
  // Called in the same frame as the first, before that window is finished. It must be ignored
  // rather than open a second list or replace the first, of whose six rewards four are shown.
  RewardListWindow::Show(spins({7}), View<SpinButton>());
  Wait(0.5);
  Shot("slot_reward_list");
  EXPECT_THAT(TextsOf("RewardListWindow"), ElementsAre("1", "2", "3", "4"));
  Tap("RewardListWindow/Blocker");
  // Once the first list has been closed, a new one is accepted again.
  RewardListWindow::Show(spins({8, 9}), View<SpinButton>());
  Wait(0.5);
  EXPECT_THAT(TextsOf("RewardListWindow"), ElementsAre("8", "9"));
}

TEST_F(SlotMachine, TheDeveloperOverlayForcesResultsUntilItsMarkIsCleared) {
  // Has to be set before Enter, which starts the game.
  m_Options.Game.HasCheats = true;
  Enter();
  // The rounds build on each other. A later mark replaces an earlier one, a mark stays for the
  // following spins, and tapping it again clears it, so the last spin sends an empty id.
  for (const auto& [marks, key] :
       {std::pair<std::vector<std::string>, const char*>({"attack", "bCo3"}, "bCo3"), {{}, "bCo3"}, {{"bCo3"}, ""}}) {
    Tap("Cheat/Canvas/Button");
    for (const std::string& mark : marks) Tap("Cheat/" + mark);
    Tap("Cheat/Close");
    SpinTo("none");
    WaitForIdle();
    EXPECT_EQ(Sent(9001).back()["id"], key);
  }
}

TEST_F(SlotMachine, TheDeveloperOverlaySendsItsCommandsWhileItsWindowIsOpen) {
  m_Options.Game.HasCheats = true;
  Enter();
  // Pressed while the window is closed, so it must send nothing. The check below finds each
  // command once, although P is pressed twice.
  Drive().Key("P");
  Tap("Cheat/Canvas/Button");
  for (const char* key : {"P", "O", "I"}) Drive().Key(key);
  // Change is tapped with nothing typed here, and later after 3 and after x. Of these three taps,
  // just the one after 3 may send a level.
  for (const char* button : {"Cheat/DailyReward", "Cheat/RewardCalendar", "Cheat/Change"}) Tap(button);
  for (const char* text : {"3", "x"}) {
    Tap("Cheat/Input");
    Drive().Type(text);
    Tap("Cheat/Change");
  }
  Tap("Cheat/Close");
  ExpectTheServersCounters();
  for (const int method : {9991, 9992, 9994, 10000, 10001}) EXPECT_EQ(Sent(method).size(), 1) << method;
  EXPECT_THAT(Sent(10003), ElementsAre(Json({{"level", 3}})));
}

TEST_F(SlotMachine, TheLauncherLoadsTheSymbolsAndStartsTheGame) {
  // The launcher is the start scene itself, so this test works without Enter, and the first Tap
  // starts the game with this option.
  m_Options.Game.StartScene = "TempScene";
  Tap("\"Load Assets\"");
  Drive().Key("A");
  Wait(0.5);
  EXPECT_EQ(View<TempScene>().Sprites().size(), 6);
  Drive().Key("Q");
  WaitUntilGone("TempScene");
}

}  // namespace
}  // namespace orbit
