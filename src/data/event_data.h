// Rows of the event table, and of the tables that hold each kind of event's packages, rules and rewards.
#pragma once

#include "data/rewardable.h"
#include "foundation/ranges.h"

namespace orbit {

struct EventData : AssetData<int> {
  using AssetData::AssetData;
  EventType Type = Key("event_type");
  std::string LocaleKey = Key("event_name");
  int MinLevel = Key("min_level");
  int MaxLevel = Key("max_level");
  int IconPosition = Key("icon_position");
  int OrderIndex = Key("icon_order");
  int64_t StartTime = Key("start");
  int64_t EndTime = Key("end");
  RangeInt Range = {MinLevel, MaxLevel};

  std::string Name() const;
};

// Its id is the PackageId of its lines in the package table.
struct EventPackageData : AssetData<std::string> {
  using AssetData::AssetData;
  int EventId = Key("event_id");
  std::string NameKey = Key("package_name");
  std::string HeaderKey = Key("package_desc");
  std::string TipKey = Key("package_tip");
  int Tag = Key("tag");
  int Percent = Key("tag_percent");
  int Limit = Key("buy_limit");
  int LimitTime = Key("limit_time");
  std::string AttributionKey = Key("adjust");
  std::string ProductId = Key("aos_product_id");

  std::string TagString() const;
  void Deserialize(const Json& data) override;
};

struct EventNormalPackageData : EventPackageData {
  using EventPackageData::EventPackageData;
  int Condition = Key("codition");  // The table spells it so. Not 0: shown only while the server offers it.
  int ConditionId = Key("condition_id");
};

struct EventRandomPackageData : EventPackageData {
  using EventPackageData::EventPackageData;
  int Group = Key("group");
  int FristPack = Key("first_pack");
  int MinLevel = Key("min_level");
  int MaxLevel = Key("max_level");
};

// One step of a symbol event.
struct EventSymbolData : RewardRow {
  using RewardRow::RewardRow;
  int EventId = Key("id");
  int OrderIndex = Key("order");
  int Goal = Key("goal");

  static std::string ConvertToId(int eventId, int64_t orderIndex);
  void Deserialize(const Json&) override;
};

struct EventSymbolRuleData : AssetData<std::string> {
  using AssetData::AssetData;
  int EventId = Key("id");
  int OrderIndex = Key("order");
  SymbolRuleType Rule = Key("symbol_rule");
  int Count = Key("symbol_count");

  void Deserialize(const Json&) override;
};

struct EventStarRaceRewardData : RewardRow {
  using RewardRow::RewardRow;
  int EventId = Key("id");
  int Rank = Key("rank");  // 0 stands for every rank without rows of its own.
  int OrderIndex = Key("order");

  void Deserialize(const Json&) override;
};

struct EventDailyRewardData : RewardRow {
  using RewardRow::RewardRow;
  int EventId = Key("id");
  int Day = Key("day");
  int OrderIndex = Key("order");

  void Deserialize(const Json&) override;
};

struct EventRewardCalendarData : RewardRow {
  using RewardRow::RewardRow;
  int EventId = Key("id");
  int Type = Key("day_type");  // 1 for a day of the calendar; anything else for a run of days.
  int Day = Key("day");
  int OrderIndex = Key("order");

  void Deserialize(const Json&) override;
};

struct EventPlanetMasterData : RewardRow {
  using RewardRow::RewardRow;
  int EventId = Key("id");
  int PlanetId = Key("planet_id");
  int OrderIndex = Key("order_index");

  void Deserialize(const Json&) override;
};

}  // namespace orbit
