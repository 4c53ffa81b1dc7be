// The ways in which a request to the game server fails.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/io/http.h"
#include "foundation/named_enum.h"

namespace orbit {

// The server may send any other number too.
NAMED_ENUM(ErrorCode, FACEBOOK_LOGIN_FAILED = 19001, BLOCK_USER = 19999)

// No connection, a time-out, an HTTP error status or a body that is not a JSON object: the server was not heard.
class TransportException : public HttpError {
 public:
  using HttpError::HttpError;
};

// The server answered with an error.
class NetworkException : public std::runtime_error {
 public:
  explicit NetworkException(ErrorCode code)
      : runtime_error("The server answered with error " + EnumName(code)), m_Code(code) {}
  ErrorCode Code() const { return m_Code; }

 private:
  ErrorCode m_Code;
};

// The server is down for maintenance. The notice is already opening: whoever catches this shows nothing more.
class MaintenanceException : public std::runtime_error {
 public:
  explicit MaintenanceException(const std::string& message = {}) : runtime_error(message) {}
};

}  // namespace orbit
