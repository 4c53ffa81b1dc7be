// The completion command as both planet layers send it.
#pragma once

#include "engine/core/task.h"
#include "slot/model/reward.h"

namespace orbit {

// Awaits the command under the busy overlay. After a failure only a new sign-in can tell whether the server has
// completed the planet, so the player is told, the title scene loads again and the caller is cancelled.
Task<RewardList> CompleteOrRestart(Task<RewardList> command);

}  // namespace orbit
