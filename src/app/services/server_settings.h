// The server environment that the game talks to, and its entry endpoint.
#pragma once

#include <string>

#include "data/enums.h"

namespace orbit {

class ServerSettings {
 public:
  // The environment that this run's settings name.
  ServerSettings();

  orbit::ServerType ServerType() const { return m_ServerType; }
  void SetServerType(orbit::ServerType type) { m_ServerType = type; }
  // dev, qa, submission or live.
  std::string ServerName() const;
  std::string Host() const;

 private:
  orbit::ServerType m_ServerType;
};

}  // namespace orbit
