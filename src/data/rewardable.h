// A reward as the server and the tables describe it, before it is turned into something to show.
#pragma once

#include <cstdint>
#include <string>

#include "data/enums.h"
#include "foundation/asset_data.h"

namespace orbit {

struct IRewardable {
  orbit::RewardType RewardType = RewardType::SPIN;
  std::string RewardId;  // A card, a pack, a package or a coin formula's factor, depending on the type.
  int64_t RewardCount = 0;
};

// A table row with the three reward columns.
struct RewardRow : AssetData<std::string>, IRewardable {
  RewardRow() = default;
  explicit RewardRow(const Json& data);
};

}  // namespace orbit
