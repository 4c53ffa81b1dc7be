/*
 * Passes each message to the sink that is set, or prints it to standard error when there is none,
 * and turns a caught exception into text.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

namespace orbit::Log {
namespace {

Sink& CurrentSink() {
  static Sink& sink = *new Sink;  // Failures may still be logged while statics are destroyed.
  return sink;
}

}  // namespace

void SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Write(Level level, std::string_view message) {
  if (CurrentSink()) return CurrentSink()(level, message);
  // Indexed by the value of Level, so the names must keep the order of its enumerators.
  constexpr const char* kNames[] = {"info", "warning", "error"};
  fmt::print(stderr, "{}: {}\n", kNames[static_cast<int>(level)], message);
}

std::string Describe(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace orbit::Log
