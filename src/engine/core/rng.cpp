/*
 * Draws from a single generator, so the seed and the order of calls fix the whole sequence.
 */
#include "engine/core/rng.h"

#include <random>

namespace orbit::Rng {
namespace {

std::mt19937_64 g_Generator;

}  // namespace

void Seed(uint64_t seed) { g_Generator.seed(seed); }

int Range(int min, int max) { return max <= min ? min : std::uniform_int_distribution(min, max - 1)(g_Generator); }

}  // namespace orbit::Rng
