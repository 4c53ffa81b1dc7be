/*
 * Sends the gift requests and mirrors each reply into the managers. The handlers build on one
 * another: all replies update the counts, those for received gifts also replace the waiting
 * senders, and collecting updates the player as well. Sending refreshes the friend list instead.
 */
#include "social/model/gift_command.h"

#include "network/network_manager.h"
#include "slot/model/user_manager.h"
#include "social/model/friend_manager.h"
#include "social/model/gift_manager.h"

namespace orbit {

namespace {

void MirrorCounts(const Json& result) {
  const auto counts = Require<SpinGiftEntity>(result, "ugift");
  // These calls pick the overload that takes a count. The received count is what IsLimit checks,
  // and is separate from the number of waiting senders.
  SpinSendManager::Instance().Set(counts.SentCount);
  SpinReceivedManager::Instance().Set(counts.ReceivedCount);
}

void MirrorWaiting(const Json& result) {
  MirrorCounts(result);
  SpinReceivedManager::Instance().Set(Require<std::vector<UserEntity>>(result, "list"));
}

void MirrorCollected(const Json& result) {
  UserManager::Instance().Set(result, true);
  MirrorWaiting(result);
}

void MirrorSent(const Json& result) {
  // The reply's list holds friends here, not waiting senders, so MirrorWaiting would not fit.
  MirrorCounts(result);
  FriendManager::Instance().Set(Require<std::vector<FriendEntity>>(result, "list"));
}

}  // namespace

Task<> SpinReceivedCommand::GetList() { co_await NetworkManager::Instance().Request(1109, nullptr, MirrorWaiting); }

Task<> SpinReceivedCommand::Receive(int userId) {
  co_await NetworkManager::Instance().Request(1110, {{"tuno", userId}}, MirrorCollected);
}

Task<> SpinReceivedCommand::ReceiveAll() {
  co_await NetworkManager::Instance().Request(1111, nullptr, MirrorCollected);
}

Task<> SpinSendCommand::Send(int userId) {
  co_await NetworkManager::Instance().Request(1107, {{"tuno", userId}}, MirrorSent);
}

Task<> SpinSendCommand::SendAll() { co_await NetworkManager::Instance().Request(1108, nullptr, MirrorSent); }

}  // namespace orbit
