// Digests, Base64 and secure random bytes. Bytes travel in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbit::Digest {

std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string SecureRandom(size_t count);

// Lower case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
// White space is passed over; anything else that is not Base64 gives nothing.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace orbit::Digest
