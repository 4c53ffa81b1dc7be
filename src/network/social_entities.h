// Wire records of friends, spin gifts, rankings and news.
#pragma once

#include "network/user_entities.h"

namespace orbit {

struct FriendEntity : UserEntity {
  using UserEntity::UserEntity;
  int SendSpin = Key("sendspin");  // 0 while a spin can still be sent.
};

struct LeaderboardEntity : UserEntity {
  using UserEntity::UserEntity;
  int Rank = Key("rank");
};

// Today's counts.
struct SpinGiftEntity : Record {
  using Record::Record;
  int SentCount = Key("sendCount");
  int ReceivedCount = Key("recvCount");
};

// A push message carries the same keys, each as text.
struct NewsEntity : IProfile {
  using IProfile::IProfile;
  NewsType Type = Key("type");
  std::string Variable = Key("var");  // "name" or "name|amount".
  int64_t Time = Key("time");
};

}  // namespace orbit
