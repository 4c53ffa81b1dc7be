// The commands of the developer overlay.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::cheats {

Json AddSpins(Call& call);
Json AddCoins(Call& call);
Json ResetDailyBonus(Call& call);
Json AddSpecialPlanet(Call& call);
// These two act as if a night had passed, so that a developer can step through the days.
Json ResetDailyReward(Call& call);
Json ResetCalendar(Call& call);
Json SetLevel(Call& call);

}  // namespace sandbox::cheats
