// The cloud-messaging service, and the identity service that comes with it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/task.h"
#include "foundation/named_enum.h"
#include "platform/platform.h"

namespace orbit {

NAMED_ENUM(DependencyStatus, Available, Disabled, Invalid, Missing, NoPermission, UpdateRequired, Updating, Other)

struct PushMessage {
  std::string From;
  Json Data;
};

// Both are called on a thread of the service's own.
struct MessagingListener {
  std::function<void(std::string token)> OnToken;
  std::function<void(PushMessage message)> OnMessage;
};

class MessagingService {
 public:
  virtual ~MessagingService() = default;

  virtual void SetListener(MessagingListener listener) = 0;
  // Repairs what it can of what the service needs from the device.
  virtual Task<DependencyStatus> CheckDependencies() = 0;
  virtual Task<std::string> GetToken() = 0;
  virtual void SetAnalyticsUserId(const std::string& userId) = 0;
};

struct IdentityUser {
  std::string UserId;
  std::string DisplayName;
  std::string Email;
  std::string PhotoUrl;
  std::vector<std::string> ProviderIds;
};

struct IdentityCredential {
  std::string ProviderId;
  std::string Token;
  std::string RawNonce;
  std::string AuthorizationCode;
};

// The credential belongs to another user.
class AccountLinkError : public ServiceError {
 public:
  using ServiceError::ServiceError;
};

// Everything but SignIn is about the current user, and fails without one.
class IdentityService {
 public:
  virtual ~IdentityService() = default;

  virtual std::optional<IdentityUser> CurrentUser() const = 0;
  virtual Task<IdentityUser> SignIn(IdentityCredential credential) = 0;
  virtual void SignOut() = 0;
  virtual Task<std::string> RefreshIdToken() = 0;
  // Yields the provider's profile of the user, or null when it gave none.
  virtual Task<Json> Link(IdentityCredential credential) = 0;
  virtual Task<> Unlink(std::string providerId) = 0;
  virtual Task<> UpdateEmail(std::string email) = 0;
  virtual Task<> UpdateProfile(std::string displayName, std::string photoUrl) = 0;
};

}  // namespace orbit
