// A reward as the server sends it.
#pragma once

#include "data/rewardable.h"

namespace orbit {

struct RewardEntity : Record, IRewardable {
  RewardEntity() = default;
  explicit RewardEntity(const Json& source);

  std::vector<RewardEntity> Unpack;  // What a pack or a package held.
};

}  // namespace orbit
