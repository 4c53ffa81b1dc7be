// Wire records of players, and of signing in and linking.
#pragma once

#include "data/enums.h"
#include "foundation/record.h"

namespace orbit {

// A reference to a profile picture; ResourcesManager turns it into an address.
struct IProfile : Record {
  using Record::Record;
  orbit::ProfileType ProfileType = Key("thumbtyp");
  std::string ProfilePath = Key("thumb");
};

struct UserEntity : IProfile {
  using IProfile::IProfile;
  int UserId = Key("uno");
  std::string UserName = Key("name");
  int Level = Key("level");
  int64_t Coin = Key("coin");
  int Star = Key("star");
};

// The signed-in player. Both times arrive 32400 seconds ahead of the server's clock.
struct PlayerEntity : UserEntity {
  using UserEntity::UserEntity;
  int Spin = Key("spin");
  int Shields = Key("shield");
  int64_t SpinRechargeTime = Key("spinRechargeStart");
  int64_t DailyBonusReceiveTime = Key("dailyBonusReceive");  // 0 when never taken.
};

struct UserLoginPacket : Record {
  using Record::Record;
  int UserId = Key("uno");
  std::string PlatformId = Key("plid");
  std::string Token = Key("tokn");  // Good for one game sign-in.
};

struct PlatformLinkPacket : Record {
  using Record::Record;
  bool IsLinked = Key("result");  // False when another game account has that platform account; the next three are its.
  std::string Id = Key("plid");
  int Level = Key("level");
  int Star = Key("star");
  std::optional<PlayerEntity> Player = OptionalKey<PlayerEntity>("user");
};

}  // namespace orbit
