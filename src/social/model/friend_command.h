// The server commands that list, invite and search for friends.
#pragma once

#include "engine/core/task.h"
#include "slot/model/user_model.h"

namespace orbit::FriendCommand {

Task<> GetList();
// `ids` are the recipients' Facebook ids.
Task<> Invite(std::vector<std::string> ids);
// Finds players to send cards to; the reply also brings CardManager's send count.
Task<UserList> Search(std::string word);

}  // namespace orbit::FriendCommand
