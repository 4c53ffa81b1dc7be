// The daily pick among the cubes, and the second pick that an advert earns.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::daily_bonus {

// "coinset" and "adCoin".
Json State(Call& call);
Json Pick(Call& call);
Json PickAgain(Call& call);

}  // namespace sandbox::daily_bonus
