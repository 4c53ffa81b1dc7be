/*
 * Follows the game from its title scene through consent, sign-in and settings, and checks what the
 * player meets when a step fails. The tests steer the network through two hooks: Breaks makes a
 * request fail with a chosen fault, and Rewrites alters a reply that does arrive. Tests of a
 * second start run the first one inside EarlierRun and then go on with the data it left behind.
 * Platform, patience and server address belong in m_Options before the first call that starts the
 * game. Parameterised fixtures repeat a journey for each fault, table or outcome.
 */
#include "account/model/facebook_manager.h"
#include "account/view/policy_popup.h"
#include "app/services/game_manager.h"
#include "app/services/locale_manager.h"
#include "app/services/scene_manager.h"
#include "data/asset_data_manager.h"
#include "data/card_data.h"
#include "data/planet_data.h"
#include "engine/assets/templates.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/system.h"
#include "platform/standin/standins.h"
#include "slot/model/user_manager.h"
#include "support/journey.h"
#include "support/web_sandbox.h"
#include "ui/transitions/layout_transition.h"
#include "ui/tutorial/tutorial_manager.h"

namespace orbit {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class Launch : public Journey {
 protected:
  void OpenSettings() {
    OpenFromMenu("SettingMenuItem");
    WaitFor("SettingPopup");
    // Lets the popup settle, as callers tap and take pictures right after this.
    Wait(0.6);
  }

  // The next `times` fetches of the remote asset list meet the fault.
  void BreakCatalogue(Fault fault, int times) {
    // The hook owns its copy of `times` and, being mutable, counts it down on matching requests
    // alone. With 1, the first fetch fails and the repeated one goes through; other downloads are
    // not affected and use up nothing.
    Drive().Network().Breaks = [=](const SandboxTransport::Exchange& exchange) mutable -> std::optional<Fault> {
      if (times == 0 || !exchange.Url.ends_with("resource/bundle/catalog.json")) return std::nullopt;
      --times;
      return fault;
    };
  }
  std::vector<std::string> CatalogueWarnings() {
    std::vector<std::string> warnings = Drive().TakeWarnings();
    // Drops warnings about other matters, so that a test can state exactly what was said about the
    // catalogue, including nothing.
    std::erase_if(warnings, [](const std::string& warning) { return warning.find("catalogue") == warning.npos; });
    return warnings;
  }

  // The game plays against a sandbox on loopback whose faces and art come a byte a second from its own host, and hold
  // every connection that downloads may have to it.
  WebSandbox& OverAPoorLink() {
    // The sandbox's clock stands still at the start time, which is copied into the lambda so that
    // it does not depend on the fixture.
    m_Web = std::make_unique<WebSandbox>(sandbox::Options{.ContentFolder = Engine::BuiltAssets() / "server",
                                                          .Clock = [start = m_Options.StartTime] { return start; }},
                                         true);
    // The game reads its entry address when it starts, so this has to be called before anything
    // that starts it.
    m_Options.Entry = m_Web->Server().EntryAddress();
    return *m_Web;
  }

  // Null unless OverAPoorLink was called. The fixture holds it because the game keeps talking to
  // it until the test ends.
  std::unique_ptr<WebSandbox> m_Web;
};

TEST_F(Launch, AFirstStartLeadsThroughConsentAndTheGuestQuestionToTheGame) {
  Wait(1);
  Shot("title_intro");
  Tap("PolicyPopup/PrivacyLink");
  Shot("policy");
  EXPECT_THAT(Drive().TakeOpenedUrls(), SizeIs(1));
  Tap("PolicyPopup/Confirm");
  Wait(1);
  Shot("title");
  EXPECT_THAT(Sight::Buttons(), ElementsAre("TitleScene/Platforms/GOOGLE", "TitleScene/Platforms/FACEBOOK",
                                            "TitleScene/Platforms/GUEST"));
  EXPECT_EQ(TextOf("Version"), "1.000.11");
  Tap("GUEST");
  Tap("GuestPopup/Close");
  Wait(1);
  // Closing the guest question must leave the player signed out: no request for the player's data
  // has gone out.
  EXPECT_THAT(Sent(1001), IsEmpty());
  Tap("GUEST");
  Wait(0.5);
  Shot("guest");
  Tap("GuestPopup/Guest");
  WaitFor("FacebookLinkedPopup");
  Wait(1);
  Shot("facebook_offer");
  Drive().Enter();
  // The first press asks the question and the second one closes it again, which must not count as
  // a yes.
  Back();
  EXPECT_EQ(TextOf("SystemPopup/Message"), "Do you want to quit the game?");
  Back();
  EXPECT_FALSE(System::IsQuitting());
}

// Over a poor link the commands go out beside the faces and the art: the first start reaches the game, and a spin
// after the ranking's faces is answered at once.
TEST_F(Launch, OverAPoorLinkNeitherTheStartNorASpinWaitsForThePictures) {
  WebSandbox& web = OverAPoorLink();
  // Tests over the loopback link arrange players on this sandbox and not on Server(), and before
  // signing in, when the new player is made.
  web.Server().ArrangeNewPlayers({.Spins = 10});
  Drive().Enter();
  OpenFromMenu("LeaderboardMenuItem");
  Tap("TabView/1");
  Back();

  // Measured in real time, since the sandbox answers over real connections whose delay the game's
  // own clock would not show.
  const auto tapped = std::chrono::steady_clock::now();
  Tap("SpinButton");
  // 10 - 1 = 9, which shows after the server has answered.
  WaitForText("SpinGauge/Label", "9/50");
  EXPECT_LT(std::chrono::steady_clock::now() - tapped, std::chrono::seconds(2));
}

// The art still trickles in when the title starts again, and the tables' copies were dropped for room: the title
// fetches the tables beside the art instead of behind it.
TEST_F(Launch, OverAPoorLinkTheTablesThatTheTitleFetchesAgainDoNotWaitForTheArt) {
  OverAPoorLink();
  Drive().Enter();
  Files::MakeRoom();

  SceneManager::Load("TitleScene");
  WaitFor("TitleScene");
  // At a byte a second, tables that had to queue behind the art would keep the title from getting
  // this far.
  Drive().SignIn();
}

TEST_F(Launch, AFirstStartReportsEachStepInOrderAndNamesThePlayerOnceSignedIn) {
  Enter();
  std::vector<std::string> tokens, players;
  for (const AttributionEvent& event : Standins::Get().Attribution.Events) {
    tokens.push_back(event.Token);
    for (const auto& [name, value] : event.CallbackParameters) {
      // Five events are reported and two of them name the player. The ones sent before sign-in
      // have no id to give, so the list must hold the same id twice and nothing else.
      if (name == "user_id") players.push_back(value);
    }
  }
  EXPECT_THAT(tokens, ElementsAre("b5kq2m", "r8tz1w", "h2vy7c", "q8rtw2", "p9dx3n"));
  const std::string player = std::to_string(Player());
  EXPECT_THAT(players, ElementsAre(player, player));
}

TEST_F(Launch, ASecondStartSkipsTheConsentAndTheAnnouncementsAndFindsTheSameGuest) {
  EarlierRun([&] {
    SignIn({.Level = 4, .Spins = 77});
    Tap("FacebookLinkedPopup/Close");
    // A new guest at level 4 has three features to hear of, in this order. The second start below
    // has no step for them and would get stuck if they came again.
    for (const char* feature : {"Bet Multiplier", "Card Collections", "Daily Bonus"}) {
      Wait(0.8);
      Shot("unlock");
      EXPECT_THAT(TextOf("ContentUnlockPopup/Message"), testing::StartsWith(feature));
      Tap("ContentUnlockPopup/Confirm");
    }
    WaitForIdle();
  });
  // There is no tap on the consent first: the earlier run has settled it.
  Tap("GUEST");
  Tap("GuestPopup/Guest");
  Tap("FacebookLinkedPopup/Close");
  WaitForIdle();
  // The 77 spins were arranged for the guest of the earlier run, so finding them shows that no new
  // guest was made.
  EXPECT_EQ(UserManager::Instance().Spin(), 77);
}

TEST_F(Launch, APlatformSignsInSilentlyAtTheNextStart) {
  // Chosen before the earlier run, as both starts have to take place on the same kind of device.
  m_Options.Game.Platform = DevicePlatform::iphone;
  EarlierRun([&] {
    Tap("PolicyPopup/Confirm");
    Tap("APPLE");
    Wait(0.6);
    Shot("sandbox_dialog");
    EXPECT_FALSE(Sees("GOOGLE"));
    Tap("SandboxDialog/Confirm");
    WaitFor("GameScene");
  });
  // Nothing is tapped in this run. Reaching the game at all shows that the sign-in went through
  // silently.
  WaitFor("GameScene");
  EXPECT_EQ(Sent(1000).back()["plfm"], 2);
}

TEST_F(Launch, EveryStartUpStepThatFailsTellsThePlayerAndRunsAgain) {
  // The faults are worked off from the front, in the order in which the title makes its requests.
  // Two of the steps appear twice, since a missing connection and a server's error are different
  // failures.
  std::list<std::pair<std::string, Fault>> broken{{"verify.php", Fault::NoConnection},
                                                  {"gamedata/", Fault::NoConnection},
                                                  {"gamedata/", Fault::ServerError},
                                                  {"catalog.json", Fault::NoConnection},
                                                  {"catalog.json", Fault::ServerError}};
  AllowErrors("");
  Drive().Network().Breaks = [&](const SandboxTransport::Exchange& exchange) -> std::optional<Fault> {
    // Tested for emptiness first, because the list has no front once the last fault is gone.
    // Requests then pass unhindered.
    if (broken.empty() || exchange.Url.find(broken.front().first) == std::string::npos) return std::nullopt;
    return broken.front().second;
  };
  while (!broken.empty()) {
    // With two entries left, the catalogue's turn has come, and that is fetched only after the
    // consent.
    if (broken.size() == 2) Tap("PolicyPopup/Confirm");
    // The fault is still in place here, so this repetition fails as well and the box must return.
    // Each step is thus seen failing twice.
    Tap("SystemPopup/Confirm");
    Wait(1);
    EXPECT_THAT(TextOf("SystemPopup/Message"), testing::HasSubstr("connection was lost")) << broken.front().first;
    // Removed before the next tap, so that this repetition succeeds and the title moves on to the
    // next fault.
    broken.pop_front();
    Tap("SystemPopup/Confirm");
  }
  Drive().Enter();
}

TEST_F(Launch, AServerWithoutARemoteCatalogueLeadsToTheGameWithOneWarning) {
  BreakCatalogue(Fault::NotFound, 1);
  Drive().Enter();
  // A missing catalogue is an answer and not a failure: no box holds the player up, and one
  // warning is all that is left.
  EXPECT_THAT(CatalogueWarnings(), ElementsAre(testing::HasSubstr("no remote catalogue")));
}

TEST_F(Launch, ADamagedRemoteCatalogueIsAFailureThatRunsAgain) {
  BreakCatalogue(Fault::NotJson, 1);
  AllowErrors("The remote catalogue is damaged");
  Tap("PolicyPopup/Confirm");
  Wait(1);
  EXPECT_THAT(TextOf("SystemPopup/Message"), testing::HasSubstr("connection was lost"));
  Tap("SystemPopup/Confirm");
  Drive().Enter();
  // The repeated fetch was sound, so no warning about the catalogue remains, unlike for a server
  // that has none.
  EXPECT_THAT(CatalogueWarnings(), IsEmpty());
}

TEST_F(Launch, ATableThatCannotBeReadIsLeftOutForTheRunAndFetchedAgainAtTheNextStart) {
  EarlierRun([&] {
    // The file does arrive, but not as JSON. The hook is set for the earlier run alone; the next
    // start gets the genuine table.
    Drive().Network().Breaks = [](const SandboxTransport::Exchange& exchange) -> std::optional<Fault> {
      if (exchange.Url.find("gamedata/card_pack.json") == std::string::npos) return std::nullopt;
      return Fault::NotJson;
    };
    Drive().Enter();
    EXPECT_EQ(AssetDataManager::GetCount<CardPackData>(), 0);
    EXPECT_THAT(Drive().TakeErrors(), Contains(HasSubstr("The table card_pack.json is left out")));
  });
  Drive().Enter();
  // Had the unreadable answer been kept as the device's copy, this start would have read it again
  // and the count would still be 0.
  EXPECT_GT(AssetDataManager::GetCount<CardPackData>(), 0);
}

// A copy on the device that was cut short, its recorded version unchanged, would keep every sign-in of the run out.
class ADamagedCopy : public Launch, public testing::WithParamInterface<bool> {
 protected:
  void HalveTheCopy(const std::string& file) {
    // A complete first run puts the copy and its recorded version on the device.
    EarlierRun([&] { Drive().Enter(); });
    const std::filesystem::path copy = m_Options.Data / "datas" / "dev" / file;
    // Throws if the earlier run left no copy, so a changed folder shows up here and not as a test
    // that proves nothing.
    const std::string whole = Files::Read(copy).value();
    Files::WriteAtomically(copy, whole.substr(0, whole.size() / 2));
  }

  // Counts requests and not successes, so a fetch that found no connection is included. The
  // history begins with the current run: the downloads of the earlier one do not appear.
  int Fetches(const std::string& file) {
    return static_cast<int>(std::ranges::count_if(Drive().Network().History(), [&](const auto& exchange) {
      return exchange.Url.find("gamedata/" + file) != std::string::npos;
    }));
  }
};

// Once fetched again, the copy is whole. If it does not come, the title waits behind the connection-lost box, and the
// player gets in once it does.
TEST_P(ADamagedCopy, IsFetchedAgainOnceAndThePlayerGetsInWhenItComes) {
  const bool doesItCome = GetParam();
  HalveTheCopy("planet_parts.json");
  // Captured by reference below, so the test can mend the connection in the middle of the run.
  bool isBroken = !doesItCome;
  Drive().Network().Breaks = [&](const SandboxTransport::Exchange& exchange) -> std::optional<Fault> {
    if (!isBroken || exchange.Url.find("gamedata/planet_parts.json") == std::string::npos) return std::nullopt;
    return Fault::NoConnection;
  };
  AllowErrors("planet_parts.json");
  if (!doesItCome) {
    AllowErrors("Some data tables could not be downloaded");
    Drive().WaitUntil([&] { return TextOf("SystemPopup/Message").find("connection was lost") != std::string::npos; },
                      "the connection-lost box");
    // The title has to wait for the player after one attempt instead of asking over and over.
    EXPECT_EQ(Fetches("planet_parts.json"), 1);
    isBroken = false;
    Tap("SystemPopup/Confirm");
  }
  Drive().Enter();
  EXPECT_GT(AssetDataManager::GetCount<PlanetPartData>(), 0);
  // One fetch if it came at once; otherwise the failed one and the one after the box, which makes
  // 2.
  EXPECT_EQ(Fetches("planet_parts.json"), doesItCome ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Launch, ADamagedCopy, testing::Bool(),
                         [](const auto& info) { return info.param ? "WhenItComes" : "WhenItDoesNotCome"; });

TEST_F(Launch, ATableThatTheContentServerDoesNotHaveIsLeftOutForTheRunAndNamedInTheLog) {
  Drive().Network().Breaks = [](const SandboxTransport::Exchange& exchange) -> std::optional<Fault> {
    if (exchange.Url.find("gamedata/share_image.json") == std::string::npos) return std::nullopt;
    return Fault::NotFound;
  };
  Drive().Enter();
  // The server has said that it has no such file, so asking again would not help. No box appears,
  // and other tables are loaded as usual.
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_EQ(AssetDataManager::GetCount<ShareLinkData>(), 0);
  EXPECT_GT(AssetDataManager::GetCount<CardPackData>(), 0);
  // The exact list matters: one entry for the download and one for the consequence, with nothing
  // else going wrong because of the gap.
  EXPECT_THAT(Drive().TakeErrors(),
              ElementsAre("Cannot download share_image.json: HTTP 404",
                          "The table share_image.json is left out: the content server has none (HTTP 404)"));
}

class ATableThatDoesNotArrive : public Journey, public testing::WithParamInterface<Fault> {};

// The server may yet send it: the title waits behind the connection-lost box, and the player gets in once it comes.
TEST_P(ATableThatDoesNotArrive, HoldsTheTitleBehindTheBoxUntilItComes) {
  m_Options.Patience = 300;  // Each download waits two minutes before it gives up.
  // The hook sees this variable itself and not a copy, so clearing it before the box is confirmed
  // lets the repeated download through.
  bool isBroken = true;
  Drive().Network().Breaks = [&](const SandboxTransport::Exchange& exchange) -> std::optional<Fault> {
    if (!isBroken || exchange.Url.find("gamedata/share_image.json") == std::string::npos) return std::nullopt;
    return GetParam();
  };
  AllowErrors("share_image.json");
  AllowErrors("Some data tables could not be downloaded");
  Drive().WaitUntil([&] { return TextOf("SystemPopup/Message").find("connection was lost") != std::string::npos; },
                    "the connection-lost box");
  // The consent comes after the tables, so its absence shows that the title has not gone on
  // without them.
  EXPECT_FALSE(Sees("PolicyPopup"));
  isBroken = false;
  Tap("SystemPopup/Confirm");
  Drive().Enter();
  EXPECT_GT(AssetDataManager::GetCount<ShareLinkData>(), 0);
}

// These are the faults after which the file may still come. Those that settle the matter, a file
// that is absent or unreadable, are tested on their own.
INSTANTIATE_TEST_SUITE_P(Launch, ATableThatDoesNotArrive,
                         testing::Values(Fault::NoConnection, Fault::Timeout, Fault::ServerError));

TEST_F(Launch, AServerInformationThatIsRefusedOrUnreadableCouldNotBeHadAndIsAskedAgain) {
  // Refuses the first request for the server information. The second is answered, but with a
  // damaged field, so each of the two boxes below has a different cause; the third answer is
  // whole.
  FailNext(1000, Fault::ErrorReply);
  AllowErrors("\"like\" is not valid Base64");
  int damaged = 1;
  Drive().Network().Rewrites = [&](const SandboxTransport::Exchange& exchange, Json& reply) {
    // The counter is lowered just for matching replies, so one reply is spoilt and the following
    // ones are left alone.
    if (exchange.Method == 1000 && damaged-- > 0) reply["result"]["like"] = "not Base64!";
  };
  for (int box = 0; box < 2; ++box) {
    Wait(1);
    EXPECT_THAT(TextsOf("SystemPopup"), ElementsAre("That could not be done.\nPlease try again later.", "OK")) << box;
    Tap("SystemPopup/Confirm");
  }
  Tap("PolicyPopup/Confirm");
  WaitFor("GUEST");
}

TEST_F(Launch, ARefusedSignInBringsTheButtonsBackAtOnceAndSendsNothingAgain) {
  // The earlier run signs in with a platform, so that the next start tries a silent sign-in, which
  // is the first to be refused.
  m_Options.Game.Platform = DevicePlatform::iphone;
  EarlierRun([&] {
    for (const char* target : {"PolicyPopup/Confirm", "APPLE", "SandboxDialog/Confirm"}) Tap(target);
    WaitFor("GameScene");
  });
  AllowErrors("10500");
  int refusals = 2;
  Drive().Network().Breaks = [&](const SandboxTransport::Exchange& exchange) -> std::optional<Fault> {
    // The server information and the sign-in share the number 1000 and are told apart by the
    // address. Without this the refusals would hit the wrong request.
    const bool isSignIn = exchange.Method == 1000 && exchange.Url.find("verify.php") == std::string::npos;
    // The short circuit keeps other requests from using up the two refusals: the silent sign-in
    // takes one, the guest's the other, and the last one gets through.
    return isSignIn && refusals-- > 0 ? std::optional(Fault::ErrorReply) : std::nullopt;
  };
  const auto expectTheButtons = [&](int signIns) {
    Drive().WaitUntil([&] { return CanTap("GUEST"); }, "the buttons");
    // Time enough for an unwanted repetition to go out or a box to open before the counts are
    // taken.
    Wait(1);
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_FALSE(Drive().IsBusy());
    EXPECT_TRUE(CanTap("APPLE"));
    EXPECT_THAT(Sent(1001), IsEmpty());
    // One request for the server information plus the sign-ins so far: 2 after the silent attempt
    // and 3 after the guest's.
    EXPECT_EQ(Sent(1000).size(), 1 + signIns) << "the server information and each sign-in, once";
  };
  expectTheButtons(1);
  Tap("GUEST");
  Tap("GuestPopup/Guest");
  expectTheButtons(2);
  Tap("APPLE");
  WaitFor("GameScene");
  EXPECT_EQ(GameManager::Instance().PlatformType(), PlatformType::APPLE);
}

// A table that the content server does not have, or that it serves unreadable.
class WithoutTable : public Journey, public testing::WithParamInterface<std::tuple<const char*, Fault>> {
 protected:
  void LeaveOutTheTable() {
    const auto [table, fault] = GetParam();
    // The name is built once and moved into the hook, which is still in use when this method's
    // variables are gone.
    Drive().Network().Breaks = [file = fmt::format("gamedata/{}.json", table),
                                fault](const SandboxTransport::Exchange& exchange) -> std::optional<Fault> {
      return exchange.Url.find(file) == std::string::npos ? std::nullopt : std::optional(fault);
    };
  }

 public:
  // Gives names such as planet_parts_Absent. GoogleTest accepts letters, digits and underscores
  // there, and each name has to be unique within the suite.
  static std::string Name(const testing::TestParamInfo<ParamType>& info) {
    return fmt::format("{}_{}", std::get<0>(info.param),
                       std::get<1>(info.param) == Fault::NotFound ? "Absent" : "Unreadable");
  }
  // Shared by both suites so that each table is tried both ways. Name has words for these two
  // faults alone and would call any further one "Unreadable".
  static auto Faults() { return testing::Values(Fault::NotFound, Fault::NotJson); }
};

class WithoutAPlanetTable : public WithoutTable {};

// Without its planets, or their parts, there is no game to enter, and nothing that the player's network could mend. A
// planet without parts would count as built, and must not be completed.
TEST_P(WithoutAPlanetTable, ASignInThatTheTablesCannotHoldCouldNotBeDoneAndBringsTheButtonsBack) {
  LeaveOutTheTable();
  // The message differs with the table and the fault, but names the planets in each case.
  AllowErrors("planet");
  for (const char* target : {"PolicyPopup/Confirm", "GUEST", "GuestPopup/Guest"}) Tap(target);
  Wait(1);
  EXPECT_THAT(TextsOf("SystemPopup"), ElementsAre("That could not be done.\nPlease try again later.", "OK"));
  Tap("SystemPopup/Confirm");
  Drive().WaitUntil([&] { return CanTap("GUEST"); }, "the buttons");
  // The player's data was asked for once and not again, since a repetition would meet the same
  // tables.
  EXPECT_THAT(Sent(1001), SizeIs(1));
  // Guards against the planet without parts being reported to the server as completed.
  EXPECT_THAT(Sent(1203), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Launch, WithoutAPlanetTable,
                         testing::Combine(testing::Values("planet", "planet_parts"), WithoutTable::Faults()),
                         WithoutTable::Name);

TEST_F(Launch, AnAvailableUpdateBlocksTheGameAndOpensTheStoreEvenWhenTheTableLacksItsTexts) {
  // With these texts missing from the table, the words checked below have to come from the client
  // itself, and in the chosen language.
  Server().LeaveOutTexts({"UI_TITLE_11102", "UI_MSG_14006", "UI_BT_13010"});
  LocaleManager::SetLanguage("ES");
  Server().SetUpdateAvailable(true);
  Tap("PolicyPopup/Confirm");
  Wait(1);
  Shot("forced_update_es");
  EXPECT_THAT(
      TextsOf("SystemPopup"),
      ElementsAre("Actualización disponible", "Hay una versión nueva.\nActualiza para seguir jugando.", "Actualizar"));
  // One button and no way to close: the player can do nothing but go to the store, and the game
  // then quits.
  EXPECT_THAT(Sight::Buttons(), ElementsAre("SystemPopup/Buttons/Confirm"));
  Tap("SystemPopup/Confirm");
  EXPECT_THAT(Drive().TakeOpenedUrls(), ElementsAre("https://store.example/apps/details?id=reel-orbit"));
  EXPECT_TRUE(System::IsQuitting());
}

// The settings' and the consent's links open what the server names only as web pages or one bare mail address.
TEST_F(Launch, ThePageLinksOpenOnlyWebPagesAndBareMailAddresses) {
  Enter();
  // Two of the four addresses are acceptable, a web page and a bare mail address. The other two
  // are a mail address with parameters behind it and a file on the device.
  GameManager::Instance().SetServiceInfo({.FaqUrl = "mailto:someone@host?attach=/etc/passwd&body=x",
                                          .ServiceUrl = "file:///etc/passwd",
                                          .PrivacyUrl = "mailto:privacy@reel-orbit.example",
                                          .FacebookPage = "https://social.example/reel-orbit"});
  AllowErrors("neither a web page nor a mail address");
  OpenSettings();
  for (const char* link :
       {"SettingPopup/FacebookLike/Button", "SettingPopup/FAQ", "SettingPopup/Policy", "SettingPopup/Terms"}) {
    Tap(link);
  }
  // The addresses appear in the order of the taps. The second and fourth tap open nothing and
  // leave an error in the log.
  EXPECT_THAT(Drive().TakeOpenedUrls(),
              ElementsAre("https://social.example/reel-orbit", "mailto:privacy@reel-orbit.example"));

  Back();
  // Opened by hand, as the consent is long settled at this point. It shares the same information,
  // so its privacy link works and its terms link opens nothing.
  PopupManager::Open<PolicyPopup>();
  Tap("PolicyPopup/PrivacyLink");
  Tap("PolicyPopup/TermsLink");
  EXPECT_THAT(Drive().TakeOpenedUrls(), ElementsAre("mailto:privacy@reel-orbit.example"));
}

TEST_F(Launch, ABlockedAccountIsOfferedSupportAndTheButtonsComeBackEvenWhenTheTableLacksTheBoxsTexts) {
  // The box must fall back on the client's own words here too, or a blocked player would see no
  // explanation.
  Server().LeaveOutTexts({"UI_MSG_14005", "UI_BT_13009"});
  Server().SetBlocked(true);
  for (const char* target : {"PolicyPopup/Confirm", "GUEST", "GuestPopup/Guest"}) Tap(target);
  WaitFor("SystemPopup");
  Wait(1);
  Shot("blocked_account");
  EXPECT_THAT(TextsOf("SystemPopup"),
              ElementsAre("This account has been blocked.\nPlease contact support.", "Support"));
  Tap("\"Support\"");
  Wait(1);
  EXPECT_THAT(Drive().TakeOpenedUrls(), ElementsAre("mailto:support@reel-orbit.example"));
  // Blocking concerns this account, so the player may still choose another way to sign in.
  EXPECT_TRUE(CanTap("GUEST"));
}

TEST_F(Launch, MaintenanceShowsItsNoticeAndNothingElse) {
  Server().SetMaintenance("Back at noon");
  Wait(4);
  EXPECT_THAT(TextsOf("SystemPopup"), testing::UnorderedElementsAre("SERVER MAINTENANCE", "Back at noon", "OK"));
  Tap("SystemPopup/Confirm");
  // Confirming the notice ends the game; there is nothing else to go on to.
  EXPECT_TRUE(System::IsQuitting());
}

TEST_F(Launch, BeforeTheTablesTheClientsOwnBoxesReadInTheChosenLanguageAsTheTableHasThem) {
  Drive();
  LocaleManager::SetLanguage("ES");
  // The server information is asked for before the tables, so when it fails the box has no table
  // to take its texts from.
  FailNext(1000);
  WaitFor("SystemPopup");
  Wait(1);
  Shot("connection_lost_es");
  EXPECT_THAT(TextsOf("SystemPopup"),
              ElementsAre("Se ha perdido la conexión.\nComprueba tu red e inténtalo de nuevo.", "Aceptar"));
  // Set while the first box is open, so that the repetition started by its button brings the
  // notice.
  Server().SetMaintenance("Back at noon");
  Tap("SystemPopup/Confirm");
  WaitForText("SystemPopup/Message", "Back at noon");
  // The notice goes, and the back key asks the question of the title, whose tables never came.
  Back();
  WaitUntilGone("SystemPopup");
  Back();
  WaitForText("SystemPopup/Message", "¿Quieres salir del juego?");
  Wait(1);
  Shot("quit_es");
  EXPECT_THAT(TextsOf("SystemPopup"), ElementsAre("¿Quieres salir del juego?", "No", "Sí"));
}

TEST_F(Launch, AMaintenanceNoticeThatWentWithItsSceneComesBack) {
  Enter();
  Server().SetMaintenance("Back at noon");
  Tap("SpinButton");
  WaitForText("SystemPopup/Message", "Back at noon");
  // Loading another scene takes the open popup with it. The game has to show the notice again, as
  // otherwise the player would face a title that leads nowhere.
  SceneManager::Load("TitleScene");
  WaitFor("TitleScene");
  WaitForText("SystemPopup/Message", "Back at noon");
}

TEST_F(Launch, TheFacebookPictureIsOnOfferAfterASilentSignIn) {
  EarlierRun([&] {
    for (const char* target : {"PolicyPopup/Confirm", "FACEBOOK", "SandboxDialog/Confirm"}) Tap(target);
    WaitFor("GameScene");
  });
  WaitFor("GameScene");
  // The earlier run got this address through the dialog; this one must have it although no dialog
  // was shown.
  EXPECT_EQ(FacebookManager::Picture(), "http://sandbox.test/cdn/profile/24.png");
}

TEST_F(Launch, TheTutorialGreetsAndThenLetsOnlyItsTargetBeTapped) {
  Enter();
  // Switched on after Enter, so that the way into the game is not held up by the tutorial's steps.
  TutorialManager::SetIsActive(true);
  TutorialManager& tutorial = TutorialManager::Instance();
  tutorial.Play(TutorialType::MAIN);
  Wait(1);
  EXPECT_EQ(LayoutTransition::Current().Layer(), MenuType::PLANET);
  Shot("tutorial_welcome");
  Tap("WelcomePopup/Confirm");
  Wait(1);
  Shot("tutorial_pointer");
  EXPECT_EQ(tutorial.Current(), TutorialAction::GUARDIAN_UPGRADE_ENTER);
  // The rest of the screen is still drawn, but a single button may react while the tutorial points
  // at it.
  EXPECT_THAT(Sight::Buttons(), SizeIs(1));
}

TEST_F(Launch, TheTutorialsSwipeLeadsToSpinsThatAskTheServerNothing) {
  Enter();
  // Counted beforehand, so that the comparison at the end concerns the tutorial's own spins.
  const size_t spins = Sent(9001).size();
  TutorialManager::SetIsActive(true);
  TutorialManager& tutorial = TutorialManager::Instance();
  tutorial.Play(TutorialType::MAIN);
  Tap("WelcomePopup/Confirm");
  // The planet's steps are the laboratory's to finish.
  while (tutorial.Current() != TutorialAction::SWIPE_DOWN) {
    // Next skips the steps that are not under test. The completed upgrade has a popup open, which
    // must be closed by its own button for the tutorial to go on.
    tutorial.Current() == TutorialAction::GUARDIAN_UPGRADE_COMPLETE ? Tap("SystemPopup/Confirm") : tutorial.Next();
  }
  Wait(2.5);
  const LayoutTransition& layout = LayoutTransition::Current();
  Drive().SwipeDown();
  EXPECT_EQ(layout.Layer(), MenuType::MAIN);
  Drive().WaitUntil([&] { return tutorial.Current() == TutorialAction::ROYALE_MACHINE_SPIN_SMALL_COIN_SINGLE; },
                    "the first spin");
  Tap("SpinButton");
  Drive().WaitUntil([&] { return tutorial.Current() == TutorialAction::ROYALE_MACHINE_SPIN_BIG_COIN_SINGLE; },
                    "the second spin");
  // Both counts are equal although the machine was spun: the server was not asked, and the gauge
  // below still stands at 50.
  EXPECT_EQ(Sent(9001).size(), spins);
  EXPECT_EQ(TextOf("SpinGauge/Label"), "50/50");
}

TEST_F(Launch, TheOfferLinksFacebookAndThenTheProfilePictureCanBeChanged) {
  SignIn();
  for (const char* target : {"FacebookLinkedPopup/Link", "SandboxDialog/Confirm", "FacebookLinkedPopup/Confirm"}) {
    Tap(target);
  }
  WaitForIdle();
  OpenSettings();
  Tap("ProfileEdit");
  Tap("ChangeProfileCellView/6");
  Wait(0.5);
  Shot("profile_chooser");
  // The first confirmation is refused. The chooser has to stay open with its selection, so that
  // the second one can succeed without choosing again.
  FailNext(1102);
  for (const char* target : {"ChangeProfilePopup/Confirm", "SystemPopup/Confirm", "ChangeProfilePopup/Confirm"}) {
    Tap(target);
  }
  WaitUntilGone("ChangeProfilePopup");
  EXPECT_EQ(UserManager::Instance().ProfilePath(), "http://sandbox.test/cdn/profile/6.png");
  Shot("settings");
}

TEST_F(Launch, AGuestSwitchesToTheAccountThatTheirPlatformAlreadyHas) {
  // The account exists before the guest does, under the identity that the sandbox's Google dialog
  // hands out. Its level 7 is what the question about switching shows.
  const int other = Server().CreatePlayer(sandbox::Platform::Google, "sandbox-google-1", {.Level = 7});
  Enter();
  OpenSettings();
  EXPECT_FALSE(Sees("ProfileEdit"));
  Tap("SettingPopup/Google");
  Tap("SandboxDialog/Confirm");
  WaitForText("AccountProgressPopup/Level", "7");
  Wait(0.5);
  Shot("account_switch");
  Tap("AccountProgressPopup/Confirm");
  // The title appears and gives way to the game without a tap, so the new account signs in by
  // itself.
  WaitFor("TitleScene");
  WaitFor("GameScene");
  EXPECT_EQ(UserManager::Instance().UserId(), other);
  // The guest's id is given up with the switch; the next start must not fall back to the guest.
  EXPECT_EQ(GameManager::Instance().GuestId(), "");
}

TEST_F(Launch, ALanguageChangeStartsAgainWithEveryTextChanged) {
  Enter();
  OpenSettings();
  const std::vector<std::string> english = TextsOf("SettingPopup/Rows");
  // The last step refuses the warning, so the choice is not sent to the server and the language
  // popup is still open for the second attempt.
  for (const char* target : {"Language/Button", "LanguagePopup/ES", "LanguagePopup/Confirm", "SystemPopup/Cancel"}) {
    Tap(target);
  }
  Wait(0.5);
  Shot("language");
  EXPECT_THAT(Sent(1112), IsEmpty());
  Tap("LanguagePopup/Confirm");
  Tap("SystemPopup/Confirm");
  WaitFor("TitleScene");
  Drive().Enter();
  OpenSettings();
  Shot("settings_es");
  // Each Spanish text is looked up in the whole English list, so a row that was left untranslated
  // fails even if the rows have moved.
  for (const std::string& text : TextsOf("SettingPopup/Rows")) EXPECT_THAT(english, Not(Contains(text)));

  Back();
  WaitForIdle();
  Back();
  EXPECT_THAT(Windows(), ElementsAre("SystemPopup")) << "the first scene's menu no longer takes the back key";
}

TEST_F(Launch, TheSoundAndMusicSwitchesSilenceTheGameAndAreStored) {
  Enter();
  OpenSettings();
  // Called for its effect: it discards what has been heard so far, so that the next call reports
  // just what follows.
  Sounds();
  // The buttons are named after the state they show and not after what a tap does: tapping On
  // switches the sound off, and Off is then in its place.
  Tap("SettingPopup/Sound/On");
  Tap("SettingPopup/Music/On");
  EXPECT_THAT(Sounds(), IsEmpty());

  Tap("SettingPopup/Music/Off");
  Wait(0.5);
  EXPECT_THAT(Sounds(), ElementsAre(StartsWith("bgm_main")));
  // The switch asks for its tap before it is stored, so switching sound on is itself silent.
  Tap("SettingPopup/Sound/Off");
  EXPECT_THAT(Sounds(), IsEmpty());
  Tap("SettingPopup/Music/On");
  Tap("SettingPopup/Music/Off");
  Wait(0.5);
  // Sound is on by now, so both taps on the music switch click, and the second one also starts the
  // music again.
  EXPECT_THAT(Sounds(), ElementsAre("sfx_button", "sfx_button", StartsWith("bgm_main")));
  Tap("SettingPopup/Sound/On");
  Back();
  Wait(0.5);
  // Sound is off again, so neither the switch nor closing the popup may be heard. The music went
  // on and was not started anew.
  EXPECT_THAT(Sounds(), IsEmpty());

  OpenSettings();
  EXPECT_TRUE(Sees("SettingPopup/Sound/Off"));
  EXPECT_TRUE(Sees("SettingPopup/Music/On"));
  // The default of -1 tells a stored 0 apart from a setting that was not stored at all.
  EXPECT_EQ(Prefs::GetInt("Setting_Sound", -1), 0);
  EXPECT_EQ(Prefs::GetInt("Setting_Bgm", -1), 1);
}

TEST_F(Launch, SwipesMoveOneLayerAndTheBackKeyClosesOnlyTheMenu) {
  Enter();
  const LayoutTransition& layout = LayoutTransition::Current();
  Drive().SwipeDown();
  EXPECT_EQ(layout.Layer(), MenuType::MAIN) << "there is no special planet yet";
  // A drag of 100 units is too short to count as a swipe, so the layer stays.
  Drive().Drag({0, 0}, {0, 100});
  EXPECT_EQ(layout.Layer(), MenuType::MAIN);
  Drive().SwipeUp();
  EXPECT_EQ(layout.Layer(), MenuType::PLANET);
  WaitForIdle();
  EXPECT_FALSE(Sees("UIMainLeft/Planet"));

  Tap("UIMenu/Button");
  Wait(0.6);
  Shot("menu");
  // Closes the menu and nothing else. Had the press gone further as well, the question about
  // quitting would be among the windows.
  Back();
  WaitUntilGone("MenuWindowView");
  EXPECT_THAT(Windows(), IsEmpty());
  OpenFromMenu("PlayMenuItem");
  WaitForIdle();
  // The button was gone on the planet's layer; that it can be tapped again shows the return to the
  // machine.
  EXPECT_TRUE(CanTap("UIMainLeft/Planet"));
}

TEST_F(Launch, TheMenusLinkButtonClicksLikeTheRestAndTheNewsEntryOpensInSilence) {
  Enter();
  using Steps = std::vector<const char*>;
  for (const auto& [button, window, click, leave] :
       {std::tuple{"UIMenu/Login", "SandboxDialog", true,
                   Steps{"SandboxDialog/Confirm", "FacebookLinkedPopup/Confirm"}},
        std::tuple{"NewsMenuItem", "NewsPopup", false, Steps{"NewsPopup/Close"}}}) {
    Tap("UIMenu/Button");
    // Drops the click of the menu's own button, so that the check below hears just the entry.
    Sounds();
    Tap(button);
    WaitFor(window);
    // Comparing the match with the expected flag covers both cases: the link button has to click
    // and the news entry must not.
    EXPECT_EQ(testing::Value(Sounds(), Contains("sfx_button")), click) << button;
    for (const char* step : leave) Tap(step);
    WaitForIdle();
  }
}

TEST_F(Launch, TheMenuButtonAddsUpTheBadgesOfItsEntries) {
  Enter({.Level = 6, .Shields = 1});
  // One attack and one raid make the two pieces of news counted below.
  Server().AttackPlayer(Player());
  Server().RaidPlayer(Player());
  // The sum of the four entries checked below: 1 + 2 + 3 + 5 = 11.
  WaitForText("UIMenu/Button/Badge", "11");
  Tap("UIMenu/Button");
  Wait(0.6);
  for (const auto& [entry, count] : std::map<std::string, std::string>{{"DailyBonusMenuItem", "1"},
                                                                       {"NewsMenuItem", "2"},
                                                                       {"PlanetMenuItem", "3"},
                                                                       {"SpecialPlanetMenuItem", "5"}}) {
    EXPECT_EQ(TextOf(entry + "/Badge"), count) << entry;
  }
  EXPECT_FALSE(Sees("GiftMenuItem/Badge"));

  Tap("NewsMenuItem");
  WaitFor("NewsPopup");
  Back();
  // Opening the news marks both pieces as read: 11 - 2 = 9.
  WaitForText("UIMenu/Button/Badge", "9");
}

TEST_F(Launch, SwitchingSoundOffSilencesEverything) {
  Enter();
  OpenSettings();
  Sounds();
  // Switches sound off, then the notifications, then sound on again. All three are silent, the
  // last one because its tap is handled before the sound is back.
  for (const char* target : {"Sound/On", "Notifications/On", "Sound/Off"}) Tap(target);
  EXPECT_THAT(Sounds(), IsEmpty());
  Tap("Music/On");
  EXPECT_THAT(Sounds(), ElementsAre("sfx_button"));
  EXPECT_FALSE(GameManager::Instance().IsNotification());
}

TEST_F(Launch, EveryRegisteredTemplateCanBeBuiltAndDrawn) {
  Enter({.Level = 6});
  for (const Template* each : Templates::All()) {
    // Scenes are not built inside the running one; the rest is added to it one at a time.
    if (each->Label == "scene") continue;
    // Adds the template's address to any failure in this round, which would otherwise not tell
    // which one it was.
    SCOPED_TRACE(each->Address);
    Node& built = each->Build(*Stage::Instance().ActiveScene());
    EXPECT_GT(built.Children().size(), 0u);
    // Some templates may start hidden, and a hidden node would add nothing to the drawing that is
    // checked next.
    built.SetActive(true);
    EXPECT_GT(Drive().GetEngine().BuildDrawList().Quads, 0);
    // Removed before the errors are read, so that faults in tearing it down are charged to the
    // same template and do not reach the next one.
    built.Destroy();
    EXPECT_THAT(Drive().TakeErrors(), IsEmpty());
  }
}

class WithoutATable : public WithoutTable {};

// What the game does without the table is its own affair: it logs what it misses, and the player gets in.
TEST_P(WithoutATable, ThePlayerStillGetsToTheGame) {
  LeaveOutTheTable();
  AllowErrors("");
  Drive().Enter();
  // Opens the menu as well, since its entries and badges draw on several of these tables and have
  // to cope with a gap.
  Tap("UIMenu/Button");
  Tap("PlayMenuItem");
  WaitForIdle();
}

// There is no game to enter without the planets and their parts.
INSTANTIATE_TEST_SUITE_P(
    Launch, WithoutATable,
    testing::Combine(testing::Values("locale", "profile_image", "level", "super_bet", "card", "card_collection",
                                     "card_collection_reward", "card_pack", "minion", "shop", "daily_bonus_level_map",
                                     "daily_bonus", "package", "event", "event_package", "event_package_random",
                                     "event_symbol", "event_symbol_rule", "event_star_race", "event_daily_reward",
                                     "event_reward_calendar", "event_planet_master", "share_image"),
                     WithoutTable::Faults()),
    WithoutTable::Name);

}  // namespace
}  // namespace orbit
