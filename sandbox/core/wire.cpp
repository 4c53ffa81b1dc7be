/*
 * Turns request JSON into checked C++ values: the keyed readers fetch a member through Member and
 * hand it to the one-argument readers, and a failed check throws a Refusal.
 */
#include "sandbox/core/wire.h"

#include <fmt/format.h>

#include <limits>

namespace sandbox {
namespace {

const Json& Member(const Json& object, const char* key) {
  if (!object.contains(key)) throw Refusal(ErrorCode::BadRequest, fmt::format("\"{}\" is missing", key));
  return object[key];
}

}  // namespace

Json Merged(std::initializer_list<Json> objects) {
  Json merged = Json::object();
  // A key that is already there is overwritten, so on a repeated key the last object wins.
  for (const Json& object : objects) merged.update(object);
  return merged;
}

void Require(bool condition, const char* otherwise, ErrorCode code) {
  if (!condition) throw Refusal(code, otherwise);
}

int Number(const Json& value) {
  // Parsed JSON holds 5 as unsigned but -1 as signed and 5.0 as a float, so only the first passes.
  // The limit is tested in 64 bits: 2147483648 is refused here instead of overflowing the int.
  Require(value.is_number_unsigned() && value.get<uint64_t>() <= std::numeric_limits<int>::max(),
          "a whole number from 0 was expected", ErrorCode::BadRequest);
  return value;
}

std::string Text(const Json& value) {
  Require(value.is_string(), "a text was expected", ErrorCode::BadRequest);
  return value;
}

int Number(const Json& object, const char* key) { return Number(Member(object, key)); }

std::string Text(const Json& object, const char* key) { return Text(Member(object, key)); }

const Json& List(const Json& object, const char* key) {
  const Json& list = Member(object, key);
  Require(list.is_array(), "a list was expected", ErrorCode::BadRequest);
  return list;
}

std::string OptionalText(const Json& object, const char* key) {
  return object.contains(key) && !object[key].is_null() ? Text(object[key]) : "";
}

}  // namespace sandbox
