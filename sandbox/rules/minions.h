// Minions: unlocking, choosing, feeding and training them, and the loot that a fed one adds.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::minions {

enum class Skill { Attack, Raid };

int64_t Boosted(Call& call, Skill skill, int64_t coins);

Json State(Call& call);
Json Unlock(Call& call);
Json Choose(Call& call);
Json Feed(Call& call);
Json UsePotion(Call& call);

}  // namespace sandbox::minions
