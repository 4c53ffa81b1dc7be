// Rows of the planet, planet-part and minion tables.
#pragma once

#include "data/enums.h"
#include "foundation/asset_data.h"

namespace orbit {

// A chain planet's id is the level it belongs to.
struct PlanetData : AssetData<int> {
  using AssetData::AssetData;
  PlanetType Type = Key("type");
  int OrderIndex = Key("order");
  int Special = Key("special");
  int SpecialRewardId = Key("special_reward_id");  // The card that completing it gives.
  std::string AttributionKey = Key("adjust");
  int64_t ActiveTime = Key("start");

  std::string Name() const;
};

// One grade of one part.
struct PlanetPartData : AssetData<std::string> {
  using AssetData::AssetData;
  int PlanetId = Key("id");
  int Index = Key("part");
  int Grade = Key("part_grade");
  int64_t Price = Key("upgrade");  // Of reaching this grade.
  int Star = Key("stars");

  static std::string ConvertToId(int id, int index, int grade);
  void Deserialize(const Json&) override;
};

struct MinionData : AssetData<int> {
  using AssetData::AssetData;
  std::string LocaleKey = Key("name");
  MinionUnlockType UnlockType = Key("unlcok_type");  // The table spells it so.
  int UnlockId = Key("unlock_id");
  MinionType SkillType = Key("skill_type");
};

// No table fills this row or the next yet.
struct MinionItemData : AssetData<int> {
  using AssetData::AssetData;
  std::string LocaleKey = Key("name");
  MinionItemType Type = Key("type");
  int Exp = Key("xp");
  int ActiveTime = Key("active_time");
};

struct MinionLevelData : AssetData<std::string> {
  using AssetData::AssetData;
  int MinionId = Key("minion_id");
  int MinionLevel = Key("minion_level");
  int Exp = Key("xp");
  int Star = Key("stars");
  int SkillValue = Key("skill_value");

  void Deserialize(const Json&) override;
};

}  // namespace orbit
