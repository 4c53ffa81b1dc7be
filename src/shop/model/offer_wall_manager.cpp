/*
 * Gives the offer-wall service the app's version when the manager awakes, and passes each purchase
 * on with its price and currency.
 */
#include "shop/model/offer_wall_manager.h"

#include "app/services/settings.h"
#include "platform/tracking_services.h"

namespace orbit {

void OfferWallManager::OnAwake() { Platform::OfferWall().SetAppDataVersion(Settings::Current().AppVersion); }

void OfferWallManager::BuyInapp(const std::string& productId, const std::string& currencyCode, double price) {
  Platform::OfferWall().TrackPurchase(productId, {price, currencyCode});
}

}  // namespace orbit
