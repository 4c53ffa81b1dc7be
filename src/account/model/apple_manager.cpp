/*
 * Signs in with Apple and reports any service failure as an empty result. Apple gets the hash of a
 * random nonce, while the caller gets the nonce itself.
 */
#include "account/model/apple_manager.h"

#include "app/services/settings.h"
#include "engine/io/digest.h"
#include "foundation/debug_x.h"
#include "platform/sign_in_services.h"

namespace orbit {

void AppleManager::OnInitialize() {
  if (Settings::Current().Platform == DevicePlatform::iphone) m_Auth = &Platform::Apple();
}

Task<AppleSignIn> AppleManager::SignIn() {
  try {
    // Thrown inside the try, so a device without the service ends in the same empty result.
    if (!m_Auth) throw ServiceError("This device does not offer it");
    const std::string rawNonce = GenerateRandomString(32);
    const AppleCredential credential = co_await m_Auth->LogIn(GenerateSHA256NonceFromRawNonce(rawNonce));
    co_return AppleSignIn{credential.IdentityToken, rawNonce, credential.AuthorizationCode};
  } catch (const ServiceError& failure) {
    DebugX::Log("Apple sign-in failed: {}", failure.what());
    co_return AppleSignIn{};
  }
}

std::string AppleManager::GenerateRandomString(size_t length) {
  const std::string& alphabet = Settings::Current().SignIn.NonceAlphabet;
  // Without this check the loop below would not end.
  if (alphabet.empty()) throw ServiceError("The settings give no alphabet for the nonce");
  std::string text;
  while (text.size() < length) {
    // Bytes beyond the alphabet are dropped, not wrapped, so that every character is equally likely.
    for (const unsigned char byte : Digest::SecureRandom(16)) {
      // With 64 characters, byte 63 picks the last and 64 is dropped, so 32 characters take about
      // eight draws.
      if (byte < alphabet.size() && text.size() < length) text += alphabet[byte];
    }
  }
  return text;
}

std::string AppleManager::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
  return Digest::ToHex(Digest::Sha256(rawNonce));
}

}  // namespace orbit
