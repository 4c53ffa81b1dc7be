// The game's random numbers. The engine seeds them, so the same seed replays the same run.
#pragma once

#include <cstdint>

namespace orbit::Rng {

void Seed(uint64_t seed);

// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);

}  // namespace orbit::Rng
