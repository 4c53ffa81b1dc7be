// Wire records of planets and minions.
#pragma once

#include "foundation/record.h"

namespace orbit {

struct PlanetPartEntity : Record {
  using Record::Record;
  int Grade = Key("tier");  // Grades built so far.
  bool IsBroken = Key("broken");
  bool IsUpgraded = Key("upgrade");
  bool IsRepaired = Key("repair");
};

// Keyed by the part's index as decimal text.
using PlanetParts = OrderedMap<PlanetPartEntity>;

struct SpecialPlanetEntity : Record {
  using Record::Record;
  int Id = Key("pid");
  PlanetParts Parts = Key("plntPart");
};

struct MinionEntity : Record {
  using Record::Record;
  int Id = Key("mid");
  int Level = Key("level");
  int Exp = Key("exp");
  int64_t BuffEndAt = Key("btTime");
};

struct MinionInfoEntity : Record {
  using Record::Record;
  int Id = Key("mid");  // The current minion.
  int64_t FreeFoodUsageTime = Key("ffTime");
  int PaidFoodCount = Key("foodCnt");
  int ExpItemCount = Key("expCnt");
  std::vector<MinionEntity> Minions = Key("list");
  std::vector<int> AvailableMinions = Key("reward");
};

}  // namespace orbit
