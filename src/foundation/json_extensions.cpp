/*
 * Reads typed values out of parsed JSON. Member or RequiredMember finds the value, and the Convert
 * overload for the target type reads it or ends in Mismatch. Member turns JSON null into a null
 * pointer, so that As keeps the default, but null items of lists and objects do reach Convert.
 */
#include "foundation/json_extensions.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "foundation/convert_extensions.h"

namespace orbit::detail {
namespace {

// Names the type alone: the value may be a credential, and errors end up in the log.
[[noreturn]] void Mismatch(const Json& value, std::string_view wanted) {
  throw JsonError(fmt::format("Cannot read a JSON {} as {}", value.type_name(), wanted));
}

const std::string& Text(const Json& value) { return value.get_ref<const std::string&>(); }

std::optional<int64_t> Integer(const Json& value) {
  // Must come first: is_number_integer holds for unsigned numbers too, and 18446744073709551615
  // read as signed would be -1.
  if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())) return std::nullopt;
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_string()) return ParseInt64(Text(value));
  // Below 2^63 the result of llrint fits, and NaN fails the comparison too. In the default
  // rounding mode 2.5 reads 2 and 3.5 reads 4.
  if (value.is_number_float() && std::abs(value.get<double>()) < 0x1p63) return std::llrint(value.get<double>());
  return std::nullopt;
}

}  // namespace

const Json* Member(const Json& token, std::string_view key) {
  if (key.empty()) return token.is_null() ? nullptr : &token;
  if (!token.is_object()) Mismatch(token, fmt::format("an object that holds \"{}\"", key));
  for (const auto& [name, value] : Members(token)) {
    if (name == key) return value.is_null() ? nullptr : &value;
  }
  return nullptr;
}

// The result refers into `token`, which must outlive it.
const Json& RequiredMember(const Json& token, std::string_view key) {
  const Json* value = Member(token, key);
  if (!value) throw JsonError(key.empty() ? "The value is missing" : fmt::format("\"{}\" is missing", key));
  return *value;
}

const Json::array_t& Items(const Json& value) {
  if (!value.is_array()) Mismatch(value, "a list");
  return value.get_ref<const Json::array_t&>();
}

const Json::object_t& Members(const Json& value) {
  if (!value.is_object()) Mismatch(value, "an object");
  return value.get_ref<const Json::object_t&>();
}

bool IsEmptyText(const Json& value) { return value.is_string() && Text(value).empty(); }

// A number, bare or as text, is taken without checking that a member has it; other text is looked
// up by name. With "LEFT = 1, RIGHT", both "2" and " RIGHT " give 2, and "7" gives 7.
int EnumValue(const Json& value, std::string_view declaration) {
  if (!value.is_string()) return As<int>(&value);
  if (const auto number = ParseInt(Text(value))) return *number;
  if (const auto member = MemberValue(declaration, Trim(Text(value)))) return *member;
  throw JsonError(fmt::format("\"{}\" is none of {}", Text(value), declaration));
}

void Convert(const Json& value, bool& out) {
  // Empty for anything but text, so null, lists and objects fall through to Mismatch. "True" reads
  // true, but the text "1" throws, although the number 1 reads true.
  const std::string word = value.is_string() ? ToLower(Trim(Text(value))) : "";
  if (value.is_boolean()) {
    out = value.get<bool>();
  } else if (value.is_number()) {
    out = value.get<double>() != 0;
  } else if (word == "true" || word == "false") {
    out = word == "true";
  } else {
    Mismatch(value, "a flag");
  }
}

void Convert(const Json& value, int& out) {
  const std::optional<int64_t> number = Integer(value);
  // 3000000000 passes Integer but does not fit an int.
  if (!number || !std::in_range<int>(*number)) Mismatch(value, "a 32-bit integer");
  out = static_cast<int>(*number);
}

void Convert(const Json& value, int64_t& out) {
  const std::optional<int64_t> number = Integer(value);
  if (!number) Mismatch(value, "a 64-bit integer");
  out = *number;
}

void Convert(const Json& value, double& out) {
  if (value.is_number()) {
    out = value.get<double>();
    return;
  }
  const std::string_view text = value.is_string() ? Trim(Text(value)) : "";
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars stops at the first character it cannot use, so "1.5x" is caught by `end` alone.
  if (error != std::errc() || end != text.data() + text.size()) Mismatch(value, "a number");
}

void Convert(const Json& value, std::string& out) {
  if (value.is_structured()) Mismatch(value, "text");
  // A null list item leaves the text empty. Text is copied as it is, since dump would put quotes
  // around it.
  if (!value.is_null()) out = value.is_string() ? Text(value) : value.dump();
}

void Convert(const Json& value, Json& out) { out = value; }

}  // namespace orbit::detail
