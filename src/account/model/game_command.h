// The server commands of the application itself: where the servers are, the language and the time.
#pragma once

#include <string>

#include "app/services/server_settings.h"
#include "engine/core/task.h"

namespace orbit::GameCommand {

// Asks the entry endpoint for the other addresses and hands them out: all of them or, when it fails, none.
Task<> GetServerInfo(ServerSettings server);
// The language changes even when the server cannot be reached or refuses: the next sign-in tells it again.
Task<> ChangeLanguage(std::string languageCode);
// Yields the server's time minus the device's, in seconds.
Task<int64_t> GetServerTime();

}  // namespace orbit::GameCommand
