/*
 * Wraps OpenSSL's hashing, random bytes and Base64 coding, with std::string as the byte buffer.
 * Hashes and random bytes come out raw, to be made readable by ToHex or ToBase64. A failure there
 * throws, whereas text that FromBase64 cannot decode gives nothing.
 */
#include "engine/io/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace orbit::Digest {
namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string Hash(std::string_view bytes, const EVP_MD* kind) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, kind, nullptr)) {
    throw std::runtime_error("Cannot compute a digest");
  }
  return digest;
}

bool IsBase64Digit(unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; }

}  // namespace

std::string Sha1(std::string_view bytes) { return Hash(bytes, EVP_sha1()); }

std::string Sha256(std::string_view bytes) { return Hash(bytes, EVP_sha256()); }

std::string SecureRandom(size_t count) {
  std::string bytes(count, '\0');
  // RAND_bytes reports failure as 0 or -1, so only 1 counts as success.
  if (RAND_bytes(Bytes(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("No secure random bytes");
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string hex;
  for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, and one for the NUL that EVP_EncodeBlock adds: 4
  // bytes need 9, and the resize to the returned 8 drops the NUL.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string compact(text);
  std::erase_if(compact, [](unsigned char c) { return std::isspace(c); });

  // OpenSSL takes padding anywhere and decodes it as zeros.
  const auto digitsEnd = std::ranges::find_if_not(compact, IsBase64Digit);
  const std::string_view padding(digitsEnd, compact.end());
  // From the first character that is no digit, the rest must be "", "=" or "==".
  if (compact.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;

  std::string bytes(compact.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Bytes(bytes), Bytes(compact), static_cast<int>(compact.size())) < 0) return std::nullopt;
  // Each padding character stands for one decoded byte of zeros: "QQ==" decodes to 3 bytes, of
  // which 1 is kept.
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

}  // namespace orbit::Digest
