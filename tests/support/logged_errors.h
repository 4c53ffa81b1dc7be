// Collects the errors that are logged while it exists, in place of printing them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace orbit {

class LoggedErrors {
 public:
  LoggedErrors() {
    Log::SetSink([this](Log::Level level, std::string_view message) {
      if (level == Log::Level::Error) m_Errors.emplace_back(message);
    });
  }
  LoggedErrors(const LoggedErrors&) = delete;
  ~LoggedErrors() { Log::SetSink(nullptr); }

  // Those logged since the last call.
  std::vector<std::string> Take() { return std::exchange(m_Errors, {}); }

 private:
  std::vector<std::string> m_Errors;
};

}  // namespace orbit
