/*
 * These helpers do not depend on the locale: white space is a fixed set and only ASCII letters
 * change case. Both integer parsers share one template, which reports bad input as an empty
 * optional, while Base64Decode throws.
 */
#include "foundation/convert_extensions.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/json.h"
#include "engine/io/digest.h"

namespace orbit {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

template <class Integer>
std::optional<Integer> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is removed. "+-5" keeps its plus and is
  // refused; otherwise it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Integer value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The error covers empty text and overflow; the end check refuses leftovers, as in "12a".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The JSON writer already knows how to replace broken sequences.
std::string ToValidUtf8(const std::string& bytes) {
  // Writing puts U+FFFD in place of broken bytes, and parsing undoes the quotes and escapes that
  // writing added.
  return Json::parse(Json(bytes).dump(-1, ' ', false, Json::error_handler_t::replace)).get<std::string>();
}

}  // namespace

std::string ConvertExtensions::Base64Encode(std::string_view text) { return Digest::ToBase64(text); }

std::string ConvertExtensions::Base64Decode(std::string_view text) {
  const std::optional<std::string> bytes = Digest::FromBase64(text);
  if (!bytes) throw std::invalid_argument("The text is not valid Base64");
  return ToValidUtf8(*bytes);
}

std::optional<int> ConvertExtensions::ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<int64_t> ConvertExtensions::ParseInt64(std::string_view text) { return Parse<int64_t>(text); }

// The result is a view into the argument's characters and must not outlive them.
std::string_view ConvertExtensions::Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ConvertExtensions::ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::vector<std::string> ConvertExtensions::Split(std::string_view text, char separator) {
  // Starting with one part makes "" give one empty part and "a,,b" give three.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace orbit
