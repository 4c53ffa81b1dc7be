// Building, repairing and completing the planets of the chain and the special ones.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::planets {

// The value of a "plntPart".
Json Describe(const Planet& parts);
// The numbers of the parts that are started and not finished, which are those that an attack can hit.
std::vector<int> Unfinished(Call& call, int planet, const Planet& parts);

void MoveTo(Call& call, int level);
// As if the player had built their way there.
void JumpTo(Call& call, int level);
// False when the player had that special planet already.
bool Own(Call& call, int planet);
// The same with its welcome gift, pushed under "spplnt".
void Award(Call& call, int planet);

// "plntPart", and "spPlnt" when there are special planets.
Json State(Call& call);
Json StateWithUser(Call& call);
Json SpecialPlanets(Call& call);
Json Upgrade(Call& call);
Json Repair(Call& call);
Json Complete(Call& call);

}  // namespace sandbox::planets
