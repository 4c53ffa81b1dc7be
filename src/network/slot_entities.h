// Wire records of a spin, and of the attack and the raid that it can lead to.
#pragma once

#include "network/event_entities.h"
#include "network/planet_entities.h"
#include "network/reward_entity.h"
#include "network/user_entities.h"

namespace orbit {

struct SlotMachineEntity : Record {
  using Record::Record;
  std::vector<SymbolType> Reel = Key("reel");
  std::string Type = Key("type");  // A pay-table key.
  std::vector<RewardEntity> Reward = Key("reward");
};

struct AttackResultEntity : Record {
  using Record::Record;
  bool IsSucceed = Key("result");  // False when a shield blocked it.
  std::vector<RewardEntity> Reward = Key("reward");
};

struct RaidTargetEntity : Record {
  using Record::Record;
  std::optional<UserEntity> User = OptionalKey<UserEntity>("user");
  PlanetParts Planet = Key("plntPart");
  bool IsRefresh = Key("refresh");
};

struct RaidResultEntity : Record {
  using Record::Record;
  std::vector<RaidRewardType> Types = Key("result");  // One for each dig, in the order of digging.
  std::vector<RewardEntity> Reward = Key("reward");   // One for each dig that found something.
};

// The whole reply to a raid.
struct RaidPacket : Record {
  using Record::Record;
  std::optional<PlayerEntity> User = OptionalKey<PlayerEntity>("user");
  std::optional<RaidResultEntity> Result = OptionalKey<RaidResultEntity>("raid");
  std::optional<RaidTargetEntity> Target = OptionalKey<RaidTargetEntity>("raidTarget");
  std::optional<EventSymbolEntity> EventSymbol = OptionalKey<EventSymbolEntity>("symbol");
};

}  // namespace orbit
