// The star race: the stars gained in one window, ranked against the simulated players'.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::star_race {

void CatchUp(Call& call);
void Score(Call& call, int stars);
void Finish(Call& call);
// The client shows the reward after a spin, and only while a race runs. True when there was one to pay.
bool PayFinishedRace(Call& call);

Json State(Call& call);
Json Ranking(Call& call);

}  // namespace sandbox::star_race
