/*
 * Holds the one set of outside services and hands out references to them. Install must run before
 * any accessor, or Installed throws std::logic_error.
 */
#include "platform/platform.h"

#include <optional>

namespace orbit::Platform {
namespace {

std::optional<Services> g_Services;

const Services& Installed() {
  if (!g_Services) throw std::logic_error("No outside services have been installed");
  return *g_Services;
}

}  // namespace

// Services has reference members and so cannot be assigned; emplace builds a new one in place,
// which also lets a later call replace the set.
void Install(const Services& services) { g_Services.emplace(services); }

GoogleService& Google() { return Installed().Google; }
AppleService& Apple() { return Installed().Apple; }
FacebookService& Facebook() { return Installed().Facebook; }
MessagingService& Messaging() { return Installed().Messaging; }
IdentityService& Identity() { return Installed().Identity; }
StoreService& Store() { return Installed().Store; }
AdvertService& Adverts() { return Installed().Adverts; }
AttributionService& Attribution() { return Installed().Attribution; }
OfferWallService& OfferWall() { return Installed().OfferWall; }

}  // namespace orbit::Platform
