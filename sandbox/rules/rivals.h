// The simulated players: who they are, and their attacks and raids on the player.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::rivals {

enum class Strike { Attack, Raid };

std::vector<Rival> Create(Content& tables);

// Refuses the request when the id is no simulated player's.
const Rival& Find(Call& call, int id);
const Rival& AnyBut(Call& call, int id);
Json Profile(Call& call, int id);
// "user" and "plntPart".
Json WithPlanet(Call& call, int id);

void StrikeNow(Call& call, Strike strike);
void StrikeWhileAway(Call& call);
// For a command whose reply brings the client the player's planet, shields and coins all at once.
void MaybeStrike(Call& call);

}  // namespace sandbox::rivals
