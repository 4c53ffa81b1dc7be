/*
 * Signs in with Google and gives the id token as the credential, or empty text after a refusal or
 * failure.
 */
#include "account/model/google_play_manager.h"

#include "app/services/settings.h"
#include "foundation/debug_x.h"
#include "platform/sign_in_services.h"

namespace orbit {

// SignIn and Email depend on what is requested here: the id token and the e-mail address.
void GooglePlayManager::OnAwake() {
  const SignInSettings& settings = Settings::Current().SignIn;
  Platform::Google().Activate({.AppId = settings.GoogleAppId,
                               .WebClientId = settings.GoogleWebClientId,
                               .RequestsServerAuthCode = true,
                               .RequestsEmail = true,
                               .RequestsIdToken = true,
                               .IsDebugLogged = true});
}

Task<std::string> GooglePlayManager::SignIn() {
  try {
    // A player already authenticated is not asked again.
    if (IsAuthenticated() || co_await Platform::Google().Authenticate()) co_return Platform::Google().IdToken();
  } catch (const ServiceError& failure) {
    DebugX::Log("Google sign-in failed: {}", failure.what());
  }
  co_return "";
}

bool GooglePlayManager::IsAuthenticated() const { return Platform::Google().IsAuthenticated(); }

std::string GooglePlayManager::Email() const { return Platform::Google().Email(); }

Task<> GooglePlayManager::ShowAchievements() {
  // Awaited, so that the sign-in has been tried before the achievements open.
  co_await SignIn();
  Platform::Google().ShowAchievements();
}

}  // namespace orbit
