// Wire records of the cards, collections and card gifts that the player has.
#pragma once

#include "network/user_entities.h"

namespace orbit {

struct CardEntity : Record {
  using Record::Record;
  int Id = Key("cid");
  int Amount = Key("amount");
};

struct CardCollectionEntity : Record {
  using Record::Record;
  int Id = Key("ccid");
  int Complete = Key("isComplete");  // Completed when exactly 1.
};

// A card from a friend that waits to be collected.
struct CardGiftEntity : IProfile {
  using IProfile::IProfile;
  std::string Id = Key("giftId");
  std::string SenderName = Key("name");
  int CardId = Key("cid");
  int Level = Key("lvlmt");  // The level needed to collect it.
};

}  // namespace orbit
