// Secrets, digests and the text encodings of the wire.
#pragma once

#include <string>
#include <string_view>

namespace sandbox {

// Unguessable, so not drawn from the seed.
std::string NewSecret();
std::string Digest(std::string_view text);
std::string Base64(std::string_view text);
std::string PercentDecoded(std::string_view text);

}  // namespace sandbox
