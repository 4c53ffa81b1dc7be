// Attacks and raids, played by taps from the spin that wins them.
#include "app/services/game_manager.h"
#include "app/services/resources_manager.h"
#include "battle/model/attack_manager.h"
#include "battle/model/raid_manager.h"
#include "battle/view/attack_user_info.h"
#include "data/asset_data_manager.h"
#include "data/core_data.h"
#include "engine/io/files.h"
#include "engine/scene/stage.h"
#include "foundation/format.h"
#include "foundation/ui_extensions.h"
#include "platform/standin/standins.h"
#include "support/journey.h"

namespace orbit {
namespace {

using namespace testing;
using sandbox::Hole;

// Common ground for the battle tests. An outcome is queued on the sandbox server first, and the
// panel it opens is then reached by tapping the spin button as a player would. Whatever NextAttack
// or NextRaid arranges must also be in place before that tap.
class Battle : public Journey {
 protected:
  // Ends by reading Sounds() and dropping the result, so a later exact list of sounds starts with
  // the panel already open and leaves out the spin and the entrance.
  void Win(const std::string& result, std::string_view panel) {
    Server().NextSpin(result);
    Tap("SpinButton");
    WaitFor(panel);
    Wait(0.3);
    Sounds();
  }

  // The 2.8 seconds let both the dig and its reveal finish. Taps made before that are ignored, so
  // a shorter wait would make the next Dig do nothing.
  void Dig(int spot) {
    Tap(fmt::format("RaidPanel/RegionViews/{}", spot));
    Wait(2.8);
  }

  // Takes the balance from the server's own state, not from the client's model, and formats it
  // like the labels. A comparison with on-screen text therefore catches a client that drifted from
  // the server.
  std::string ServerCoins() { return FormatNumber(ServerState()["user"]["coin"].get<int64_t>()); }

  // Shows that a battle left nothing blocking the slot machine. The coin label must match the
  // server, and one more tap on the spin button must send exactly one more 9001 request. The
  // result "none" keeps that extra spin from opening another panel.
  void ExpectTheMachineIsFree() {
    WaitForIdle();
    WaitForText("UICoin", ServerCoins());
    const size_t spins = Sent(9001).size();
    Server().NextSpin("none");
    Tap("SpinButton");
    WaitForIdle();
    EXPECT_EQ(Sent(9001).size(), spins + 1);
  }
};

TEST_F(Battle, AHitPaysAtOnceAndOnlyUnfinishedPartsCanBeAimedAt) {
  Enter({.Level = 2, .Coins = 0});
  // False lets the attack through; true, as in the blocked test, raises the shield. The amounts
  // expected at the end depend on it.
  Server().NextAttack(false);
  Server().NextSpin("attack");
  Tap("SpinButton");
  WaitFor("AttackEffectView/Layout");
  Wait(0.6);
  Shot("attack_announced");
  WaitFor("AttackPanel/Regions");
  Wait(0.5);
  Shot("attack_aim");

  const UserModel& target = *AttackManager::Instance().Target();
  EXPECT_EQ(TextOf("AttackPanel/UserName"), target.UserName());
  int aimed = 0;
  // Parts are numbered from 1 to 5. A part is under way when its grade is above 0 but it is not
  // completed, and just those parts may show a target. The loop leaves the highest such part in
  // aimed, which is the one fired at below.
  for (int part = 1; part <= 5; ++part) {
    const bool isUnderWay = target.GetPart(part)->Grade() > 0 && !target.GetPart(part)->IsCompleted();
    EXPECT_EQ(Sees(fmt::format("Regions/{}", part)), isUnderWay) << part;
    if (isUnderWay) aimed = part;
  }

  // Drops the sounds of the announcement and the aiming view, so that the exact list checked below
  // begins with the selection.
  Sounds();
  Tap(fmt::format("Regions/{}", aimed));
  // This moment falls between the shot and its impact: the aiming marks are already gone and the
  // result is not up yet. Changing the animation's timing means changing this wait.
  Wait(1.05);
  Shot("attack_flight");
  EXPECT_FALSE(Sees("RegionView"));
  EXPECT_FALSE(Sees("AttackResult"));
  WaitFor("AttackResult");
  Wait(0.25);
  Shot("attack_explosion");
  Wait(1.5);
  Shot("attack_success");
  // Exactly one shot was sent, and its body holds nothing but the number of the chosen part.
  EXPECT_THAT(Sent(1703), ElementsAre(Json{{"ppid", aimed}}));
  EXPECT_THAT(Sounds(), ElementsAre("sfx_attack_select", "sfx_attack_missile", "sfx_attack_explosion",
                                    "sfx_attack_result", "sfx_button"));
  EXPECT_THAT(TextsOf("AttackResult"), ElementsAre("Success!", "You won", "156,000", "OK"));
  Tap("AttackResult/Confirm");
  // Sounds since the previous reading include the main music, so closing the result also brings
  // the slot machine's music back.
  EXPECT_THAT(Sounds(), Contains(StartsWith("bgm_main")));
  ExpectTheMachineIsFree();
}

// The target is picked by the server, so the pictures of all profiles are put in the cache before
// the spin. The test then watches every frame of the card's entrance and checks that no picture
// was fetched again.
TEST_F(Battle, AFaceInTheCacheShowsInTheCardsFirstFrame) {
  Enter({.Level = 2});
  std::vector<std::string> faces;
  AssetDataManager::ForEach<ProfileData>([&](const ProfileData& row) {
    const std::string& face =
        faces.emplace_back(ResourcesManager::Instance().GetProfile(ProfileType::I, std::to_string(row.Id)));
    // Turns a picture's web address into a path below the server assets. The 5 skips the length of
    // "/cdn/", so an address ending in "/cdn/a/b.png" gives "a/b.png".
    const std::filesystem::path served = Engine::BuiltAssets() / "server" / face.substr(face.find("/cdn/") + 5);
    Files::WriteAtomically(UIExtensions::GetCachePath(face), *Files::Read(served));
  });
  // Remembers how many requests were made so far. Only those after this point are checked for
  // picture addresses at the end.
  const size_t asked = Drive().Network().History().size();
  Server().NextSpin("attack");
  Tap("SpinButton");

  std::vector<std::string> shown;
  // From the card's first frame, while it is still sliding in.
  Drive().AfterFrame = [&] {
    // Runs after each frame and notes what the visible image of every card shows. A card without a
    // sprite is noted as "no picture", which fails the later check just as a placeholder with a
    // catalogue address does.
    for (AttackUserInfo* card : Stage::Instance().Root().GetAll<AttackUserInfo>()) {
      const Node* image = card->GetNode().Find("Card/ProfileView/Image");
      const Sprite& sprite = image->Get<Image>()->GetSprite();
      if (image->IsActiveInHierarchy()) shown.emplace_back(sprite ? sprite.Address() : "no picture");
    }
  };
  WaitFor("AttackPanel/Regions");
  Wait(0.5);
  // The callback holds a reference to the local list, so it is removed before the list goes out of
  // scope and before later frames can add to it.
  Drive().AfterFrame = nullptr;
  // Each() also accepts an empty list, so without this line the next check would pass even if no
  // card had ever been seen.
  ASSERT_THAT(shown, Not(IsEmpty()));
  // A picture from the web has no address in the catalogue, as the stand-in face has.
  EXPECT_THAT(shown, Each(IsEmpty()));
  // Makes sure the target's picture was among those cached; otherwise the checks on the card would
  // say nothing about the cache.
  EXPECT_THAT(faces, Contains(AttackManager::Instance().Target()->ProfilePath()));
  EXPECT_THAT(std::span(Drive().Network().History()).subspan(asked),
              Each(Field(&SandboxTransport::Exchange::Url, Not(AnyOfArray(faces)))));
}

// The bet is raised to x2 before the spin. It must show on the raid board's badge, and again as
// "X2" beside the winnings of the blocked attack.
TEST_F(Battle, ABlockedAttackShowsItsResultAfterTheShieldWithTheBet) {
  Enter({.Level = 5});
  Tap("UIBetBoard");
  EXPECT_EQ(TextOf("RaidTargetBoard/Badge"), "WIN x2");
  Wait(2);
  Shot("raid_board");
  Server().NextAttack(true);
  Win("attack", "AttackPanel");
  Tap("AttackPanel/RegionView");
  WaitFor("AttackPanel/Shield");
  Wait(0.3);
  Shot("attack_shield");
  // The shield is on screen at this point, and the result has to hold back until it has played.
  EXPECT_FALSE(Sees("AttackResult"));
  WaitFor("AttackResult");
  Wait(0.6);
  Shot("attack_blocked");
  EXPECT_THAT(Sounds(), Contains("sfx_attack_block"));
  EXPECT_THAT(TextsOf("AttackResult"), ElementsAre("Blocked!", "You won", "232,000", "OK", "X2"));
}

TEST_F(Battle, RevengeListsTheRandomTargetFirstAndEveryFailureLeavesThePanelUsable) {
  Enter({.Level = 2, .Parts = {{1, {.Grade = 2}}}});
  // Gives the player an enemy to take revenge on. It has to happen before the attack is won, and
  // it supplies row 1 of the list, below the random target in row 0.
  Server().AttackPlayer(Player());
  Win("attack", "AttackPanel");
  const std::string offered = TextOf("AttackPanel/UserName");

  // The same pattern returns for each request in this test: the next call fails, its popup is
  // confirmed, and the same button is tapped again. The second tap works only if the failure left
  // the panel usable.
  FailNext(1704);
  Tap("Info/Revenge");
  Tap("SystemPopup/Confirm");
  Tap("Info/Revenge");
  WaitFor("AttackTargetPopup/1/Revenge");
  Wait(0.5);
  Shot("attack_revenge");
  EXPECT_EQ(TextOf("AttackTargetPopup/0/UserName"), offered);
  const std::string enemy = TextOf("AttackTargetPopup/1/UserName");

  FailNext(1702);
  Tap("AttackTargetPopup/1/Revenge");
  Tap("SystemPopup/Confirm");
  Tap("AttackTargetPopup/1/Revenge");
  WaitUntilGone("AttackTargetPopup");
  // Type 2 marks a target chosen for revenge; the test with a friend expects 3.
  EXPECT_EQ(Sent(1702).back()["type"], 2);
  EXPECT_EQ(TextOf("AttackPanel/UserName"), enemy);

  Tap("Info/Revenge");
  Tap("AttackTargetPopup/0/Random");
  WaitUntilGone("AttackTargetPopup");
  // The first 1702 request is the one that opened the panel with a random target. Going back to
  // Random must send an identical request, with nothing left over from the revenge.
  EXPECT_EQ(Sent(1702).back(), Sent(1702).front());

  Tap("Info/Friends");
  WaitForText("AttackTargetPopup/Message", "Connect to Facebook to play with your friends!");
  Wait(0.5);
  Shot("attack_no_facebook");
  Tap("AttackTargetPopup/Close");

  // A shot that simply fails may be fired again, so the region can be tapped a second time. A lost
  // reply is treated differently, as the test for that case shows.
  FailNext(1703);
  Tap("AttackPanel/RegionView");
  Tap("SystemPopup/Confirm");
  Tap("AttackPanel/RegionView");
  Tap("AttackResult/Confirm");
  ExpectTheMachineIsFree();
}

// The buttons stay visible but stop reacting once the shot is on its way, since a new target could
// no longer match the attack that the server is settling.
TEST_F(Battle, OnceTheShotIsSentTheTargetCanNoLongerBeChanged) {
  Enter({.Level = 2, .Facebook = true});
  Win("attack", "AttackPanel");
  EXPECT_TRUE(CanTap("Info/Revenge"));
  Tap("AttackPanel/RegionView");
  Wait(0.5);
  Shot("attack_settled");
  EXPECT_TRUE(Sees("AttackPanel/Info"));
  EXPECT_FALSE(CanTap("Info/Revenge"));
  EXPECT_FALSE(CanTap("Info/Friends"));
  Tap("AttackResult/Confirm");
  // Only the request that opened the panel was sent, so no second target was asked for.
  EXPECT_THAT(Sent(1702), SizeIs(1));
  ExpectTheMachineIsFree();
}

// With a lost reply the client cannot tell whether the attack counted. It therefore offers no
// other target, but shows a Close button that was hidden before.
TEST_F(Battle, AnAttackWhoseReplyWasLostCanBeLeftByATap) {
  Enter({.Level = 2});
  Win("attack", "AttackPanel");
  EXPECT_FALSE(Sees("AttackPanel/Close"));
  FailNext(1703, Fault::ReplyLost);
  Tap("AttackPanel/RegionView");
  Tap("SystemPopup/Confirm");
  Wait(0.5);
  Shot("attack_failed");
  EXPECT_FALSE(CanTap("Info/Revenge")) << "The server may hold the attack";
  Tap("AttackPanel/Close");
  // The coin label may be out of date after the lost reply. The next spin has to bring it level
  // with the server, whichever way the attack ended.
  Server().NextSpin("none");
  Tap("SpinButton");
  WaitForIdle();
  WaitForText("UICoin", ServerCoins());
}

TEST_F(Battle, AFriendCanBeAttacked) {
  Enter({.Level = 2, .Facebook = true});
  Win("attack", "AttackPanel");
  Tap("Info/Friends");
  WaitFor("AttackTargetPopup/2/Attack");
  Wait(0.5);
  Shot("attack_friends");
  // Read while the list is open, because the row is gone by the time the panel names its new
  // target.
  const std::string name = TextOf("AttackTargetPopup/2/UserName");
  Tap("AttackTargetPopup/2/Attack");
  WaitUntilGone("AttackTargetPopup");
  EXPECT_EQ(Sent(1702).back()["type"], 3);
  EXPECT_EQ(TextOf("AttackPanel/UserName"), name);
  Tap("AttackPanel/RegionView");
  Tap("AttackResult/Confirm");
  ExpectTheMachineIsFree();
}

// Plays an attack and a raid in one session and brags of both. The links are compared in order, so
// exactly one share per result is allowed.
TEST_F(Battle, AFacebookPlayerCanBragOfEitherResult) {
  Enter({.Level = 5, .Facebook = true});
  GameManager::Instance().SetPlatformType(PlatformType::FACEBOOK);
  // Works for either result box, because both have Brag and Confirm buttons under their own name.
  // The box must still be there after the sharing dialogs for the final Confirm to be found.
  const auto brag = [this](const std::string& box) {
    WaitFor(box);
    Wait(1);
    Shot("brag_" + box);
    Tap(box + "/Brag");
    // The first time, the player is also asked to log in.
    for (Wait(0.5); Sees("SandboxDialog"); Wait(0.5)) Tap("SandboxDialog/Confirm");
    Tap(box + "/Confirm");
    WaitForIdle();
  };

  Win("attack", "AttackPanel");
  Tap("AttackPanel/RegionView");
  brag("AttackResult");
  Server().NextRaid({Hole::SmallCoins, Hole::LargeCoins, Hole::SmallCoins});
  Win("raid", "RaidPanel");
  for (const int spot : {0, 1, 2}) Dig(spot);
  brag("RaidResult");
  EXPECT_THAT(Standins::Get().Facebook.SharedLinks, ElementsAre(HasSubstr("attack"), HasSubstr("raid")));
}

// The player starts with no coins, so the raid's running total can be compared directly with the
// server's whole balance.
TEST_F(Battle, APerfectRaidAddsUpItsDigsAndTheBoardMovesOnToTheNextTarget) {
  Enter({.Level = 2, .Coins = 0});
  Server().NextRaid({Hole::SmallCoins, Hole::LargeCoins, Hole::SmallCoins});
  Win("raid", "RaidPanel");
  Shot("raid_start");
  const std::string victim = TextOf("RaidUserInfo/UserName");
  EXPECT_EQ(TextOf("RaidState/Coins"), "0");

  // The second tap follows at once, while the first dig is still running, and must not use up a
  // dig.
  Tap("RegionViews/3");
  Tap("RegionViews/2");
  Wait(0.2);
  Shot("raid_dig");
  WaitFor("RaidCoinView");
  Wait(0.5);
  Shot("raid_coins");
  // Another early tap, this time during the reveal. One spent dig hides Images/2 and leaves
  // Images/1, so a wrongly counted tap would show in the next two checks.
  Tap("RegionViews/2");
  EXPECT_TRUE(Sees("RaidState/Images/1")) << "Taps during a dig or its reveal are ignored";
  EXPECT_FALSE(Sees("RaidState/Images/2"));
  Wait(1.5);
  // Spots 3, 0 and 1 are dug, yet the outcomes come in the queued order: small, large, small. The
  // queue follows the order of digs, not the places.
  Dig(0);
  Dig(1);

  WaitFor("RaidResult");
  EXPECT_EQ(TextOf("RaidState/Coins"), ServerCoins());
  Wait(0.5);
  Shot("raid_perfect");
  EXPECT_EQ(TextOf("RaidResult/Title"), "Perfect Raid!");
  // Three pairs of dig and coin sounds, one per counted dig. A tap that was not ignored would add
  // to this list.
  EXPECT_THAT(Sounds(), ElementsAre("sfx_raid_dig", "sfx_raid_coin", "sfx_raid_dig", "sfx_raid_coin", "sfx_raid_dig",
                                    "sfx_raid_coin", "sfx_raid_result", "sfx_raid_perfect"));
  Tap("RaidResult/Confirm");
  Wait(1.2);
  EXPECT_THAT(TextOf("RaidTargetBoard/UserName"), AllOf(Ne(victim), Ne("")));
  ExpectTheMachineIsFree();
}

TEST_F(Battle, DigsOfTheLargestCountsAddUpToTheMostThatTheLineHolds) {
  Enter({.Level = 2, .Coins = 0});
  Server().NextRaid({Hole::SmallCoins, Hole::LargeCoins, Hole::SmallCoins});
  // Raises each reward to the largest 64-bit value in the reply alone. The second dig would
  // already overflow a plain sum, so the total has to stop at 9,223,372,036,854,775,807. The
  // server's own balance is not changed, which is why it is not compared here.
  Drive().Network().Rewrites = [](const SandboxTransport::Exchange& exchange, Json& reply) {
    if (exchange.Method != 1801) return;
    for (Json& reward : reply["result"]["raid"]["reward"]) reward["count"] = std::numeric_limits<int64_t>::max();
  };
  Win("raid", "RaidPanel");
  for (int spot = 0; spot < 3; ++spot) Dig(spot);
  WaitFor("RaidResult");
  EXPECT_EQ(TextOf("RaidState/Coins"), "9,223,372,036,854,775,807");
  Tap("RaidResult/Confirm");
  WaitUntilGone("RaidPanel");
}

TEST_F(Battle, TheBoardShowsTheTargetThatTheLastReplyNamed) {
  Enter({.Level = 2});
  const std::string first = TextOf("RaidTargetBoard/UserName");
  // A level gained makes the server choose another target, which the next spin names.
  Server().Arrange(Player(), {.Level = 3});
  Server().NextSpin("none");
  Tap("SpinButton");
  WaitForIdle();
  // A copy taken before the raid is spun, so the name and coins compared below stay those that the
  // last reply carried.
  const Json named = ServerState()["raidTarget"]["user"];
  const std::string victim = named["name"];
  // Guards the test itself: if the target had stayed the same, an outdated board would pass the
  // next check.
  EXPECT_NE(victim, first);
  EXPECT_EQ(TextOf("RaidTargetBoard/UserName"), victim);
  EXPECT_EQ(TextOf("RaidTargetBoard/Coin"), FormatNumber(named["coin"].get<int64_t>()));
  Win("raid", "RaidPanel");
  EXPECT_EQ(TextOf("RaidUserInfo/UserName"), victim);
}

// Two empty digs and one with coins give each outcome its own sound, and the result carries no
// title because not every dig found coins.
TEST_F(Battle, EachEmptyDigRevealsItsOwnOutcome) {
  Enter({.Level = 2, .Coins = 0});
  Server().NextRaid({Hole::Nothing, Hole::Nothing, Hole::LargeCoins});
  Win("raid", "RaidPanel");
  Tap("RegionViews/0");
  WaitForText("RaidNoneView", "No luck!");
  Wait(0.5);
  Shot("raid_nothing");
  Wait(1);
  Dig(1);
  Dig(2);
  WaitFor("RaidResult");
  Wait(0.5);
  Shot("raid_result");
  EXPECT_FALSE(Sees("RaidResult/Title"));
  EXPECT_EQ(TextOf("RaidState/Coins"), ServerCoins());
  EXPECT_THAT(Sounds(), ElementsAre("sfx_raid_dig", "sfx_raid_no", "sfx_raid_dig", "sfx_raid_no", "sfx_raid_dig",
                                    "sfx_raid_coin", "sfx_raid_result"));
}

TEST_F(Battle, EachPackThatIsDugUpOpensOnceAndAddsNoCoins) {
  Enter({.Level = 5, .Coins = 0});
  Server().NextRaid({Hole::BronzePack, Hole::SmallCoins, Hole::RoyalPack});
  Win("raid", "RaidPanel");
  std::vector<std::string> titles;
  // Opens one pack from tap to close and keeps its title. Afterwards the raid panel must be the
  // only window left, ready for the next dig.
  const auto digUpAPack = [&](int spot) {
    Tap(fmt::format("RegionViews/{}", spot));
    WaitFor("CardPackView");
    // A drag that ends where it began is a plain touch. It comes while the pack is still entering,
    // and must not open it.
    Drive().Drag({0, -300}, {0, -300});
    WaitForText("CardPackView/Touch", "Tap to open!");
    Wait(0.5);
    Shot("raid_pack");
    EXPECT_FALSE(Sees("CardPackOpenPanel")) << "A touch during the pack's entrance is ignored";
    Tap("CardPackView/Touch");
    WaitFor("CardPackOpenPanel");
    titles.push_back(TextOf("CardPackOpenPanel/Title"));
    // Taps through however many steps the pack needs. The limit of 100 turns a panel that never
    // closes into a failed check rather than an endless loop.
    for (int tap = 0; tap < 100 && Sees("CardPackOpenPanel"); ++tap) {
      Drive().Drag({0, -700}, {0, -700});
      Wait(0.3);
    }
    EXPECT_THAT(Windows(), ElementsAre("RaidPanel"));
    EXPECT_FALSE(Sees("CardPackView"));
  };

  digUpAPack(0);
  EXPECT_EQ(TextOf("RaidState/Coins"), "0");
  Dig(1);
  digUpAPack(2);
  // A bronze and a royal pack were queued, so differing titles show that the second dig opened its
  // own pack and not the first one again.
  EXPECT_NE(titles[0], titles[1]);
  EXPECT_EQ(TextOf("RaidState/Coins"), ServerCoins());
  EXPECT_FALSE(Sees("RaidResult/Title"));
  Tap("RaidResult/Confirm");
  ExpectTheMachineIsFree();
}

TEST_F(Battle, TheBackKeyClosesEitherPanelAtAnyMomentAndFreesTheMachine) {
  Enter({.Level = 2});
  // The negative value presses Back before anything is tapped; the others press it at different
  // stages of the shot or dig. With two panels each, the machine is left ten times before it is
  // tested.
  for (const double seconds : {-1.0, 0.3, 1.1, 1.9, 3.2}) {
    SCOPED_TRACE(seconds);
    // Both outcomes are queued again in every round, ahead of the spins that use them.
    Server().NextAttack(true);
    Server().NextRaid({Hole::SmallCoins, Hole::Nothing, Hole::Nothing});
    for (const auto& [result, panel] : {std::pair{"attack", "AttackPanel"}, {"raid", "RaidPanel"}}) {
      Win(result, panel);
      if (seconds >= 0) {
        Tap(std::string(panel) + "/RegionView");
        Wait(seconds);
      }
      Back();
      EXPECT_THAT(Windows(), IsEmpty());
    }
  }
  ExpectTheMachineIsFree();
}

// Another player may stand on a planet that this version's tables lack: planet 3 without its parts, or planet 99
// beyond the planet table. Only the player's own planet needs its parts.
class UnknownPlanets : public Battle, public WithParamInterface<int> {
 protected:
  // Installs both rewrites before the test body calls Enter, so the game already loads the altered
  // table and sees the altered levels in its first replies.
  void SetUp() override {
    Drive().Network().RewritesContent = [](const SandboxTransport::Exchange& exchange, Json& file) {
      if (exchange.Url.find("gamedata/planet_parts.json") == std::string::npos) return;
      Json kept = Json::array();
      for (const Json& row : file) {
        if (row.at("id") != 3) kept.push_back(row);
      }
      file = std::move(kept);
    };
    // The level is captured by value, as the function is called long after this one has returned.
    Drive().Network().Rewrites = [level = GetParam()](const SandboxTransport::Exchange& exchange, Json& reply) {
      if (!reply.contains("result") || !reply["result"].is_object()) return;
      Json& result = reply["result"];
      if (result.contains("raidTarget")) result["raidTarget"]["user"]["level"] = level;
      // Limited to these two methods, because other replies, such as 1001, carry the player's own
      // record in the same place and that level must stay real.
      if (exchange.Method == 1702 || exchange.Method == 1104) result["user"]["level"] = level;
    };
  }
};

TEST_P(UnknownPlanets, AnotherPlayersShowNoPartToHitAndStopNothing) {
  Enter({.Level = 2});
  Server().NextRaid({Hole::SmallCoins, Hole::Nothing, Hole::Nothing});
  Win("raid", "RaidPanel");
  for (int spot = 0; spot < 3; ++spot) Dig(spot);
  Tap("RaidResult/Confirm");
  WaitUntilGone("RaidPanel");

  Server().NextAttack(false);
  Win("attack", "AttackPanel");
  Wait(0.5);
  Shot(fmt::format("attack_unknown_planet_{}", GetParam()));
  // Without known parts there is nothing to aim at, so none of the five marks may appear, and Back
  // is the way out.
  for (int part = 1; part <= 5; ++part) EXPECT_FALSE(Sees(fmt::format("AttackPanel/Regions/{}", part))) << part;
  EXPECT_FALSE(Sees("SystemPopup"));
  Back();
  ExpectTheMachineIsFree();

  OpenFromMenu("LeaderboardMenuItem");
  Tap("TabView/1");
  Tap("Scroller/1");
  WaitFor("UserPlanetPanel");
  Wait(0.5);
  Shot(fmt::format("visit_unknown_planet_{}", GetParam()));
  EXPECT_FALSE(Sees("SystemPopup"));
  // Planet 3 is still in the planet table and has a name; planet 99 is not, so its name stays
  // hidden.
  EXPECT_EQ(Sees("UserPlanetPanel/PlanetName"), GetParam() == 3);
}

INSTANTIATE_TEST_SUITE_P(Battle, UnknownPlanets, testing::Values(3, 99));

}  // namespace
}  // namespace orbit
