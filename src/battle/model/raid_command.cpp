/*
 * Sends the raid request and shares out its reply: the user, cards and events in the request's
 * callback, the digs and the next target to RaidManager after the await.
 */
#include "battle/model/raid_command.h"

#include "battle/model/raid_manager.h"
#include "card/model/card_command.h"
#include "event/model/event_manager.h"
#include "network/network_manager.h"
#include "slot/model/user_manager.h"

namespace orbit::RaidCommand {

Task<> Raid() {
  const Json reply = co_await NetworkManager::Instance().Request(1801, nullptr, [](const Json& result) {
    UserManager::Instance().Set(result, true);
    CardCommand::MirrorAlbum(result);
    EventManager::Instance().Set(result);
  });
  RaidManager::Instance().Set(reply);
}

}  // namespace orbit::RaidCommand
