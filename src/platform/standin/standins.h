// The set of stand-ins that serves as the outside world on the desktop and in tests.
#pragma once

#include "platform/standin/advert_standin.h"
#include "platform/standin/identity_standin.h"
#include "platform/standin/messaging_standin.h"
#include "platform/standin/sign_in_standins.h"
#include "platform/standin/store_standin.h"
#include "platform/standin/tracking_standins.h"

namespace orbit {

struct Standins {
  // Makes the stand-ins the game's outside services, for the rest of the run.
  static Standins& Install(StandinOptions options = {});
  static Standins& Get();

  StandinOptions Options;
  GoogleStandin Google{Options};
  AppleStandin Apple{Options};
  FacebookStandin Facebook{Options};
  MessagingStandin Messaging{Options};
  IdentityStandin Identity{Options};
  StoreStandin Store{Options};
  AdvertStandin Adverts{Options};
  AttributionStandin Attribution{Options};
  OfferWallStandin OfferWall{Options};
};

}  // namespace orbit
