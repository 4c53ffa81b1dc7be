#include <thread>

#include "account/model/apple_manager.h"
#include "account/model/cloud_messaging_manager.h"
#include "account/model/facebook_manager.h"
#include "account/model/google_play_manager.h"
#include "app/services/settings.h"
#include "engine/io/digest.h"
#include "engine/io/prefs.h"
#include "platform/standin/standins.h"
#include "shop/model/attribution_manager.h"
#include "support/scripted_world.h"

namespace orbit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Pair;
using testing::SizeIs;

// Members are set up in the order of their declaration: the answer and the list of questions exist
// before m_Outside hands out a callback that uses them through this.
class OutsideServices : public ScriptedWorld {
 protected:
  Task<bool> Ask(StandinQuestion question) {
    m_Asked.push_back(question.Confirm);
    co_return m_Confirms;
  }

  bool m_Confirms = true;
  std::vector<std::string> m_Asked;
  Standins& m_Outside =
      Standins::Install({"http://sandbox.test/verify.php", [this](auto asked) { return Ask(asked); }});
  CloudMessagingManager& m_Messaging = CloudMessagingManager::Instance();
};

TEST_F(OutsideServices, FacebookAsksOnceAndSurvivesCancelAndFailure) {
  Finish(FacebookManager::ShareLink(""));
  EXPECT_THAT(m_Asked, IsEmpty());

  m_Outside.Facebook.IsFailing = true;
  // The failing service gives up before the player is asked: three sign-ins are tried in this
  // test, but m_Asked ends with "Sign in" twice.
  EXPECT_EQ(Finish(FacebookManager::SignIn()), "");
  m_Outside.Facebook.IsFailing = m_Confirms = false;
  // An app request signs in first when nobody is signed in, so the refusal here ends the sign-in
  // and no "Invite" is asked.
  EXPECT_THAT(Finish(FacebookManager::AppRequest()), IsEmpty());
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("error ->"), "FacebookAuthCallback canceled"));

  m_Confirms = true;
  EXPECT_EQ(Finish(FacebookManager::SignIn()), "sandbox-facebook-1");
  EXPECT_EQ(FacebookManager::Picture(), "http://sandbox.test/cdn/profile/24.png");
  EXPECT_THAT(Finish(FacebookManager::AppRequest()), ElementsAre("sandbox-friend-1"));
  Finish(FacebookManager::ShareLink("http://link"));
  m_Confirms = false;
  EXPECT_THAT(Finish(FacebookManager::AppRequest()), IsEmpty());

  EXPECT_THAT(Finish(FacebookManager::GetFriends()), ElementsAre("sandbox-friend-1"));
  EXPECT_THAT(m_Outside.Facebook.SharedLinks, ElementsAre("http://link"));
  EXPECT_THAT(m_Asked, ElementsAre("Sign in", "Sign in", "Invite", "Share", "Invite"));
}

TEST_F(OutsideServices, AppleGetsTheHashedNonceAndOnlyOnAnIPhone) {
  AppleManager::Instance().Initialize();
  EXPECT_EQ(Finish(AppleManager::Instance().SignIn()).IdentityToken, "");

  Settings::Current().Platform = DevicePlatform::iphone;
  AppleManager::Instance().Initialize();
  const AppleSignIn apple = Finish(AppleManager::Instance().SignIn());
  EXPECT_EQ(apple.IdentityToken, "sandbox-apple-1");
  EXPECT_THAT(apple.RawNonce, MatchesRegex("[0-9A-Za-z_-]{32}"));
  // The service is given the hex SHA-256 of the nonce while the caller keeps the raw one, so
  // whoever verifies the token can hash and compare.
  EXPECT_EQ(m_Outside.Apple.LastNonce, Digest::ToHex(Digest::Sha256(apple.RawNonce)));
  // The line above uses Digest on both sides and would hold for a wrong hash as well; this
  // published SHA-256 test value checks Digest itself.
  EXPECT_EQ(Digest::ToHex(Digest::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(OutsideServices, PushesReachTheMainThreadAndTheTokenStaysOutOfTheLog) {
  std::string log;
  Log::SetSink([&](auto, std::string_view line) { log += line; });
  std::vector<std::string> received;
  // The id is taken here, on the test's own thread, and compared inside the handler, so a message
  // delivered straight from a worker thread fails the test.
  m_Messaging.OnMessage.Subscribe(Forever(), [&, main = std::this_thread::get_id()](const Json& data) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    received.push_back(data.dump());
  });
  Finish(m_Messaging.Initialize());
  EXPECT_NE(m_Messaging.PushToken(), "");

  m_Outside.Messaging.IssueToken("t0ken");
  Answer(R"([{"var": "Ann"}, {"var": "Bob"}])");
  Pass(6);
  EXPECT_EQ(m_Messaging.PushToken(), "t0ken");
  EXPECT_EQ(m_Requests.at(0).Url, "http://sandbox.test/push?token=t0ken");
  EXPECT_THAT(received, ElementsAre(R"({"var":"Ann"})", R"({"var":"Bob"})"));
  EXPECT_THAT(log, testing::Not(HasSubstr("t0ken")));
}

// Only a sandbox keeps push messages. Any other server answers every few seconds that it has none, and is then asked no
// more; a host that was not heard, that is busy for a moment, or whose answer broke off on the way may come back.
TEST_F(OutsideServices, PushesAreAskedForUntilTheHostAnswersWithoutAList) {
  struct Case {
    HttpResponse Answer;
    int Asked;
  };
  // The second number is how often the host is asked: a pass of 31 has room for six requests, so 6
  // means that asking went on and 1 that the first answer ended it. Statuses 408, 429 and 5xx
  // count as passing trouble whatever the body, and so does a 200 with a transfer error. A 200
  // whose body is a page or an object, not a list, is final.
  const std::vector<Case> cases{{{200, "[]"}, 6},
                                {{.Error = "No connection"}, 6},
                                {{500, "[]"}, 6},
                                {{502, ""}, 6},
                                {{503, "Busy"}, 6},
                                {{408, ""}, 6},
                                {{429, "Slow down"}, 6},
                                {{200, "", "Transferred a partial file"}, 6},
                                {{200, "", "Timeout was reached"}, 6},
                                {{404, "Not found"}, 1},
                                {{403, ""}, 1},
                                {{400, ""}, 1},
                                {{200, "<html>"}, 1},
                                {{200, R"({"result": []})"}, 1}};
  std::vector<std::string> warnings;
  Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Warning) warnings.emplace_back(line);
  });
  for (const auto& [answer, asked] : cases) {
    const StandinOptions options{"http://host.test/verify.php"};
    MessagingStandin messaging(options);
    messaging.SetListener({});
    Finish(messaging.GetToken());
    m_Server = [&](auto&) { return answer; };
    m_Requests.clear();
    Pass(31);
    EXPECT_EQ(m_Requests.size(), asked) << answer.Status << answer.Body;
    // Taking the warnings empties the list for the next case. Giving up is warned of once, going
    // on is not.
    EXPECT_THAT(std::exchange(warnings, {}), SizeIs(asked == 1 ? 1 : 0)) << answer.Status << answer.Body;
  }
  EXPECT_EQ(m_Requests.at(0).Url.find("http://host.test/push?token="), 0);
  Log::SetSink(nullptr);
}

TEST_F(OutsideServices, StartUpGoesOnWhenMessagingFailsOrHangs) {
  m_Outside.Messaging.IsFailing = true;
  Finish(m_Messaging.Initialize());
  // Silence wins over the failure that is still switched on: the second error is about the missing
  // answer. Initialize has to return by itself here.
  m_Outside.Messaging.IsSilent = true;
  Finish(m_Messaging.Initialize());
  EXPECT_EQ(m_Messaging.PushToken(), "");
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("Missing"), HasSubstr("does not answer")));
}

TEST_F(OutsideServices, AnIdentityCredentialLinksToOneUserOnly) {
  using LinkError = CloudMessagingManager::LinkError;
  std::vector<LinkError> outcomes;
  const CloudMessagingManager::LinkDelegate note(Forever(), [&](LinkError error, auto&) { outcomes.push_back(error); });
  Finish(m_Messaging.SignIn(PlatformType::FACEBOOK, {}));
  Finish(m_Messaging.SignIn(PlatformType::GOOGLE, {}));
  // Signing in with Google made a second user while the first still holds the Facebook credential,
  // so the link is refused and the current user stays.
  Finish(m_Messaging.Link(PlatformType::FACEBOOK, note));
  EXPECT_EQ(m_Messaging.PlatformType(), PlatformType::GOOGLE);

  m_Outside.Facebook.Credential = "another";
  Finish(m_Messaging.Link(PlatformType::FACEBOOK, note));
  EXPECT_EQ(m_Messaging.PlatformType(), PlatformType::FACEBOOK);
  EXPECT_EQ(m_Messaging.GetPhotoUrl(), "http://sandbox.test/cdn/profile/24.png");
  Finish(m_Messaging.Unlink(PlatformType::FACEBOOK, {}));
  EXPECT_FALSE(m_Messaging.IsLinked(PlatformType::FACEBOOK));

  EXPECT_THAT(outcomes, ElementsAre(LinkError::CredentialInUse, LinkError::None));
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("another user")));
}

TEST_F(OutsideServices, APaidPurchaseOutlivesARestartUntilItIsFinished) {
  Prefs::Open(m_Folder / "prefs.json");
  StoreService& store = Platform::Store();
  Finish(store.Initialize("GooglePlay", {"spins.1099"}));
  EXPECT_EQ(store.FindProduct("spins.1099")->PriceString, "$10.99");
  const StorePurchase paid = Finish(store.Purchase("spins.1099"));
  m_Confirms = false;
  EXPECT_THROW(Finish(store.Purchase("spins.1099")), ServiceError);

  // Opening the file again and building a new store stand for the restart, so the purchase must
  // have been written out when it was paid.
  Prefs::Open(m_Folder / "prefs.json");
  StoreStandin restarted(m_Outside.Options);
  EXPECT_THAT(restarted.Unfinished(), ElementsAre(testing::Field(&StorePurchase::Receipt, paid.Receipt)));
  restarted.Finish(paid);
  EXPECT_THAT(restarted.Unfinished(), IsEmpty());
}

TEST_F(OutsideServices, AttributionNeverSendsAnEmptyToken) {
  AttributionManager& attribution = AttributionManager::Instance();
  attribution.EnterLog(eEnterLogType::FirstOpen);
  attribution.PlanetCompleatLog("");
  attribution.BuyInApp("", 1, "USD");
  attribution.BuyInApp("abc123", 1.99, "USD");
  Pass(0.1);

  const std::vector<AttributionEvent>& events = m_Outside.Attribution.Events;
  // Four calls give two events, as each empty token is reported as an error and not sent.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].Token, "b5kq2m");
  EXPECT_THAT(events[0].CallbackParameters, ElementsAre(Pair("builddeploy", "DEV"), Pair("version", "sandbox1.0")));
  EXPECT_EQ(events[1].Revenue->Amount, 1.99);
  EXPECT_EQ(m_Outside.Attribution.Configuration->AppToken, "k3pz9wq1ty6d");
  EXPECT_THAT(m_Errors.Take(), ElementsAre("PlanetCompleatLog Token Empty : ", "BuyInApp Token Empty : "));
}

}  // namespace
}  // namespace orbit
