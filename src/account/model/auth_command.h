// The server commands that sign a player in and link further platforms to the account.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "network/user_entities.h"

namespace orbit::AuthCommand {

// `platformId` is the platform's credential, or the stored guest id (empty for a new guest).

// Both sign-ins, the session and the server's clock, and then the start-up state handed to the managers.
Task<> SignIn(PlatformType type, std::string platformId);
Task<UserLoginPacket> UserSignIn(PlatformType type, std::string platformId);
// Yields the start-up state.
Task<Json> GameSignIn(int userId, std::string token);

Task<PlatformLinkPacket> Link(PlatformType type, std::string platformId);

}  // namespace orbit::AuthCommand
