// Pretend Google, Apple and Facebook accounts. The sandbox takes each credential as the name of an account.
#pragma once

#include "platform/sign_in_services.h"
#include "platform/standin/standin.h"

namespace orbit {

// Each run starts signed out, even if the player agreed in an earlier one. Authenticate has to be
// called again, and then succeeds without a question.
class GoogleStandin : public GoogleService, public Standin {
 public:
  using Standin::Standin;

  void Activate(const GoogleConfiguration& configuration) override { m_Configuration = configuration; }
  Task<bool> Authenticate() override;
  bool IsAuthenticated() const override { return m_IsAuthenticated; }
  std::string IdToken() const override;
  std::string Email() const override;
  void ShowAchievements() override;

  // Both the id token and the mail address are made from this, so changing it changes the two
  // together.
  std::string Credential = "sandbox-google-1";

 private:
  GoogleConfiguration m_Configuration;
  bool m_IsAuthenticated = false;
};

// Holds no signed-in state of its own: each LogIn either yields a credential or throws.
class AppleStandin : public AppleService, public Standin {
 public:
  using Standin::Standin;

  Task<AppleCredential> LogIn(std::string hashedNonce) override;

  std::string Credential = "sandbox-apple-1";
  // The nonce of the latest LogIn, including one that was refused.
  std::string LastNonce;
};

class FacebookStandin : public FacebookService, public Standin {
 public:
  using Standin::Standin;

  bool IsInitialized() const override { return m_IsInitialized; }
  Task<> Initialize(std::string appId) override;
  void ActivateApp() override {}

  std::optional<FacebookAccessToken> AccessToken() const override;
  Task<std::optional<FacebookAccessToken>> LogIn(std::vector<std::string> readPermissions) override;
  void LogOut() override;

  Task<Json> GraphGet(std::string query) override;
  Task<> ShareLink(std::string url) override;
  Task<std::string> AppRequest(std::string message) override;

  // Serves as the access token and as the base of the user id, here "user-sandbox-facebook-1".
  std::string Credential = "sandbox-facebook-1";
  // Only the links whose sharing the player confirmed, in that order.
  std::vector<std::string> SharedLinks;

 private:
  void RequireLogIn() const;

  // Stays false when Initialize fails. The other calls do not check it.
  bool m_IsInitialized = false;
};

}  // namespace orbit
