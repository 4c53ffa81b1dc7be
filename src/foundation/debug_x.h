// The game's log. Errors are always written; the rest only in builds with DEBUG_LOG.
#pragma once

#include <fmt/format.h>

#include <string_view>

#include "engine/core/log.h"

namespace orbit::DebugX {

inline constexpr std::string_view kTAG = "";

#ifdef DEBUG_LOG
inline constexpr bool kIsVerbose = true;
#else
inline constexpr bool kIsVerbose = false;
#endif

void Tagged(orbit::Log::Level level, std::string_view message);

// The check is inside the function, so callers still evaluate their arguments in quiet builds;
// only the formatting and writing are dropped.
inline void Log(std::string_view message) {
  if constexpr (kIsVerbose) Tagged(orbit::Log::Level::Info, message);
}

// Needs at least one argument besides the format, so a lone string goes to the overload above and
// its braces are printed as they are.
template <class First, class... Rest>
void Log(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  if constexpr (kIsVerbose) Log(fmt::format(format, first, rest...));
}

// One line for each index below `count`, holding `callback(index)`.
template <class Callback>
void Logs(int count, Callback callback) {
  // With kIsVerbose in the condition, the callback does not run at all in quiet builds, so it must
  // not do work that the game needs.
  for (int index = 0; kIsVerbose && index < count; ++index) Log(fmt::to_string(callback(index)));
}

inline void LogWarning(std::string_view message) {
  if constexpr (kIsVerbose) Tagged(orbit::Log::Level::Warning, message);
}

inline void LogError(std::string_view message) { Tagged(orbit::Log::Level::Error, message); }

template <class First, class... Rest>
void LogError(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  LogError(fmt::format(format, first, rest...));
}

}  // namespace orbit::DebugX
