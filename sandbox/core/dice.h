// A random sequence (SplitMix64) whose whole state is one number, so that it can be saved with a player.
#pragma once

#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

namespace sandbox {

struct Dice {
  uint64_t State = 0;

  // An independent sequence for each pair.
  static Dice For(uint64_t seed, uint64_t subject) { return {Dice{seed}.Next() ^ Dice{~subject}.Next()}; }

  uint64_t Next() {
    uint64_t mixed = State += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
  }

  int Between(int lowest, int highest) { return lowest + static_cast<int>(Next() % (highest - lowest + 1)); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }

  template <class T>
  T Pick(const std::vector<T>& items) {
    return items.at(Next() % items.size());
  }

  // The index of one of the weights, in proportion to them.
  size_t Weighted(const std::vector<int>& weights) {
    int roll = Between(1, std::accumulate(weights.begin(), weights.end(), 0));
    size_t index = 0;
    while ((roll -= weights[index]) > 0) ++index;
    return index;
  }

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[Next() % left]);
  }
};

}  // namespace sandbox
