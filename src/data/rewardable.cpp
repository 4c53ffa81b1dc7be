/*
 * Reads the reward columns in the constructor body, as IRewardable's initialisers use constants.
 */
#include "data/rewardable.h"

namespace orbit {

RewardRow::RewardRow(const Json& data) : AssetData(data) {
  RewardType = Key("reward_type");
  RewardId = Key("reward_id").As<std::string>();
  RewardCount = Key("reward_count");
}

}  // namespace orbit
