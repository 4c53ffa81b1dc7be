#include "platform/standin/standins.h"

namespace orbit {

Standins& Standins::Install(StandinOptions options) {
  Standins& set = Get();
  set.Options = std::move(options);
  Platform::Install({set.Google, set.Apple, set.Facebook, set.Messaging, set.Identity, set.Store, set.Adverts,
                     set.Attribution, set.OfferWall});
  return set;
}

Standins& Standins::Get() {
  // Never destroyed, so the services can still be reached while other static objects are being
  // torn down.
  static Standins& set = *new Standins;
  return set;
}

}  // namespace orbit
