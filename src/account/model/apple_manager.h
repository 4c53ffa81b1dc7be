// The game's side of Sign in with Apple.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "foundation/singleton.h"
#include "platform/platform.h"

namespace orbit {

// All three are empty when signing in fails.
struct AppleSignIn {
  std::string IdentityToken;
  std::string RawNonce;
  std::string AuthorizationCode;
};

class AppleManager : public Singleton<AppleManager> {
 public:
  Task<AppleSignIn> SignIn();

 protected:
  void OnInitialize() override;

 private:
  static std::string GenerateRandomString(size_t length);
  static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

  AppleService* m_Auth = nullptr;  // Only an iPhone has it.
};

}  // namespace orbit
