// The player's attacks and raids on the simulated players.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::battle {

void ChooseRaidTarget(Call& call);
// "raidTarget".
Json RaidTarget(Call& call);

Json OfferTarget(Call& call);
Json PickTarget(Call& call);
Json Attack(Call& call);
Json Revenges(Call& call);
Json Raid(Call& call);

}  // namespace sandbox::battle
