/*
 * Makes random secrets and converts text to digests, Base64 and back from percent-encoding.
 */
#include "sandbox/core/encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <charconv>
#include <stdexcept>

namespace sandbox {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

std::string NewSecret() {
  // Sixteen bytes give 32 hexadecimal digits.
  std::array<unsigned char, 16> bytes;
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no secure random numbers");
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(std::string_view text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> bytes;
  SHA256(Bytes(text), text.size(), bytes.data());
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Base64(std::string_view text) {
  // EVP_EncodeBlock also writes a closing NUL, hence the extra byte. Four bytes of text need (4 +
  // 2) / 3 * 4 + 1 = 9, and the resize to the returned length leaves 8.
  std::string encoded((text.size() + 2) / 3 * 4 + 1, '\0');
  encoded.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), Bytes(text), text.size()));
  return encoded;
}

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = text[i];
    if (byte == '%' && i + 2 < text.size()) {
      const char* digits = text.data() + i + 1;
      unsigned char escaped = 0;
      // Both digits must be valid: "%41" becomes "A", while "%4G" or a "%" near the end is kept as
      // it stands. A "+" isn't turned into a space.
      if (std::from_chars(digits, digits + 2, escaped, 16).ptr == digits + 2) {
        byte = escaped;
        i += 2;
      }
    }
    decoded += static_cast<char>(byte);
  }
  return decoded;
}

}  // namespace sandbox
