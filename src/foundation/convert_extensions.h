// Conversions of text: Base64, numbers, splitting and trimming.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbit {

inline namespace ConvertExtensions {

std::string Base64Encode(std::string_view text);
// Ignores white space and throws on anything else that is not Base64. Bytes that are not UTF-8 become U+FFFD.
std::string Base64Decode(std::string_view text);

// Nothing unless the whole text, white space around it aside, is a decimal integer that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
// Keeps empty parts, so there is always one more part than separators.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace ConvertExtensions

}  // namespace orbit
