// The server commands of the minions; each leaves its reply in MinionManager.
#pragma once

#include "data/enums.h"
#include "engine/core/task.h"

namespace orbit::MinionCommand {

Task<> GetMinions();
Task<> Unlock(int id);
Task<> Change(int id);
Task<> Feed(int id, MinionItemType type);
Task<> Use(int id);

}  // namespace orbit::MinionCommand
