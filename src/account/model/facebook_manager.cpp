/*
 * Wraps the Facebook service so that its failures become empty results. Whatever needs an account
 * goes through SignIn, which reuses a present token and otherwise asks the player. Queries share
 * Graph, and the picture and e-mail they bring are kept in the variables below for later reading
 * without a request.
 */
#include "account/model/facebook_manager.h"

#include "app/services/settings.h"
#include "foundation/convert_extensions.h"
#include "foundation/debug_x.h"
#include "platform/sign_in_services.h"

namespace orbit::FacebookManager {
namespace {

std::string g_UserId;
std::string g_Picture;
std::string g_Email;

Task<> Init() {
  if (Platform::Facebook().IsInitialized()) co_return Platform::Facebook().ActivateApp();
  co_await Platform::Facebook().Initialize(Settings::Current().SignIn.FacebookAppId);
}

// The value at a path such as "/data/url", or null.
Json At(const Json& document, const char* path) {
  // Checked first because at() throws when the path is missing.
  const Json::json_pointer pointer(path);
  return document.contains(pointer) ? document.at(pointer) : Json();
}

std::string TextAt(const Json& document, const char* path) {
  const Json value = At(document, path);
  // An object or a list at the path gives empty text instead of a failed conversion.
  return value.is_primitive() ? ToObject<std::string>(value) : "";
}

// Yields null when there is no token or the query fails. At and TextAt turn that into an empty
// result.
Task<Json> Graph(std::string query) {
  try {
    if (!(co_await SignIn()).empty()) co_return co_await Platform::Facebook().GraphGet(query);
  } catch (const ServiceError& failure) {
    DebugX::LogError("Facebook did not answer {}: {}", query, failure.what());
  }
  co_return Json();
}

}  // namespace

Task<std::string> SignIn() {
  try {
    co_await Init();
    if (const auto current = Platform::Facebook().AccessToken()) co_return current->Text;
    const auto token = co_await Platform::Facebook().LogIn({"public_profile", "email", "user_friends"});
    if (token) {
      g_UserId = token->UserId;
      // This leads back into SignIn through Graph. The token now exists, so the inner call returns
      // it at once and the recursion ends.
      co_await GetPicture();
      co_return token->Text;
    }
    DebugX::LogError("FacebookAuthCallback canceled");
  } catch (const ServiceError& failure) {
    DebugX::LogError("FacebookAuthCallback error -> {0}", failure.what());
  }
  co_return "";
}

void SignOut() {
  if (IsLoggedIn()) Platform::Facebook().LogOut();
}

bool IsLoggedIn() { return Platform::Facebook().AccessToken().has_value(); }

const std::string& UserId() { return g_UserId; }

const std::string& Picture() { return g_Picture; }

const std::string& Email() { return g_Email; }

Task<std::string> GetPicture() {
  // A failed query gives empty text, which also replaces the picture held so far.
  co_return g_Picture = GetPicture(At(co_await Graph("me?fields=picture"), "/picture"));
}

std::string GetPicture(const Json& picture) { return TextAt(picture, "/data/url"); }

Task<std::string> GetEmail() { co_return g_Email = TextAt(co_await Graph("me?fields=email"), "/email"); }

Task<std::vector<std::string>> GetFriends() {
  const Json friends = At(co_await Graph("me/friends?fields=name,picture"), "/data");
  std::vector<std::string> ids;
  // When the query failed, `friends` is null, the loop does not run and the list stays empty.
  for (const Json& user : friends) ids.push_back(TextAt(user, "/id"));
  co_return ids;
}

Task<> ShareLink(std::string url) {
  try {
    if (!url.empty() && !(co_await SignIn()).empty()) co_await Platform::Facebook().ShareLink(url);
  } catch (const ServiceError& failure) {
    DebugX::Log("Sharing failed: {}", failure.what());
  }
}

Task<std::vector<std::string>> AppRequest() {
  try {
    if ((co_await SignIn()).empty()) co_return {};
    const std::string answer = co_await Platform::Facebook().AppRequest("Come play this great game!");
    DebugX::Log(answer);
    // The ids come as one text: "12,34" yields two of them. An answer without any falls through to
    // the empty list.
    const std::string invited = TextAt(ReadJson(answer, std::nothrow), "/to");
    if (!invited.empty()) co_return Split(invited, ',');
  } catch (const ServiceError& failure) {
    DebugX::Log("Inviting failed: {}", failure.what());
  }
  co_return {};
}

}  // namespace orbit::FacebookManager
