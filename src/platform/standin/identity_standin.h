// An identity service whose users live in memory, each owning the credentials that were signed in or linked with.
#pragma once

#include <map>

#include "platform/messaging_service.h"
#include "platform/standin/standin.h"

namespace orbit {

class IdentityStandin : public IdentityService, public Standin {
 public:
  using Standin::Standin;

  std::optional<IdentityUser> CurrentUser() const override;
  Task<IdentityUser> SignIn(IdentityCredential credential) override;
  void SignOut() override { m_Current.reset(); }
  Task<std::string> RefreshIdToken() override;
  Task<Json> Link(IdentityCredential credential) override;
  Task<> Unlink(std::string providerId) override;
  Task<> UpdateEmail(std::string email) override;
  Task<> UpdateProfile(std::string displayName, std::string photoUrl) override;

 private:
  using CredentialKey = std::pair<std::string, std::string>;  // Provider and token.

  static CredentialKey KeyOf(const IdentityCredential& credential);
  IdentityUser& Current();

  std::vector<IdentityUser> m_Users;
  std::map<CredentialKey, size_t> m_Owners;
  std::optional<size_t> m_Current;
};

}  // namespace orbit
