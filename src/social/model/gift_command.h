// The server commands that collect and send spin gifts.
#pragma once

#include "engine/core/task.h"

namespace orbit {

// Each leaves the waiting senders in SpinReceivedManager. Collected spins show at once.
namespace SpinReceivedCommand {

Task<> GetList();
Task<> Receive(int userId);
Task<> ReceiveAll();

}  // namespace SpinReceivedCommand

// Each leaves the friends, marked as sent to, in FriendManager.
namespace SpinSendCommand {

Task<> Send(int userId);
Task<> SendAll();

}  // namespace SpinSendCommand

}  // namespace orbit
