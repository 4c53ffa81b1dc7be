#include "platform/standin/identity_standin.h"

#include <fmt/format.h>

namespace orbit {
namespace {

constexpr char kUserName[] = "Sandbox Player";

}  // namespace

std::optional<IdentityUser> IdentityStandin::CurrentUser() const {
  // This is a copy. A caller that wants to see later changes to the user has to ask again.
  return m_Current ? std::optional(m_Users[*m_Current]) : std::nullopt;
}

Task<IdentityUser> IdentityStandin::SignIn(IdentityCredential credential) {
  co_await RoundTrip();
  // A known credential keeps its old owner, because emplace does not overwrite. A new one is
  // mapped to the index that the push_back below fills: with two users present it gets index 2 and
  // the id "sandbox-user-3".
  const auto [owner, isNew] = m_Owners.emplace(KeyOf(credential), m_Users.size());
  if (isNew) {
    m_Users.push_back({.UserId = fmt::format("sandbox-user-{}", m_Users.size() + 1),
                       .DisplayName = kUserName,
                       .ProviderIds = {credential.ProviderId}});
  }
  m_Current = owner->second;
  co_return Current();
}

Task<std::string> IdentityStandin::RefreshIdToken() {
  co_await RoundTrip();
  co_return Current().UserId + "." + UniqueText();
}

Task<Json> IdentityStandin::Link(IdentityCredential credential) {
  co_await RoundTrip();
  IdentityUser& user = Current();
  // A credential that nobody owns is claimed for the current user. Linking one that this user
  // already owns is no error, but adds no second provider entry.
  const auto [owner, isNew] = m_Owners.emplace(KeyOf(credential), *m_Current);
  if (owner->second != *m_Current) throw AccountLinkError("The credential belongs to another user");
  if (isNew) user.ProviderIds.push_back(credential.ProviderId);

  Json profile = {{"name", kUserName}, {"displayName", kUserName}, {"email", user.UserId + "@sandbox.example"}};
  profile["picture"]["data"]["url"] = SandboxUrl("/cdn/profile/24.png");
  co_return profile;
}

Task<> IdentityStandin::Unlink(std::string providerId) {
  co_await RoundTrip();
  if (std::erase(Current().ProviderIds, providerId) == 0) throw ServiceError("That provider is not linked");
  // The credentials must go as well. Signing in with one of them later then creates a new user
  // instead of finding this one.
  std::erase_if(m_Owners,
                [&](const auto& owner) { return owner.first.first == providerId && owner.second == m_Current; });
}

Task<> IdentityStandin::UpdateEmail(std::string email) {
  co_await RoundTrip();
  Current().Email = std::move(email);
}

Task<> IdentityStandin::UpdateProfile(std::string displayName, std::string photoUrl) {
  co_await RoundTrip();
  Current().DisplayName = std::move(displayName);
  Current().PhotoUrl = std::move(photoUrl);
}

IdentityStandin::CredentialKey IdentityStandin::KeyOf(const IdentityCredential& credential) {
  if (credential.Token.empty()) throw ServiceError("The credential is empty");
  return {credential.ProviderId, credential.Token};
}

// The reference holds only until SignIn adds a user, since the vector may then move its elements.
// Fetch it after a wait, not before.
IdentityUser& IdentityStandin::Current() {
  if (!m_Current) throw ServiceError("User not found.");
  return m_Users[*m_Current];
}

}  // namespace orbit
