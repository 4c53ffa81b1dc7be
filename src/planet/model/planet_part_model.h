// One part of a planet: how far it is built, and what its next grade costs.
#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "network/planet_entities.h"

namespace orbit {

class PlanetPartModel {
 public:
  PlanetPartModel(int index, int planetId);

  // The part's number, from 1.
  int Index() const { return m_Index; }
  int PlanetId() const { return m_PlanetId; }
  // 0 while unbuilt, up to Count.
  int Grade() const;
  int Count() const { return static_cast<int>(m_Stars.size()); }
  // Element i is what grade i + 1 gives.
  const std::vector<int>& Stars() const { return m_Stars; }
  int EarnedStars() const;

  bool IsCompleted() const { return Grade() == Count(); }
  // The part is broken and waits for a repair.
  bool IsRepaired() const { return m_Entity.IsBroken; }
  bool CanAttacked() const { return Grade() != 0 && !IsCompleted(); }

  // All three are 0 at the top grade.
  int64_t UpgradePrice() const { return IsCompleted() ? 0 : m_Prices[Grade()]; }
  int64_t RepairPrice() const { return UpgradePrice() / 2; }
  // The price of whichever of the two is due.
  int64_t Price() const { return IsRepaired() ? RepairPrice() : UpgradePrice(); }

  // Carries whether the part has reached its top grade.
  const Signal<bool>& OnUpgraded() const { return m_OnUpgraded; }
  // Fires OnUpgraded, unless the part is unbuilt.
  void Notify();

  void Set(int planetId, const PlanetPartEntity& entity);

 private:
  void ReadGrades();

  int m_Index;
  int m_PlanetId;
  std::vector<int> m_Stars;
  std::vector<int64_t> m_Prices;
  PlanetPartEntity m_Entity;
  Signal<bool> m_OnUpgraded;
};

}  // namespace orbit
