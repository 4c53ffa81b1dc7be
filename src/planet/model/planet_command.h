// The server commands that build planets, special ones included.
#pragma once

#include "engine/core/task.h"
#include "slot/model/reward.h"

namespace orbit::PlanetCommand {

Task<> Upgrade(int id, int index);
// Always a part of the current planet of the chain.
Task<> Repair(int index);
// Gives the completion's rewards. The level, coin and spin counters are left for the screen to move.
Task<RewardList> Complete(int id);
// Sends nothing below the level that unlocks special planets.
Task<> GetSpecialPlanet();

}  // namespace orbit::PlanetCommand
