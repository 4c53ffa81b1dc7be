// The protocol's common vocabulary: JSON, refusals and checked access to a request's parameters.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace sandbox {

using Json = nlohmann::json;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

enum class ErrorCode {
  BadRequest = 10001,
  UnknownMethod = 10002,
  BadSession = 10003,
  NotAllowed = 10004,
  CannotPay = 10005,
  Blocked = 19999
};

// Ends a command with an "error" reply and undoes whatever it had changed.
struct Refusal : std::runtime_error {
  Refusal(ErrorCode code, const std::string& message) : runtime_error(message), Code(code) {}
  ErrorCode Code;
  Json State;  // The reply's "result", unless null.
};

// One object with the members of all of them.
Json Merged(std::initializer_list<Json> objects);

void Require(bool condition, const char* otherwise, ErrorCode code = ErrorCode::NotAllowed);

// Each refuses the request when the value is absent or of another type. Numbers are whole and not negative.
int Number(const Json& value);
std::string Text(const Json& value);
int Number(const Json& object, const char* key);
std::string Text(const Json& object, const char* key);
const Json& List(const Json& object, const char* key);
// Empty when the key is absent or null.
std::string OptionalText(const Json& object, const char* key);

}  // namespace sandbox
