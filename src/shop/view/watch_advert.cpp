/*
 * Finds an advert unit of the wanted type, shows it, and settles its reward before telling the
 * caller that it closed.
 */
#include "shop/view/watch_advert.h"

#include "shop/model/advert_manager.h"

namespace orbit {

bool WatchAdvert(eAdType type, Callback<> onClosed) {
  AdvertManager& adverts = AdvertManager::Instance();
  CustomRewaredADUnit* unit = adverts.SearchAd(type);
  if (!unit) return false;
  // The callback is copied into the handler, as the advert may close after this function has
  // returned.
  adverts.WatchAd(*unit, {Forever(), [onClosed](CustomRewaredADUnit& closed) {
                            // Confirmed first, so that a claim made in `onClosed` comes after the
                            // confirmation.
                            if (closed.IsRewared()) closed.ConfirmAd();
                            onClosed();
                          }});
  return true;
}

}  // namespace orbit
