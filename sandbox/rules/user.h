// The player's own record, what the passing of time does to it, and the commands that change only it.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::user {

// Applies everything that has fallen due since the player was last seen. Runs before each command.
void CatchUp(Call& call);

// The player as others see them.
Json Profile(Call& call);
// "user" and "adSpin".
Json State(Call& call);

Json ChangePicture(Call& call);
Json ChangeLanguage(Call& call);
Json RewardAdvert(Call& call);

}  // namespace sandbox::user
