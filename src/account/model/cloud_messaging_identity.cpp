// The half of CloudMessagingManager that talks to the identity service.
#include <algorithm>

#include "account/model/apple_manager.h"
#include "account/model/cloud_messaging_manager.h"
#include "account/model/facebook_manager.h"
#include "account/model/google_play_manager.h"
#include "app/services/settings.h"
#include "foundation/collections.h"
#include "foundation/debug_x.h"

namespace orbit {
namespace {

using enum PlatformType;

// Empty for a guest.
std::string ProviderId(PlatformType type) { return Find(Settings::Current().SignIn.ProviderIds, EnumName(type)); }

// Whatever is neither Google nor Facebook is taken for Apple, so callers must turn a guest away
// first. SignIn does so by the empty provider id, Link by its check of the type.
Task<IdentityCredential> GetCredential(PlatformType type) {
  if (type == GOOGLE) co_return {ProviderId(type), co_await GooglePlayManager::Instance().SignIn()};
  if (type == FACEBOOK) co_return {ProviderId(type), co_await FacebookManager::SignIn()};
  const AppleSignIn apple = co_await AppleManager::Instance().SignIn();
  // The raw nonce goes along because the identity token holds just its hash.
  co_return {ProviderId(type), apple.IdentityToken, apple.RawNonce, apple.AuthorizationCode};
}

// Turns a missing user into a ServiceError, which the operations below catch and log. IsLinked has
// no handler and therefore checks IsSignIn first.
IdentityUser CurrentUser() {
  if (auto user = Platform::Identity().CurrentUser()) return *user;
  throw ServiceError("User not found.");
}

Task<> SetPhotoUrl(std::string url) {
  // The profile is updated as a pair, so the present name is sent again with the new photo. An
  // empty address leaves both alone.
  if (!url.empty()) co_await Platform::Identity().UpdateProfile(CurrentUser().DisplayName, url);
}

}  // namespace

std::optional<IdentityUser> CloudMessagingManager::User() const { return Platform::Identity().CurrentUser(); }

// The order decides when several are linked: a user with Google and Facebook counts as FACEBOOK.
// Without a user the answer is GUEST.
PlatformType CloudMessagingManager::PlatformType() const {
  for (const auto type : {FACEBOOK, GOOGLE, APPLE}) {
    if (IsLinked(type)) return type;
  }
  return GUEST;
}

// The method PlatformType hides the enum of that name inside the class, hence the orbit:: in front
// of the parameter's type.
bool CloudMessagingManager::IsLinked(orbit::PlatformType type) const {
  return IsSignIn() && std::ranges::count(CurrentUser().ProviderIds, ProviderId(type)) > 0;
}

Task<> CloudMessagingManager::SignIn(orbit::PlatformType type, SignInDelegate onComplete) {
  // A guest, or a platform without a provider id in the settings, ends here without a callback.
  if (ProviderId(type).empty()) co_return;
  const IdentityCredential credential = co_await GetCredential(type);
  if (type == FACEBOOK && credential.Token.empty()) co_return onComplete("", std::nullopt);
  try {
    const IdentityUser user = co_await Platform::Identity().SignIn(credential);
    // The id token is fetched before the callback, so a failure to get it counts as a failed
    // sign-in.
    onComplete(co_await Platform::Identity().RefreshIdToken(), user);
  } catch (const ServiceError& failure) {
    DebugX::LogError("Signing in to the identity service failed: {}", failure.what());
    if (type != FACEBOOK) co_return;
    // Otherwise FacebookManager::SignIn would find the same token again and return it without
    // asking the player.
    FacebookManager::SignOut();
    onComplete("", std::nullopt);
  }
}

void CloudMessagingManager::SignOut() { Platform::Identity().SignOut(); }

Task<> CloudMessagingManager::Link(orbit::PlatformType type, LinkDelegate onComplete) {
  if (type != GOOGLE && type != FACEBOOK) co_return;
  try {
    const Json profile = co_await Platform::Identity().Link(co_await GetCredential(type));
    // Joins the other failures in the handler below, so the caller is not called back.
    if (profile.is_null()) throw ServiceError("Info is null");

    LinkedUserInfo info{.Type = type, .UserId = CurrentUser().UserId};
    if (type == FACEBOOK) {
      info.UserName = ToObject<std::string>(profile, "name");
      info.Email = ToObject<std::string>(profile, "email");
      info.PhotoUrl = FacebookManager::GetPicture(ToObject<Json>(profile, "picture"));
      // The Facebook photo becomes the identity user's photo too. If that update fails, the
      // callback for success is skipped.
      co_await SetPhotoUrl(info.PhotoUrl);
    } else {
      DebugX::Log(profile.dump());
      info.UserName = ToObject<std::string>(profile, "displayName");
      // The address comes from the Google service, not from the profile that the link returned.
      info.Email = GooglePlayManager::Instance().Email();
    }
    info.Token = co_await Platform::Identity().RefreshIdToken();
    onComplete(LinkError::None, info);
  } catch (const ServiceError& failure) {
    DebugX::LogError("Linking in the identity service failed: {}", failure.what());
    // Of all failures this one is reported, as the caller can act on it. The others end in the
    // log.
    if (dynamic_cast<const AccountLinkError*>(&failure)) onComplete(LinkError::CredentialInUse, std::nullopt);
  }
}

Task<> CloudMessagingManager::Unlink(orbit::PlatformType type, Callback<const IdentityUser&> onCompleted) {
  if (type != GOOGLE && type != FACEBOOK) co_return;
  try {
    co_await Platform::Identity().Unlink(ProviderId(type));
    // The new token is not used here, but a failure to get it prevents the callback.
    co_await Platform::Identity().RefreshIdToken();
    onCompleted(CurrentUser());
  } catch (const ServiceError& failure) {
    DebugX::LogError("Unlinking in the identity service failed: {}", failure.what());
  }
}

Task<> CloudMessagingManager::UpdateEmail(std::string value, Callback<> onCompleted) {
  // An empty value passes even without a user: nothing is changed, and the callback still runs.
  if (!value.empty() && !IsSignIn()) co_return;
  try {
    if (!value.empty() && value != CurrentUser().Email) co_await Platform::Identity().UpdateEmail(value);
  } catch (const ServiceError& failure) {
    DebugX::LogError("Changing the e-mail address failed: {}", failure.what());
  }
  // Outside the try, so it also runs after a failure. UpdatePhotoUrl calls back inside its try,
  // and so after a success alone.
  onCompleted();
}

Task<> CloudMessagingManager::UpdatePhotoUrl(std::string value, Callback<> onCompleted) {
  if (!value.empty() && !IsSignIn()) co_return;
  try {
    co_await SetPhotoUrl(value);
    onCompleted();
  } catch (const ServiceError& failure) {
    DebugX::LogError("Changing the photo failed: {}", failure.what());
  }
}

}  // namespace orbit
