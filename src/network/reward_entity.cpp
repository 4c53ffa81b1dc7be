/*
 * Reads a reward from JSON and, through "unpack", the rewards nested in it.
 */
#include "network/reward_entity.h"

namespace orbit {

RewardEntity::RewardEntity(const Json& source) : Record(source) {
  RewardType = Key("type");
  RewardId = Key("id").As<std::string>();
  RewardCount = Key("count");
  Unpack = Key("unpack").As<std::vector<RewardEntity>>();
}

}  // namespace orbit
