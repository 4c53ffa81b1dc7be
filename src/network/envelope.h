// The envelope that every command travels in, and the one that its reply comes back in.
#pragma once

#include "foundation/record.h"
#include "network/network_exception.h"

namespace orbit::Protocol {

struct Request {
  std::string Key;
  int Method = 0;
  Json Body;
  std::optional<std::string> Session;

  std::string ToText() const;
};

struct Response : Record {
  using Record::Record;
  Json Result = Key("result").As<Json>();
  OrderedMap<Json> Extra = Key("extra");
  std::optional<Json> Error = OptionalKey<Json>("error");

  bool IsError() const { return Error.has_value(); }
  orbit::ErrorCode ErrorCode() const { return Error ? ToEnum(*Error, "code", orbit::ErrorCode{}) : orbit::ErrorCode{}; }
};

// All that the server may say of an error. The client acts on the code alone.
struct Error : Record {
  using Record::Record;
  int Code = Key("code");
  std::string File = Key("file");
  std::string Line = Key("line");
  std::string Message = Key("message");
  std::vector<std::string> Trace = Key("trace");
};

// What the server keeps under a session key. The client holds the key alone.
struct Session : Record {
  using Record::Record;
  std::string Key = Record::Key("key");
  int Platform = Record::Key("plfm");
  int UserId = Record::Key("uno");
  std::string UserName = Record::Key("plid");
  std::string Country = Record::Key("ctry");
};

}  // namespace orbit::Protocol
