// Typed reads out of JSON replies and table rows. A missing or null value gives the default; a wrong one throws.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "foundation/named_enum.h"

namespace orbit {

// A JSON object's members, in the order in which they were written.
template <class T>
using OrderedMap = std::vector<std::pair<std::string, T>>;

class JsonError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

namespace detail {

// The value under `key`, or `token` itself for the empty key; null when it is missing or JSON null.
const Json* Member(const Json& token, std::string_view key);
const Json& RequiredMember(const Json& token, std::string_view key);
const Json::array_t& Items(const Json& value);
const Json::object_t& Members(const Json& value);
bool IsEmptyText(const Json& value);
int EnumValue(const Json& value, std::string_view declaration);

// Scalars convert between text and number, as servers and spreadsheets mix the two.
void Convert(const Json& value, bool& out);
void Convert(const Json& value, int& out);
void Convert(const Json& value, int64_t& out);
void Convert(const Json& value, double& out);
void Convert(const Json& value, std::string& out);
void Convert(const Json& value, Json& out);

template <class T>
T As(const Json* value);

template <class E>
  requires std::is_enum_v<E>
void Convert(const Json& value, E& out) {
  out = static_cast<E>(EnumValue(value, EnumDeclaration(out)));
}

template <class T>
  requires requires { typename T::IsRecord; }
void Convert(const Json& value, T& out) {
  out = T(value);
}

template <class T>
void Convert(const Json& value, std::optional<T>& out) {
  out = As<T>(&value);
}

template <class T>
void Convert(const Json& value, std::vector<T>& out) {
  for (const Json& item : Items(value)) out.push_back(As<T>(&item));
}

template <class T>
void Convert(const Json& value, OrderedMap<T>& out) {
  for (const auto& [key, item] : Members(value)) out.emplace_back(key, As<T>(&item));
}

template <class T>
T As(const Json* value) {
  T out{};
  if (value) Convert(*value, out);
  return out;
}

}  // namespace detail

inline namespace JsonExtensions {

// The value under `key` (the whole token for the empty key). Ask for an std::optional to learn whether it was there.
template <class T>
T ToObject(const Json& token, std::string_view key = {}) {
  return detail::As<T>(detail::Member(token, key));
}

// As ToObject, for a value that the caller cannot do without.
template <class T>
T Require(const Json& token, std::string_view key = {}) {
  return detail::As<T>(&detail::RequiredMember(token, key));
}

// As ToObject, with the empty text counting as missing too.
template <class E>
E ToEnum(const Json& token, std::string_view key, E defaultType) {
  const Json* value = detail::Member(token, key);
  return !value || detail::IsEmptyText(*value) ? defaultType : detail::As<E>(value);
}

}  // namespace JsonExtensions

}  // namespace orbit
