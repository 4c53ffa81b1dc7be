/*
 * Starts from the environment in the run's settings and derives its lower-case name and entry
 * address from it, with three environments sharing the development address.
 */
#include "app/services/server_settings.h"

#include "app/services/settings.h"
#include "foundation/convert_extensions.h"

namespace orbit {

ServerSettings::ServerSettings() : m_ServerType(Settings::Current().ServerType) {}

std::string ServerSettings::ServerName() const { return ToLower(EnumName(m_ServerType)); }

std::string ServerSettings::Host() const {
  switch (m_ServerType) {
    case ServerType::DEV:
    case ServerType::QA:
    case ServerType::SUBMISSION: return Settings::Current().DevelopmentEntry;
    case ServerType::LIVE: return Settings::Current().LiveEntry;
  }
  // Reached by a value that no case names.
  return "unknown";
}

}  // namespace orbit
