// The game's side of Facebook: log-in, the profile picture, sharing and invitations. No task here fails: what goes
// wrong is logged and gives an empty result.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/task.h"

namespace orbit::FacebookManager {

// Yields the access token.
Task<std::string> SignIn();
void SignOut();
bool IsLoggedIn();

// As last fetched.
const std::string& UserId();
const std::string& Picture();
const std::string& Email();

// Each of the following signs in first.
Task<std::string> GetPicture();
Task<std::string> GetEmail();
// Yields the friends' ids.
Task<std::vector<std::string>> GetFriends();
// Ends alike whether the link was shared or not. An empty address ends at once.
Task<> ShareLink(std::string url);
// Lets the player invite friends, and yields the ids of those invited.
Task<std::vector<std::string>> AppRequest();

// The address in a profile's picture object.
std::string GetPicture(const Json& picture);

}  // namespace orbit::FacebookManager
