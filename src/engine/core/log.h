// The engine's log. It writes to standard error unless a sink is set.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace orbit::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void SetSink(Sink sink);
void Write(Level level, std::string_view message);
inline void Error(std::string_view message) { Write(Level::Error, message); }

std::string Describe(std::exception_ptr failure);

// Runs game code on the engine's behalf: what it throws is logged, and the frame goes on.
template <class Function>
void Guarded(Function&& function) {
  try {
    function();
  } catch (const std::exception& failure) {
    Error(failure.what());
  }
}

}  // namespace orbit::Log
