/*
 * Sends the minion commands and replaces the client's minion state with the one in the reply. The
 * mirror runs inside Request, so that state is already new when the awaiting caller resumes.
 */
#include "planet/model/minion_command.h"

#include "foundation/json_extensions.h"
#include "network/network_manager.h"
#include "planet/model/minion_manager.h"
#include "slot/model/user_manager.h"

namespace orbit::MinionCommand {

namespace {

void Mirror(const Json& result) { MinionManager::Instance().Set(Require<MinionInfoEntity>(result, "minion")); }

}  // namespace

Task<> GetMinions() { co_await NetworkManager::Instance().Request(1401, nullptr, Mirror); }

Task<> Unlock(int id) { co_await NetworkManager::Instance().Request(1402, {{"mid", id}}, Mirror); }

Task<> Change(int id) { co_await NetworkManager::Instance().Request(1403, {{"mid", id}}, Mirror); }

Task<> Feed(int id, MinionItemType type) {
  co_await NetworkManager::Instance().Request(1404, {{"mid", id}, {"type", EnumName(type)}}, Mirror);
}

Task<> Use(int id) {
  // This reply carries the player's record as well, which is stored before the minions.
  co_await NetworkManager::Instance().Request(1405, {{"mid", id}}, [](const Json& result) {
    UserManager::Instance().Set(result, true);
    Mirror(result);
  });
}

}  // namespace orbit::MinionCommand
