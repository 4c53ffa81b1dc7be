/*
 * Plays the three sign-in services by asking the player and remembering the agreement in the
 * preferences. Google keeps its signed-in state in a member, while Facebook reads its own from the
 * stored agreement each time, so LogOut only has to delete that. The Facebook calls that need an
 * account pass through RequireLogIn and throw without one.
 */
#include "platform/standin/sign_in_standins.h"

#include <fmt/format.h>

#include "engine/io/prefs.h"

namespace orbit {
namespace {

constexpr char kFacebook[] = "Facebook";
constexpr char kInvitedCount[] = "Sandbox_Invited";

std::string MailAddress(const std::string& credential) { return credential + "@sandbox.example"; }
std::string FriendId(int number) { return fmt::format("sandbox-friend-{}", number); }

}  // namespace

Task<bool> GoogleStandin::Authenticate() {
  // When the round trip throws, the assignment is not reached and the earlier state stays.
  m_IsAuthenticated = co_await AskToSignIn("Google");
  co_return m_IsAuthenticated;
}

std::string GoogleStandin::IdToken() const {
  // The token is empty unless the player is signed in and the configuration given to Activate
  // requests it. The mail address follows the same rule with its own switch.
  return m_IsAuthenticated && m_Configuration.RequestsIdToken ? Credential : "";
}

std::string GoogleStandin::Email() const {
  return m_IsAuthenticated && m_Configuration.RequestsEmail ? MailAddress(Credential) : "";
}

void GoogleStandin::ShowAchievements() { Ask({"Google", "This pretend account has no achievements.", "OK", "Close"}); }

Task<AppleCredential> AppleStandin::LogIn(std::string hashedNonce) {
  // Stored before the question, so the nonce is recorded even when the player cancels or the
  // service is failing.
  LastNonce = std::move(hashedNonce);
  if (!co_await AskToSignIn("Apple")) throw ServiceError("The player cancelled");
  co_return AppleCredential{Credential, UniqueText()};
}

Task<> FacebookStandin::Initialize(std::string) {
  co_await RoundTrip();
  m_IsInitialized = true;
}

std::optional<FacebookAccessToken> FacebookStandin::AccessToken() const {
  if (!HasAgreed(kFacebook)) return std::nullopt;
  return FacebookAccessToken{Credential, "user-" + Credential};
}

Task<std::optional<FacebookAccessToken>> FacebookStandin::LogIn(std::vector<std::string>) {
  // The answer can be dropped, because an agreement is stored and AccessToken reads it from there.
  // A refusal therefore yields no token rather than an exception.
  co_await AskToSignIn(kFacebook);
  co_return AccessToken();
}

void FacebookStandin::LogOut() { ForgetAgreement(kFacebook); }

Task<Json> FacebookStandin::GraphGet(std::string query) {
  co_await RoundTrip();
  RequireLogIn();
  Json answer;
  if (query == "me?fields=picture") {
    answer["picture"]["data"]["url"] = SandboxUrl("/cdn/profile/24.png");
  } else if (query == "me?fields=email") {
    answer["email"] = MailAddress(Credential);
  } else if (query.starts_with("me/friends")) {
    answer["data"] = Json::array();
    // The friends are not stored one by one but rebuilt from the count: a count of 2 gives
    // sandbox-friend-1 and sandbox-friend-2.
    for (int number = 1; number <= Prefs::GetInt(kInvitedCount); ++number) {
      answer["data"].push_back({{"id", FriendId(number)}});
    }
  } else {
    throw ServiceError("Unknown query " + query);
  }
  co_return answer;
}

Task<> FacebookStandin::ShareLink(std::string url) {
  RequireLogIn();
  // Declining is not an error. The link is simply not recorded.
  if (co_await Ask({kFacebook, "Pretend to share this link?\n" + url, "Share"})) SharedLinks.push_back(url);
}

Task<std::string> FacebookStandin::AppRequest(std::string message) {
  RequireLogIn();
  if (!co_await Ask({kFacebook, fmt::format("Invite a pretend friend?\n\"{}\"", message), "Invite"})) {
    // A cancelled request is reported inside the JSON answer, unlike a missing log-in, which
    // throws.
    co_return Json{{"cancelled", true}}.dump();
  }
  // The count is read after the player has answered and stored without another wait, so two
  // requests open at the same time still get different numbers.
  const int number = Prefs::GetInt(kInvitedCount) + 1;
  Prefs::SetInt(kInvitedCount, number);
  Prefs::Save();
  co_return Json{{"to", FriendId(number)}}.dump();
}

void FacebookStandin::RequireLogIn() const {
  if (!AccessToken()) throw ServiceError("Nobody is logged in to Facebook");
}

}  // namespace orbit
