// The server command of a raid.
#pragma once

#include "engine/core/task.h"

namespace orbit::RaidCommand {

// Leaves the outcome of all three digs in RaidManager.
Task<> Raid();

}  // namespace orbit::RaidCommand
