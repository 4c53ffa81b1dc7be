/*
 * Puts kTAG before each message and passes it to the engine's log.
 */
#include "foundation/debug_x.h"

namespace orbit {

void DebugX::Tagged(orbit::Log::Level level, std::string_view message) {
  orbit::Log::Write(level, fmt::format("{}{}", kTAG, message));
}

}  // namespace orbit
