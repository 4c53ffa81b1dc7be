// The outside services that this run is given. They are used on the main thread, and answer there unless they say not.
#pragma once

#include <stdexcept>

namespace orbit {

class AdvertService;
class AppleService;
class AttributionService;
class FacebookService;
class GoogleService;
class IdentityService;
class MessagingService;
class OfferWallService;
class StoreService;

// What a service's task fails with.
class ServiceError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

namespace Platform {

// Each must outlive the game.
struct Services {
  GoogleService& Google;
  AppleService& Apple;
  FacebookService& Facebook;
  MessagingService& Messaging;
  IdentityService& Identity;
  StoreService& Store;
  AdvertService& Adverts;
  AttributionService& Attribution;
  OfferWallService& OfferWall;
};

void Install(const Services& services);

GoogleService& Google();
AppleService& Apple();
FacebookService& Facebook();
MessagingService& Messaging();
IdentityService& Identity();
StoreService& Store();
AdvertService& Adverts();
AttributionService& Attribution();
OfferWallService& OfferWall();

}  // namespace Platform
}  // namespace orbit
