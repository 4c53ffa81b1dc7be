// The three services that a player can sign in with. Facebook also shares links and invites friends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/task.h"
#include "platform/platform.h"

namespace orbit {

struct GoogleConfiguration {
  std::string AppId;
  std::string WebClientId;
  bool RequestsServerAuthCode = false;
  bool RequestsEmail = false;
  bool RequestsIdToken = false;
  bool IsDebugLogged = false;
};

class GoogleService {
 public:
  virtual ~GoogleService() = default;

  virtual void Activate(const GoogleConfiguration& configuration) = 0;
  virtual Task<bool> Authenticate() = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string IdToken() const = 0;
  virtual std::string Email() const = 0;
  virtual void ShowAchievements() = 0;
};

struct AppleCredential {
  std::string IdentityToken;
  std::string AuthorizationCode;
};

class AppleService {
 public:
  virtual ~AppleService() = default;

  // Asks for the user's full name and e-mail address. Cancelling is a failure too.
  virtual Task<AppleCredential> LogIn(std::string hashedNonce) = 0;
};

struct FacebookAccessToken {
  std::string Text;
  std::string UserId;
};

class FacebookService {
 public:
  virtual ~FacebookService() = default;

  virtual bool IsInitialized() const = 0;
  virtual Task<> Initialize(std::string appId) = 0;
  virtual void ActivateApp() = 0;

  // Nothing while nobody is logged in.
  virtual std::optional<FacebookAccessToken> AccessToken() const = 0;
  // Yields nothing when the player cancels.
  virtual Task<std::optional<FacebookAccessToken>> LogIn(std::vector<std::string> readPermissions) = 0;
  virtual void LogOut() = 0;

  virtual Task<Json> GraphGet(std::string query) = 0;
  virtual Task<> ShareLink(std::string url) = 0;
  // Lets the player pick friends to invite, and yields the service's raw answer.
  virtual Task<std::string> AppRequest(std::string message) = 0;
};

}  // namespace orbit
