// Rows of the core tables: texts, share links, profile pictures, levels and super bets.
#pragma once

#include "foundation/asset_data.h"

namespace orbit {

struct LocaleData : AssetData<std::string> {
  using AssetData::AssetData;
  OrderedMap<std::string> LocaleMap;  // Language code to text.

  void Deserialize(const Json& data) override;
};

// Keyed by type and item: "planet_12".
struct ShareLinkData : AssetData<std::string> {
  using AssetData::AssetData;
  std::string Type = Key("type");
  int ItemId = Key("share_id");
  OrderedMap<std::string> LocaleMap;  // Language code to link.

  void Deserialize(const Json& data) override;
};

struct ProfileData : AssetData<int> {
  using AssetData::AssetData;
  std::string ProfilePath = Key("path");
  bool IsGuest = Key("is_guest");
};

struct LevelData : AssetData<int> {
  using AssetData::AssetData;
  int Level = Key("level");
  int64_t DefaultCoin = Key("default_coins");  // What coin formulas multiply.
  int InviteSpin = Key("invite_spins");
  int MaxShields = Key("max_shields");
  int MaxSpin = Key("max_spins");
  int ChargeSpins = Key("charge_spins");

  void Deserialize(const Json&) override { Id = Level; }
};

struct SuperBetData : AssetData<int> {
  using AssetData::AssetData;
  int Multiple = Key("multiple_bet");
  int MinSpin = Key("min_spins");  // On offer only with more spins than this.

  void Deserialize(const Json&) override { Id = Multiple; }
};

}  // namespace orbit
