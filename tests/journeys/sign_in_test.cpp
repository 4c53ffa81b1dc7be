/*
 * Runs the client's start and sign-in against a sandbox server, then compares what the client's
 * managers hold with the state that the server reports. The fixture walks the start steps in a
 * fixed order, from messaging and server information through assets and the store to the sign-in
 * itself, and runs the game until a step's task has ended. Tests arrange the server's player data
 * before signing in, and make chosen method numbers fail to see how a sign-in or a link ends. The
 * managers are singletons, so the checks read them directly once the tasks are done.
 */
#include "account/model/account_manager.h"
#include "account/model/cloud_messaging_manager.h"
#include "account/model/game_command.h"
#include "account/model/user_command.h"
#include "app/services/game_manager.h"
#include "app/services/locale_manager.h"
#include "app/services/time_manager.h"
#include "battle/model/raid_manager.h"
#include "data/asset_data_manager.h"
#include "data/core_data.h"
#include "engine/io/system.h"
#include "event/model/daily_bonus_manager.h"
#include "event/model/event_daily_reward_model.h"
#include "event/model/event_manager.h"
#include "event/model/event_reward_calendar_model.h"
#include "event/model/event_star_race_model.h"
#include "event/model/event_symbol_model.h"
#include "foundation/collections.h"
#include "foundation/scene.h"
#include "network/network_manager.h"
#include "platform/standin/standins.h"
#include "shop/model/iap_manager.h"
#include "shop/model/product_manager.h"
#include "slot/model/reward_manager.h"
#include "slot/model/user_manager.h"
#include "social/model/friend_manager.h"
#include "social/model/leaderboard_manager.h"
#include "social/model/news_manager.h"
#include "support/journey.h"
#include "support/mirrors.h"
#include "support/web_sandbox.h"

namespace orbit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using State = nlohmann::json;

// Has nothing in it, so the tests decide themselves when the start steps and the sign-in run. The
// registration below is what lets the fixture choose it by its name as text.
class BareScene : public Scene {};
const RegisterScene<BareScene> kScene;

// A player with something in every mirror.
const sandbox::Setup kVeteran = {.Level = 6,
                                 .Coins = 5'000'000'000,
                                 .Spins = 17,
                                 .Shields = 2,
                                 .Parts = {{1, {5}}, {3, {2, true}}},
                                 .SpecialPlanets = {{10002, {{2, {3}}}}},
                                 .Cards = {{101, 3}, {205, 1}},
                                 .AdvertsWatched = 3,
                                 .SymbolStep = 1,
                                 .Symbols = 4,
                                 .RaceStars = 9,
                                 .DailyRewardDays = 2,
                                 .CalendarDays = 5,
                                 .CalendarStreak = 3,
                                 .AcceptedInvites = 1,
                                 .ComebackGift = true};

// Throws with the event type's name when the event is absent, so a check fails with a readable
// reason instead of dereferencing null.
template <class T>
const T& Running(EventType type) {
  if (const auto event = EventManager::Instance().GetItem<T>(type)) return *event;
  throw std::runtime_error(EnumName(type) + " is not running");
}

// Needs all four events to be running, or Running throws. Each object of the state is first read
// with at(), which throws on a missing key; the plain brackets on a const JSON value do not check,
// so they are used only for a key that at() has already found.
void ExpectSameEvents(const State& state) {
  EXPECT_EQ(Running<EventSymbolModel>(EventType::SYMBOL).Progress().Value, state.at("symbol").at("stepCnt"));
  EXPECT_EQ(Running<EventStarRaceModel>(EventType::STAR_RACE).Rank(), state.at("starRank"));
  const auto& daily = Running<EventDailyRewardModel>(EventType::DAILY_REWARD);
  EXPECT_EQ(daily.Days(), state.at("drinfo").at("dayOrder"));
  // The two sides have opposite senses: receivable is 1 while today's reward is still to be
  // collected, and any other value must read as received.
  EXPECT_EQ(daily.IsReceived(), state["drinfo"].at("receivable") != 1);
  const auto& calendar = Running<EventRewardCalendarModel>(EventType::REWARD_CALENDAR);
  EXPECT_EQ(calendar.SaveDays(), state.at("rcinfo").at("accCount"));
  EXPECT_EQ(calendar.ComboDays(), state["rcinfo"].at("comboDay"));
  // The position in the coinset array is itself the cube number that Find takes, so the order of
  // the array matters.
  for (size_t cube = 0; cube < state.at("coinset").size(); ++cube) {
    EXPECT_EQ(DailyBonusManager::Instance().Find(static_cast<int>(cube)), state["coinset"][cube]);
  }
}

// Signs in below the title scene: these tests are about what the client then knows, and how each failure ends.
class SigningIn : public Journey {
 protected:
  // Options have to be in place before the first Drive(), which is why the scene is set in the
  // constructor and why tests change m_Options before StartUp.
  SigningIn() { m_Options.Game.StartScene = "BareScene"; }

  // Runs frames until the task has ended, then hands out its result. A task that failed throws its
  // exception from Result(), which is how tests can wrap this call in EXPECT_THROW.
  template <class T>
  T Finish(Task<T> task) {
    Drive().WaitUntil([&] { return task.IsEnded(); }, "the task");
    return task.Result();
  }

  // The steps that come before any sign-in, each finished before the next begins. It returns void
  // because ASSERT_TRUE compiles only in such a function.
  void StartUp() {
    Drive();
    Finish(CloudMessagingManager::Instance().Initialize());
    Finish(GameCommand::GetServerInfo({}));
    ASSERT_TRUE(Finish(AssetDataManager::Load()));
    // The store is initialised once with the shop's products and the events' products together,
    // and ProductManager is initialised only after the store knows them.
    std::vector<std::string> products = ProductManager::Instance().GetProducts();
    AddRange(products, EventManager::Instance().GetProducts());
    Finish(IAPManager::Instance().Initialize(products));
    ProductManager::Instance().Initialize();
  }

  void SignInAsGuest() {
    StartUp();
    ASSERT_TRUE(Finish(m_Account.SignIn(PlatformType::GUEST)));
  }

  // Fits only a player arranged from kVeteran, since some expectations are literals: one invite
  // reward for its single accepted invite and one queued reward for its comeback gift. The balance
  // of 5,000,000,000 is larger than 32 bits can hold, so a truncated coin count would show here.
  void ExpectEveryMirrorEquals(const State& state) {
    EXPECT_EQ(UserManager::Instance().Coin(), 5'000'000'000);
    ExpectSamePlayer(state);
    ExpectSamePlanets(state);
    ExpectSameCards(state);
    ExpectSameEvents(state);
    EXPECT_THAT(NewsManager::Instance().GetItems(), SizeIs(state.at("news").size()));
    EXPECT_THAT(*LeaderboardManager::Instance().GetRank(LeaderboardType::WORLD), testing::Not(IsEmpty()));
    EXPECT_THAT(FriendManager::Instance().InviteRewards(), SizeIs(1));
    EXPECT_THAT(RewardManager::Instance().RewardQueue(), SizeIs(1));
    EXPECT_TRUE(m_Account.IsLinked(PlatformType::GUEST));
  }

  AccountManager& m_Account = AccountManager::Instance();
};

TEST_F(SigningIn, EveryMirrorEqualsTheServersState) {
  using enum sandbox::EventKind;
  // These are the four events that ExpectSameEvents looks up, so removing one makes that check
  // throw.
  EnableEvents({Symbol, StarRace, DailyReward, RewardCalendar});
  Server().ArrangeNewPlayers(kVeteran);
  SignInAsGuest();
  ExpectEveryMirrorEquals(ServerState());

  std::vector<int> methods;
  // Collects the method numbers in the order sent, leaving out exchanges whose number is 0. Method
  // 1000 comes twice: StartUp sends it for the server information, and the sign-in sends it again
  // with a different body.
  for (const auto& exchange : Drive().Network().History()) {
    if (exchange.Method != 0) methods.push_back(exchange.Method);
  }
  EXPECT_THAT(methods, ElementsAre(1000, 1000, 1001, 9005, 9002, 9003, 1301, 1302, 1204));
  // The bodies are compared as text, so the order of the keys counts as well as their values.
  EXPECT_EQ(Sent(1000)[0].dump(), R"({"appver":"1.000.11","mode":"dev"})");
  EXPECT_EQ(Sent(1000)[1].dump(), R"({"plfm":9,"plid":"","gmver":"1.000.11","pstkn":")" +
                                      CloudMessagingManager::Instance().PushToken() + R"(","lang":"US"})");
}

TEST_F(SigningIn, OverRealHttpEveryMirrorEqualsTheStateOfAServerWithAnotherClock) {
  // One hour ahead of the client's start time. A client that kept its own clock would miss the
  // final check by about 3600 seconds, far beyond the tolerance of one.
  const int64_t serverTime = m_Options.StartTime + 3600;
  WebSandbox web({.ContentFolder = Engine::BuiltAssets() / "server", .Clock = [=] { return serverTime; }});
  sandbox::Sandbox& server = web.Server();
  server.ArrangeNewPlayers(kVeteran);

  // Has to be set before the sign-in, which takes its first address from it.
  m_Options.Entry = server.EntryAddress();
  EXPECT_NO_THROW(SignInAsGuest());
  // The server is stopped before its state is read directly, so no request can change the state
  // during the comparison.
  web.Stop();
  ExpectEveryMirrorEquals(server.State(server.LatestPlayer()));
  EXPECT_NEAR(TimeManager::CurrentTimestamp(), serverTime, 1);
}

TEST_F(SigningIn, TheNextStartFindsTheSameGuestAndDeliversWhatWasPaidFor) {
  // The first run ends with a purchase that the store has confirmed but whose method 1903 failed.
  // The second start signs in to the same player and has to deliver it: 60 spins from the
  // arrangement plus 30 bought make 90, and the store is left with no unfinished purchase.
  EarlierRun([&] {
    Server().ArrangeNewPlayers({.Spins = 60});
    SignInAsGuest();
    FailNext(1903);
    // The task is kept rather than finished at once, because the store's dialog must be confirmed
    // while it is running.
    const Task<RewardList> buying = ProductManager::Instance().Buy(ProductManager::Instance().GetProducts().front());
    Tap("SandboxDialog/Confirm");
    EXPECT_THROW(Finish(buying), TransportException);
  });
  SignInAsGuest();
  EXPECT_EQ(UserManager::Instance().Spin(), 90);
  EXPECT_THAT(Platform::Store().Unfinished(), IsEmpty());
}

TEST_F(SigningIn, ServerInformationIsAppliedWholeOrNotAtAll) {
  // The spaces and the exclamation mark lie outside the Base64 alphabet, so decoding throws. Two
  // values in different managers are then checked, because a field applied before the throw would
  // leave the information half in place.
  Drive().Network().Rewrites = [](auto&, Json& reply) { reply["result"]["like"] = "not Base64!"; };
  EXPECT_THROW(Finish(GameCommand::GetServerInfo({})), JsonError);
  EXPECT_EQ(NetworkManager::Instance().Url(), "");
  EXPECT_EQ(GameManager::Instance().FaqUrl(), "");
}

TEST_F(SigningIn, ALostConnectionAtAnyStepIsTriedAgainOnceThePlayerConfirms) {
  StartUp();
  const int methods[] = {1000, 1001, 9005, 9002, 9003, 1301, 1302};
  // The failures are set after StartUp, so the first request 1000 has already passed and the one
  // that fails belongs to the sign-in.
  for (const int method : methods) FailNext(method);
  const Task<bool> signIn = m_Account.SignIn(PlatformType::GUEST);
  for (const int method : methods) {
    // Confirming resends the failed method, which now succeeds, and the sign-in goes on to the
    // next method in the list. After confirming 1000, for example, the last exchange is the failed
    // 1001. The game must not count as busy while the popup waits.
    Wait(2);
    EXPECT_EQ(Drive().Network().History().back().Method, method);
    EXPECT_FALSE(Drive().IsBusy()) << method;
    Tap("SystemPopup/Confirm");
  }
  EXPECT_TRUE(Finish(signIn));
  ExpectSamePlayer(ServerState());
}

TEST_F(SigningIn, ARefusalOrAMissingCredentialReportsFalseAndStoresNothing) {
  StartUp();
  // Signs in with a platform that needs a credential, taps through the dialogs given in order, and
  // checks that the stored platform is still the guest's and that nothing blocks the screen.
  const auto attempt = [&](std::initializer_list<const char*> taps) {
    const Task<bool> signIn = m_Account.SignIn(PlatformType::GOOGLE);
    for (const char* target : taps) Tap(target);
    EXPECT_FALSE(Finish(signIn));
    WaitUntilGone("SystemPopup");
    EXPECT_FALSE(Drive().IsBusy());
    EXPECT_EQ(GameManager::Instance().PlatformType(), PlatformType::GUEST);
  };
  // The three attempts end differently: a cancelled credential dialog, an error reply at a late
  // step, and a blocked player, where confirming the popup also opens a mail link.
  attempt({"SandboxDialog/Cancel", "SystemPopup/Confirm"});
  FailNext(9003, Fault::ErrorReply);
  attempt({"SandboxDialog/Confirm"});
  EXPECT_THAT(Sent(9003), SizeIs(1)) << "a refusal is not sent again";
  Server().SetBlocked(true);
  attempt({"SystemPopup/Confirm"});
  EXPECT_THAT(Drive().TakeOpenedUrls(), ElementsAre("mailto:support@reel-orbit.example"));
}

TEST_F(SigningIn, MaintenanceShowsItsNoticeAloneAndQuits) {
  StartUp();
  Server().SetMaintenance("Back at noon");
  const Task<bool> signIn = m_Account.SignIn(PlatformType::GUEST);
  // A second request meets the maintenance while the sign-in does, yet only one notice may appear.
  // The sign-in then ends as Cancelled rather than with a result.
  GameCommand::GetServerInfo({});
  AllowErrors("Back at noon");
  Wait(2);
  EXPECT_THAT(Windows(), SizeIs(1));
  EXPECT_THAT(TextsOf("SystemPopup"), testing::UnorderedElementsAre("SERVER MAINTENANCE", "Back at noon", "OK"));
  EXPECT_THROW(signIn.Result(), Cancelled);
  Tap("SystemPopup/Confirm");
  Wait(1);
  EXPECT_TRUE(System::IsQuitting());
}

TEST_F(SigningIn, OnlyALinkThatSucceedsReplacesTheGuestId) {
  // This account already belongs to another player, so linking Google first brings up a question,
  // which is declined, and later a refusal.
  Server().CreatePlayer(sandbox::Platform::Google, "sandbox-google-1");
  Server().ArrangeNewPlayers({.Spins = 60});
  SignInAsGuest();
  Standins::Get().Options.Ask = nullptr;

  // A lost request and a declined question must both leave the guest id in place; otherwise the
  // guest could not be found again at the next start.
  FailNext(1002);
  const Task<bool> lost = m_Account.Link(PlatformType::FACEBOOK);
  Tap("SystemPopup/Confirm");
  EXPECT_FALSE(Finish(lost));
  WaitUntilGone("SystemPopup");
  const Task<bool> declined = m_Account.Link(PlatformType::GOOGLE);
  WaitFor("Confirm");
  Tap("Close");
  EXPECT_FALSE(Finish(declined));
  EXPECT_NE(GameManager::Instance().GuestId(), "");

  EXPECT_TRUE(Finish(m_Account.Link(PlatformType::FACEBOOK)));
  EXPECT_TRUE(m_Account.IsLinked(PlatformType::FACEBOOK));
  EXPECT_EQ(GameManager::Instance().GuestId(), "");
  // The arranged 60 spins plus 30 that come with the successful link.
  EXPECT_EQ(UserManager::Instance().Spin(), 90);

  const Task<bool> refused = m_Account.Link(PlatformType::GOOGLE);
  Tap("SystemPopup/Confirm");
  EXPECT_FALSE(Finish(refused));
  EXPECT_EQ(GameManager::Instance().PlatformType(), PlatformType::FACEBOOK);
  EXPECT_FALSE(Drive().IsBusy());
}

TEST_F(SigningIn, UserCommandsAndPushesKeepTheMirrorsInStep) {
  // Starting from zero spins makes the count after the advert equal to the amount of its reward.
  Server().ArrangeNewPlayers({.Spins = 0, .Shields = 1});
  SignInAsGuest();
  Finish(UserCommand::Update(ProfileType::I, 9));
  EXPECT_EQ(UserManager::Instance().ProfilePath(), "http://sandbox.test/cdn/profile/9.png");
  EXPECT_EQ(Finish(UserCommand::ReceiveSpinAd()).at(0)->Amount(), UserManager::Instance().Spin());
  ExpectSamePlayer(ServerState());
  const auto rival = Finish(UserCommand::GetUserInfo(RaidManager::Instance().Target()->UserId()));
  ExpectSamePlanet(*rival->Planet(), ServerState()["raidTarget"]["plntPart"]);

  Server().AttackPlayer(Player());
  // The test sends no command after the attack, so the news item has to arrive by itself within
  // these six seconds.
  Wait(6);
  EXPECT_THAT(NewsManager::Instance().GetItems(), SizeIs(1));
}

TEST_F(SigningIn, TheLanguageChangesEvenOffLineAndBringsItsPictures) {
  SignInAsGuest();
  // The command that reports the new language fails, but the change must still complete without an
  // exception and Preload must bring the Spanish picture.
  FailNext(1112);
  Finish(GameCommand::ChangeLanguage("ES"));
  Finish(LocaleManager::Preload());
  EXPECT_EQ(LocaleManager::GetSprite("UI_IMG_SPIN").Address(), "img_spin_es");
}

// As for a text: a server's row of the new-card mark without the player's language leaves it to the client's own.
TEST_F(SigningIn, APictureRowWithoutThePlayersLanguageFallsBackToTheClientsOwnPicture) {
  Drive();
  LocaleManager::SetLanguage("ES");
  // The row offers only a US picture while the language is Spanish, so the expected address is the
  // client's img_new_es and not the row's img_new_en.
  AssetDataManager::LoadJson<LocaleData>(R"([{"string_id": "UI_IMG_CARD_NEW", "US": "img_new_en"}])");
  Finish(LocaleManager::Preload());
  EXPECT_EQ(LocaleManager::GetSprite("UI_IMG_CARD_NEW").Address(), "img_new_es");
}

}  // namespace
}  // namespace orbit
