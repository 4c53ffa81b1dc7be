// The daily bonus: the coins on its cubes, and which pick is open.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/singleton.h"

namespace orbit {

enum class DailyBonusType {
  FREE,      // The first pick is open.
  CHANCE,    // The second pick is open, after an advert.
  COMPLETE,  // Nothing is left until the countdown ends.
};

class DailyBonusManager : public Singleton<DailyBonusManager> {
 public:
  using CoinSet = std::vector<int64_t>;

  DailyBonusType Type() const;
  int BadgeCount() const { return m_Coins && Type() != DailyBonusType::COMPLETE ? 1 : 0; }
  // The coins of the cube at that position; 0 outside the set.
  int64_t Find(int index) const;

  // `coins` is what the second pick pays, 0 when there is none.
  void Set(std::optional<CoinSet> list, int64_t coins);
  // Takes the set for the player's level from the tables; below the unlock level it does nothing.
  void Reset();

 private:
  std::optional<CoinSet> m_Coins;
  int64_t m_Chance = 0;
};

}  // namespace orbit
