/*
 * Sends the friend requests and copies their replies into the managers that the views read. Invite
 * takes nothing from its reply.
 */
#include "social/model/friend_command.h"

#include "card/model/card_manager.h"
#include "network/network_manager.h"
#include "social/model/friend_manager.h"
#include "social/model/gift_manager.h"

namespace orbit::FriendCommand {

Task<> GetList() {
  co_await NetworkManager::Instance().Request(1103, nullptr, [](const Json& result) {
    // Only the received count is taken here; the sent count stays as it was.
    SpinReceivedManager::Instance().Set(Require<SpinGiftEntity>(result, "ugift").ReceivedCount);
    FriendManager::Instance().Set(Require<std::vector<FriendEntity>>(result, "list"));
  });
}

Task<> Invite(std::vector<std::string> ids) { co_await NetworkManager::Instance().Request(1106, {{"ids", ids}}); }

// The reply serves twice: the handler takes the send count from it, and the found players are
// returned to the caller without being stored.
Task<UserList> Search(std::string word) {
  const Json reply = co_await NetworkManager::Instance().Request(
      1303, {{"word", word}}, [](const Json& result) { CardManager::Instance().SetSendCount(result); });
  co_return MakeUserList(Require<std::vector<UserEntity>>(reply, "list"));
}

}  // namespace orbit::FriendCommand
