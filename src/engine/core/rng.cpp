#include "engine/core/rng.h"

#include <random>

namespace orbit::Rng {
namespace {

std::mt19937_64 g_Generator;

}  // namespace

void Seed(uint64_t seed) { g_Generator.seed(seed); }

int Range(int min, int max) { return max <= min ? min : std::uniform_int_distribution(min, max - 1)(g_Generator); }

float Range(float min, float max) { return min + (max - min) * static_cast<float>(g_Generator() >> 40) * 0x1p-24f; }

}  // namespace orbit::Rng
