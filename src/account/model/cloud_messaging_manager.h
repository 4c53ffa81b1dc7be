// The game's side of the cloud-messaging service (the push token and incoming messages) and of its identity service.
#pragma once

#include "data/enums.h"
#include "engine/core/signal.h"
#include "foundation/singleton.h"
#include "platform/messaging_service.h"

namespace orbit {

class CloudMessagingManager : public Singleton<CloudMessagingManager> {
 public:
  // Ends when the push token is there, when the service has failed, or after a few seconds without an answer: the
  // game can do without a token. It never fails.
  Task<> Initialize();
  // Empty until the service has issued one.
  const std::string& PushToken() const { return m_PushToken; }
  void SetAnalyticsUserId(int userId);

  // The data of each incoming message, on the main thread.
  Signal<const Json&> OnMessage;

  // The identity service. An operation that fails is logged and does not call back, unless its comment says so.
  struct LinkedUserInfo {
    orbit::PlatformType Type = orbit::PlatformType::GUEST;
    std::string Token;
    std::string UserId;
    std::string UserName;
    std::string PhotoUrl;
    std::string Email;
  };
  enum class LinkError { None = 0, CredentialInUse = 10 };
  using SignInDelegate = Callback<const std::string& /*idToken*/, const std::optional<IdentityUser>&>;
  using LinkDelegate = Callback<LinkError, const std::optional<LinkedUserInfo>&>;

  std::optional<IdentityUser> User() const;
  bool IsSignIn() const { return User().has_value(); }
  orbit::PlatformType PlatformType() const;
  bool IsLinked(orbit::PlatformType type) const;
  std::string GetUserId() const { return User().value_or(IdentityUser()).UserId; }
  std::string GetPhotoUrl() const { return User().value_or(IdentityUser()).PhotoUrl; }

  // A failure with Facebook calls back with no token and no user.
  Task<> SignIn(orbit::PlatformType type, SignInDelegate onComplete);
  void SignOut();
  // For Google and Facebook. A credential that another user has calls back with CredentialInUse.
  Task<> Link(orbit::PlatformType type, LinkDelegate onComplete);
  Task<> Unlink(orbit::PlatformType type, Callback<const IdentityUser&> onCompleted);
  // Calls back after a failure too.
  Task<> UpdateEmail(std::string value, Callback<> onCompleted);
  Task<> UpdatePhotoUrl(std::string value, Callback<> onCompleted);

 private:
  Task<> GetPushToken(Promise<> onCompleted);
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);

  std::string m_PushToken;
};

}  // namespace orbit
